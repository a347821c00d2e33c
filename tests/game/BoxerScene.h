#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/EngineModule.h"
#include "engine/TPivot.h"
#include "engine/commands/EntityCommands.h"
#include "engine/commands/GlobalCommands.h"
#include "framework/FrameBackend.h"
#include "framework/FrameworkModule.h"
#include "framework/RecordingFrameBackend.h"
#include "framework/TFramerate.h"
#include "framework/TGame.h"
#include "framework/TGameState.h"
#include "framework/TSoundResource.h"
#include "framework/ValueTypes.h"
#include "game/GameClasses.h"
#include "game/TBoxer.h"
#include "game/TBoxingRing.h"
#include "tests/game/harness/GameDataFolder.h"
#include "tests/support/DebugLines.h"
#include "tests/support/GLWindowTest.h"
#include "tests/support/ManualClock.h"

namespace gametest {

// The ring's state as far as a boxer reads it (whether the match runs), without the match it builds when
// entered or the scene it tears down when left.
class BareRing : public TBoxingRing {
  public:
    int OnSetGameState(std::shared_ptr<TGameState>) override { return 0; }
    int OnRender2D() override { return 0; }
    int OnLeaveGameState(std::shared_ptr<TGameState>) override { return 0; }
};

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
        state = std::make_shared<BareRing>();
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
    // The same with a bare pivot for its node, placed at (x, 0, z) facing yaw: enough to be moved.
    std::shared_ptr<TBoxer> Pivot(const std::string& key, float x, float z, float yaw) {
        std::shared_ptr<TBoxer> boxer = Add(key, 1);
        boxer->SetNodeObject(CreatePivot(nullptr));
        PositionEntity(boxer->_node, x, 0, z, 1);
        RotateEntity(boxer->_node, 0, yaw, 0, 1);
        return boxer;
    }

    GameDataFolder app;
    testsupport::DebugLines debug;
    std::shared_ptr<TGame> game;
    std::shared_ptr<BareRing> state;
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

// A boxer scene run by the game's own loop on a fake clock, one frame at a time, with a backend that
// only records: every game object's animators run in the state's update pass and queued ones go in its
// post-update, as in the game.
class BoxerFrames : public BoxerScene {
  protected:
    void SetUp() override {
        BoxerScene::SetUp();
        backend = std::make_shared<RecordingFrameBackend>();
        // One frame per Run: the second poll ends the loop.
        backend->terminate = [this] { return ++polls_ > 1; };
        SetFrameBackend(backend);
        TGame::SetGameState(BoxerWorld::stateKey);
    }

    // One frame, `ms` after the one before; its speed factor is ms / (1000 / 60).
    void Frame(std::uint32_t ms) {
        clock.Advance(ms);
        polls_ = 0;
        world.game->Run();
    }

    testsupport::ManualClock clock{1000};
    std::shared_ptr<RecordingFrameBackend> backend;

  private:
    int polls_ = 0;
};

}  // namespace gametest
