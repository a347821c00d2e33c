#include "game/ProgramEntry.h"
#include "platform/App.h"

// Every data path is relative to the folder that holds the program.
int main(int, char** argv) {
    platform::EnterApplicationFolder(argv[0]);
    return PugnaroMain();
}
