#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/commands/EntityCommands.h"
#include "framework/TFramerate.h"
#include "framework/TGame.h"
#include "game/StateKeys.h"
#include "game/TBoxer.h"
#include "tests/game/RingHarness.h"

namespace gametest {

// A boxer's move in one frame, in its own facing at the start of the frame, per unit of speed factor:
// a held key moves TBoxer::moveSpeed forward or left per frame at factor 1.
struct FrameMove {
    float forward = 0;
    float left = 0;
};

// A match under way through a set-up state, its boxers free to move, watched a frame at a time.
class ControllerHarness : public RingHarness<GameHarness> {
  protected:
    // The ring through the set-up, with the match started (the bell rung, both boxers free).
    void Fight(const std::string& setUpKey = twoPlayerInitKey) {
        SetUpMatch(setUpKey);
        RingState()->StartMatch();
    }

    // Runs one frame and says how far the boxer moved in it.
    FrameMove NextFrameMove(const std::string& boxerKey) {
        TEntity* node = RingBoxer(boxerKey)->GetNodeObject();
        const Direction forward = WorldDirection(node, 0, 1);
        const Direction left = WorldDirection(node, -1, 0);
        const float x = EntityX(node, 1);
        const float z = EntityZ(node, 1);
        RunFrames(1);
        const float dx = EntityX(node, 1) - x;
        const float dz = EntityZ(node, 1) - z;
        const float factor = TGame::timer->speedfactor;
        return {(dx * forward.x + dz * forward.z) / factor, (dx * left.x + dz * left.z) / factor};
    }

    // Runs the frames and counts the punches the boxer started in them.
    int PunchesOver(const std::string& boxerKey, int frames) {
        int punches = 0;
        for (int i = 0; i < frames; ++i) {
            const bool wasPunching = RingBoxer(boxerKey)->is_punching != 0;
            RunFrames(1);
            punches += !wasPunching && RingBoxer(boxerKey)->is_punching != 0;
        }
        return punches;
    }

    static void ExpectMove(const FrameMove& move, float forward, float left) {
        EXPECT_NEAR(move.forward, forward, 1e-4f);
        EXPECT_NEAR(move.left, left, 1e-4f);
    }
    static void ExpectStill(const FrameMove& move) { ExpectMove(move, 0, 0); }

  private:
    struct Direction {
        float x, z;
    };
    // The entity's own (x, 0, z) in the world.
    static Direction WorldDirection(TEntity* node, float x, float z) {
        TFormVector(x, 0, z, node, nullptr);
        return {TFormedX(), TFormedZ()};
    }
};

}  // namespace gametest
