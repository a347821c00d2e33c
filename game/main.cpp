#include "platform/App.h"
#include "platform/Window.h"

// The program's entry. Until the game stands, it shows its empty window until it is closed.
int main(int, char** argv) {
    platform::EnterApplicationFolder(argv[0]);
    platform::SetAppTitle("Pugnaro v1.01");
    platform::OpenGraphics(800, 600, 0, 60, platform::BackBuffer | platform::DepthBuffer);
    while (!platform::TerminateRequested()) {
        platform::ClearWindow(0, 0, 0);
        platform::Flip();
    }
    platform::CloseGraphics();
    return 0;
}
