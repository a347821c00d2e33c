/*
 * Checks which graphics modes the game accepts and what a state's GetGame returns. The fixture
 * replaces the backend's modeExists with a lookup in a fixed list of offered modes, so the answers
 * do not depend on the real display. A mode is supported when that lookup finds it and its size is
 * also one of the game's four.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "framework/TGame.h"
#include "game/TPugnaro.h"
#include "game/TPugnaroGameState.h"
#include "tests/framework/FrameworkFixture.h"

namespace {

// A display's mode list: width, height and colour depth.
struct Mode {
    int width, height, depth;
};

constexpr std::array<Mode, 5> offered{{{640, 480, 16}, {800, 600, 32}, {1024, 768, 32}, {1280, 1024, 32},
                                       {1600, 1200, 32}}};

class PugnaroModes : public FrameworkTest {
  protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        backend->modeExists = [](int width, int height, int depth) {
            return std::any_of(offered.begin(), offered.end(), [&](const Mode& mode) {
                // A depth of 0 asks for the size alone: 640 by 480 is offered only at 16 bits, so
                // it matches for 0 and 16 but not for 32.
                return mode.width == width && mode.height == height && (depth == 0 || mode.depth == depth);
            });
        };
    }
};

struct ModeRow {
    int width, height, depth;
    int supported;
};

TEST_F(PugnaroModes, OnlyTheFourSizesTheDisplayOffersAreSupported) {
    const ModeRow rows[] = {
        {1024, 768, 0, 1},    {1024, 768, 32, 1},  {640, 480, 0, 1},   {640, 480, 16, 1},
        {640, 480, 32, 0},    // offered at 16 bits only
        {1600, 1200, 0, 0},   // offered, but not one of the game's sizes
        {1280, 1024, 0, 1},   {800, 600, 0, 1},    {1152, 864, 0, 0},  // not offered
        {800, 0, 0, 0},
    };
    auto game = TGame::New<TPugnaro>();
    for (const ModeRow& row : rows)
        EXPECT_EQ(game->IsSupportedGraphicsMode(row.width, row.height, row.depth), row.supported)
            << row.width << "x" << row.height << "x" << row.depth;
}

TEST_F(PugnaroModes, GetGameGivesTheGameObjectOnlyWhenItIsTheBoxingGame) {
    TPugnaroGameState state;
    EXPECT_EQ(state.GetGame(), nullptr);  // none at all
    auto pugnaro = TGame::New<TPugnaro>();
    EXPECT_EQ(state.GetGame(), pugnaro);
    // Making a plain TGame replaces the current game. The state looks the game up at each call, so
    // the same state object now gives null.
    TGame::New<TGame>();
    EXPECT_EQ(state.GetGame(), nullptr);
}

}  // namespace
