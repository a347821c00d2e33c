// A hundred matches in one run, in simulated time at 640x480 with one frame in twenty drawn: the computer
// against the computer to the clock, and scripted matches ending by a knock-out or by Esc in the ready
// phase, the fight and the result. Frames of 16 to 100 ms. Every entity stays finite after every frame,
// no drawn frame leaves an OpenGL error, and after the tenth and the hundredth match the game holds the
// same engine and toolkit lists, the old boxers' sound channels are gone and the live heap is the same
// within 1%.
#include <GL/gl.h>
#include <gtest/gtest.h>
#include <malloc.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/TEntity.h"
#include "engine/commands/EntityCommands.h"
#include "framework/TFontResource.h"
#include "game/SharedResources.h"
#include "game/TAIBoxerController.h"
#include "game/TBoxer.h"
#include "game/TPlayer.h"
#include "platform/Log.h"
#include "platform/Sound.h"
#include "tests/game/EngineLists.h"
#include "tests/game/MatchScenario.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's allocator statistics (its interface header is not installed with the compiler).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

using gametest::RingBoxer;
using gametest::RingPlayer;
using gametest::RingState;

constexpr int matches = 100;
constexpr int drawEvery = 20;

// The bytes the program holds on its heap now.
std::size_t LiveHeap() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

using gametest::ListSizes;

enum class Ending { Clock, KnockOut, EscReady, EscFight, EscResult };

// One match in ten goes to the clock; the others share the knock-out and the three Esc endings.
Ending EndingOf(int match) {
    if (match % 10 == 0) return Ending::Clock;
    switch (match % 4) {
        case 0: return Ending::KnockOut;
        case 1: return Ending::EscReady;
        case 2: return Ending::EscFight;
        default: return Ending::EscResult;
    }
}

class Soak : public gametest::MatchScenario {
  protected:
    Soak() : MatchScenario(true) {}

    void SetUp() override {
        MatchScenario::SetUp();
        app.Write("settings.ini", "[video]\r\nresolution=640x480\r\n\r\n");
    }

