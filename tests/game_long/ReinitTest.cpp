// Applying the display settings again and again, as the options screen does: every earlier set of
// shared sounds and fonts is let go.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/TFontResource.h"
#include "framework/TGame.h"
#include "framework/TSoundResource.h"
#include "game/SharedResources.h"
#include "game/StateKeys.h"
#include "game/TPugnaroGameInit.h"
#include "platform/ImageFont.h"
#include "platform/Sound.h"
#include "tests/game/harness/GameHarness.h"

namespace {

// Weak references to one set of shared resources and what they load.
struct SharedSet {
    // Weak, so that counting the objects does not keep them alive; void lets sounds, fonts,
    // resources and channels share one list.
    std::vector<std::weak_ptr<void>> held;

    static SharedSet Now() {
        SharedSet set;
        for (const char* key : sharedSoundKeys) {
            auto sound = GameSound(key);
            set.held.push_back(sound);
            set.held.push_back(sound->GetResource());
            set.held.push_back(sound->channel);
        }
        for (const char* key : sharedFontKeys) {
            auto font = GameFont(key);
            set.held.push_back(font);
            set.held.push_back(font->GetResource());
        }
        return set;
    }

    // An entry that was null when taken counts as expired, just like a released one.
    int Alive() const {
        int alive = 0;
        for (const auto& weak : held) alive += weak.expired() ? 0 : 1;
        return alive;
    }
};

using Reinit = gametest::GameHarness;

TEST_F(Reinit, TwentyReinitsReleaseEveryReplacedFontAndSound) {
    StartGame();
    ASSERT_TRUE(RunUntilState(titleScreenKey));
    auto init = std::dynamic_pointer_cast<TPugnaroGameInit>(TGame::GetGameState(initStateKey));
    ASSERT_NE(init, nullptr);
    const char* const resolutions[] = {"640x480", "800x600", "1024x768", "1280x1024"};
    for (int round = 0; round < 20; ++round) {
        const SharedSet before = SharedSet::Now();
        // Five sounds with three references each and six fonts with two make 27. All must be alive
        // here, or the zero expected after the reinit would prove nothing.
        ASSERT_EQ(before.Alive(), 5 * 3 + 6 * 2) << "round " << round;
        // The resolution changes from each round to the next: round 0 asks for 640x480, round 3
        // for 1280x1024, round 4 for 640x480 again.
        app.Write("settings.ini", std::string("[video]\nresolution=") + resolutions[round % 4] + "\n");
        init->Reset();
        TGame::GetCurrentGameState()->SetNextState(initStateKey);
        // Init has to be awaited first: the title is still current here, and RunUntil checks its
        // condition before the first frame, so waiting for the title alone would succeed at once.
        ASSERT_TRUE(RunUntilState(initStateKey));
        ASSERT_TRUE(RunUntilState(titleScreenKey));
        EXPECT_EQ(before.Alive(), 0) << "round " << round;
    }
    // One opening from StartGame and one from each of the 20 rounds.
    EXPECT_EQ(backend->graphicsRequests.size(), 21u);
}

}  // namespace
