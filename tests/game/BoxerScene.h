#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/EngineModule.h"
#include "engine/commands/GlobalCommands.h"
#include "framework/FrameworkModule.h"
#include "framework/TFramerate.h"
#include "framework/TGame.h"
#include "framework/TGameState.h"
#include "framework/TSoundResource.h"
#include "framework/ValueTypes.h"
#include "game/GameClasses.h"
#include "game/TBoxer.h"
#include "tests/game/harness/GameDataFolder.h"
#include "tests/support/DebugLines.h"
#include "tests/support/GLWindowTest.h"

namespace gametest {

// What a boxer needs around it: the generated data in a folder of the test's own, the modules afresh with
// the classes registered, a game object holding the "block" and "hit" sounds, and the ring's state to
// register boxers in. Debug lines are caught from the start.
class BoxerWorld {
  public:
    static constexpr const char* stateKey = "BoxingRing";

    // Before the data goes: boxers are made after any file a test breaks.
    void Start() {
        InitEngineModule();
        ResetEngineModule();
        ResetFrameworkModule();
        RegisterFrameworkClasses();
        RegisterGameRootClasses();
        RegisterGameClasses();
        game = TGame::New<TGame>();
        TGame::timer->speedfactor = 1;
        state = std::make_shared<TGameState>();
        TGame::AddGameState(stateKey, state);
        game->AddGameResource("block", TSoundResource::Create("sounds/block.ogg", 2, 1));
        game->AddGameResource("hit", TSoundResource::Create("sounds/hit.ogg", 2, 1));
    }
    void Stop() {
        ResetEngineModule();
        ResetFrameworkModule();
    }

    // A boxer of the collision type registered under the key, not yet built.
    std::shared_ptr<TBoxer> Add(const std::string& key, int type) {
        std::shared_ptr<TBoxer> boxer = TBoxer::Create(type);
        state->AddGameObject(key, boxer);
        return boxer;
    }
    // The same, built with the colours.
    std::shared_ptr<TBoxer> Build(const std::string& key, int type, std::shared_ptr<SColor> colour = nullptr,
                                  std::shared_ptr<SColor> secondary = nullptr) {
        std::shared_ptr<TBoxer> boxer = Add(key, type);
        boxer->Init(colour, secondary);
        return boxer;
    }

    GameDataFolder app;
    testsupport::DebugLines debug;
    std::shared_ptr<TGame> game;
    std::shared_ptr<TGameState> state;
};

// A boxer world on the real window, so that textures load and scenes draw.
class BoxerScene : public testsupport::GLWindowTest {
  protected:
    void SetUp() override {
        GLWindowTest::SetUp();
        world.Start();
        Graphics3D(width, height, 0, 2, 60);
    }
    // While the context is current: the meshes' buffers go with it.
    void TearDown() override { world.Stop(); }

    BoxerWorld world;
};

}  // namespace gametest