    // Frames of a random length from 16 to 100 ms until the condition holds.
    bool RunRandomFramesUntil(const std::function<bool()>& condition, int maxFrames = 10000) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (condition()) return true;
            if (CurrentStateKey().empty()) return false;
            RunFrames(1, frameLength(random_));
        }
        return condition();
    }
    void RunRandomFrames(int count) {
        int left = count;
        RunRandomFramesUntil([&left] { return left-- <= 0; });
    }

    // Every frame: no entity with a position or an angle that is not finite; every drawn frame: no
    // OpenGL error left.
    void WatchFrames() {
        backend->drawEvery = drawEvery;
        backend->afterFrame = [this] {
            for (TEntity* entity : TEntity::entity_list) {
                const float values[] = {EntityX(entity, 1),     EntityY(entity, 1),   EntityZ(entity, 1),
                                        EntityPitch(entity, 1), EntityYaw(entity, 1), EntityRoll(entity, 1)};
                for (float value : values)
                    if (!std::isfinite(value)) ++notFinite;
            }
        };
        backend->beforePresent = [this] {
            ++drawn;
            if (glGetError() != GL_NO_ERROR) ++glErrors;
        };
    }

    // One match from the title menu and back to it, ended as the number says.
    void PlayMatch(int match) {
        const Ending ending = EndingOf(match);
        if (ending == Ending::Clock) {
            EnterMatchFrom("1 PLAYER", singlePlayerInitKey);
            // The computer in the human's place too.
            RingState()->AddGameObject(whiteKeyControllerKey, TAIBoxerController::Create(whiteBoxerKey, blackBoxerKey));
        } else {
            EnterMatchFrom(match % 2 ? "1 PLAYER" : "2 PLAYERS", match % 2 ? singlePlayerInitKey : twoPlayerInitKey);
        }
        for (const char* key : boxerKeys) {
            channels.push_back(RingBoxer(key)->hit_channel);
            channels.push_back(RingBoxer(key)->block_channel);
        }
        if (ending == Ending::EscReady) {
            RunRandomFrames(1 + match % 20);
            ASSERT_EQ(RingState()->match_started, 0);
            return Escape();
        }
        ASSERT_TRUE(RunRandomFramesUntil([] { return RingState()->match_started == 1; }));
        switch (ending) {
            case Ending::Clock:
                ASSERT_TRUE(RunRandomFramesUntil(MatchOver, 4000));
                ASSERT_EQ(Clock(), "0:00");
                break;
            case Ending::EscFight:
                RunRandomFrames(1 + match % 40);
                return Escape();
            case Ending::KnockOut:
                KnockOutPunch();
                break;
            case Ending::EscResult:
                RingPlayer(blackPlayerKey)->score = TBoxingRing::knockOutScore;
                ASSERT_TRUE(RunRandomFramesUntil(MatchOver, 5));
                RunRandomFrames(1 + match % 30);
                ASSERT_EQ(CurrentStateKey(), boxingRingKey);
                return Escape();
            default:
                break;
        }
        ASSERT_EQ(RingState()->status_msg, ResultOfScores());
        ASSERT_TRUE(RunRandomFramesUntil([] { return CurrentStateKey() == titleScreenKey; }, 1000));
    }

    // The white boxer's knock-out punch, the black boxer without a point.
    void KnockOutPunch() {
        RingPlayer(blackPlayerKey)->score = 0;
        ScriptKnockOutPunch();
        ASSERT_TRUE(RunUntil(MatchOver, defaultFrameMs, 60));
        ASSERT_EQ(RingState()->status_msg, "White Wins by KO!");
    }

    // The boxers' channels of every match so far are gone once the mixer has played out what they
    // started (simulated time runs far ahead of the audio device's), and the shared fonts are the ones
    // the start-up made.
    void ExpectOldChannelsAndFontsReleased() {
        const auto anyAlive = [this] {
            for (const auto& channel : channels)
                if (!channel.expired()) return true;
            return false;
        };
        for (int wait = 0; wait < 100 && anyAlive(); ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_FALSE(anyAlive());
        // A weak reference keeps a channel's storage: let go of them before the heap is measured.
        channels.clear();
        for (std::size_t font = 0; font < sharedFontKeys.size(); ++font)
            EXPECT_EQ(GameFont(sharedFontKeys[font]), fonts[font]) << sharedFontKeys[font];
    }

    void Escape() {
        TapKey(escapeKey);
        ASSERT_TRUE(RunUntilState(titleScreenKey, defaultFrameMs, 3));
    }

    std::mt19937 random_{36};
    std::uniform_int_distribution<int> frameLength{16, 100};
    std::vector<std::weak_ptr<platform::Channel>> channels;
    std::vector<std::shared_ptr<TFontResource>> fonts;
    long notFinite = 0, drawn = 0, glErrors = 0;
};

TEST_F(Soak, AHundredMatchesLeaveTheGameAsAfterTheTenth) {
    StartToTitle();
    for (const char* key : sharedFontKeys) fonts.push_back(GameFont(key));
    WatchFrames();
    // The test's own logs would grow with every match: the debug lines are counted only, the sounds not
    // logged.
    long debugLines = 0;
    platform::SetDebugSink([&debugLines](const std::string&) { ++debugLines; });
    platform::LogSoundStarts(false);
    ListSizes afterTenth;
    std::size_t heapAfterTenth = 0;
    for (int match = 1; match <= matches; ++match) {
        SCOPED_TRACE("match " + std::to_string(match));
        PlayMatch(match);
        ASSERT_EQ(CurrentStateKey(), titleScreenKey);
        ASSERT_EQ(notFinite, 0);
        ASSERT_EQ(glErrors, 0);
        if (match == 10) {
            ExpectOldChannelsAndFontsReleased();
            afterTenth = ListSizes::Now();
            heapAfterTenth = LiveHeap();
        }
    }
    ExpectOldChannelsAndFontsReleased();
    EXPECT_EQ(ListSizes::Now(), afterTenth);
    const double heap = static_cast<double>(LiveHeap());
    EXPECT_NEAR(heap, static_cast<double>(heapAfterTenth), 0.01 * static_cast<double>(heapAfterTenth));
    EXPECT_GT(drawn, 0);
    RecordProperty("frames", framesRun);
    RecordProperty("frames_drawn", drawn);
    RecordProperty("debug_lines", debugLines);
}

}  // namespace
