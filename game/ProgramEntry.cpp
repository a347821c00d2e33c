#include "game/ProgramEntry.h"

#include "engine/EngineModule.h"
#include "framework/FrameworkModule.h"
#include "framework/TGame.h"
#include "framework/TNetGameObject.h"
#include "game/GameClasses.h"
#include "game/GameStates.h"
#include "game/StateKeys.h"
#include "game/TPugnaro.h"
#include "gui/vv_TVelvarn.h"
#include "platform/App.h"
#include "platform/ImageFont.h"
#include "platform/Input.h"
#include "platform/Sound.h"

namespace {

constexpr const char* windowTitle = "Pugnaro v1.01";
constexpr const char* gameVersion = "1.01";

// Each module once; the run time, the sound loader and the type registry need no start-up of their
// own. Asking for the joysticks' count opens the joystick input.
void InitModules() {
    InitEngineModule();
    platform::InitFontLoader();
    vv_InitModule();
    platform::OpenAudio();
    platform::JoyCount();
    InitNexumModule();
}

bool entryRan = false;

}  // namespace

std::shared_ptr<TGame> MakePugnaro() { return TGame::New<TPugnaro>(); }

void StartUpProgram(const GameMaker& makeGame) {
    InitModules();
    RegisterFrameworkClasses();
    CreateFrameworkGlobals();
    RegisterGameRootClasses();
    RegisterGameClasses();
    platform::SetAppTitle(windowTitle);
    // Everything reaches the game object through TGame::game from here on.
    makeGame();
    TGame::game->SetVersion(gameVersion);
    for (const GameStateRow& row : gameStates) TGame::AddGameState(row.key, row.make());
    TGame::SetGameState(initStateKey);
}

int PugnaroMain() {
    if (entryRan) return 0;
    entryRan = true;
    StartUpProgram();
    TGame::game->Run();
    return 0;
}
