// The title menu as a person sees it in the Xvfb window: gold texts on the green, the entry under the
// pointer dark green.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/StateKeys.h"
#include "gui/vv_TLabel.h"
#include "tests/game/harness/GameHarness.h"

namespace {

using testsupport::Rgba;

constexpr Rgba gold{197, 146, 58, 255};
constexpr Rgba darkGreen{16, 61, 0, 255};
constexpr Rgba green{107, 158, 66, 255};

class TitleOnScreen : public gametest::GameHarnessOnScreen {
  protected:
    // The pixels of a screen rectangle in the next frame drawn.
    std::vector<Rgba> NextFrameRect(int x, int y, int w, int h) {
        std::vector<Rgba> seen;
        backend->beforePresent = [&] {
            if (seen.empty()) seen = ReadRect(x, y, w, h);
        };
        RunFrames(1);
        backend->beforePresent = nullptr;
        return seen;
    }

    std::vector<Rgba> NextFrameBox(const vv_TLabel& label) {
        return NextFrameRect(static_cast<int>(label.x), static_cast<int>(label.y), label.w, label.h);
    }

    static int Count(const std::vector<Rgba>& pixels, const Rgba& colour) {
        return static_cast<int>(std::count(pixels.begin(), pixels.end(), colour));
    }
};

TEST_F(TitleOnScreen, TheHoveredEntryIsDarkGreenTheOthersGoldOnTheGreen) {
    StartGame();
    ASSERT_TRUE(RunUntilState(titleScreenKey, 500));
    ASSERT_TRUE(PointAt("1 PLAYER"));
    const std::vector<Rgba> hovered = NextFrameBox(*FindLabel("1 PLAYER"));
    EXPECT_GT(Count(hovered, darkGreen), 50);
    EXPECT_EQ(Count(hovered, gold), 0);
    const std::vector<Rgba> resting = NextFrameBox(*FindLabel("2 PLAYERS"));
    EXPECT_GT(Count(resting, gold), 50);
    EXPECT_EQ(Count(resting, darkGreen), 0);

    // The title's band holds gold; the gap between it and the first entry is green alone.
    EXPECT_GT(Count(NextFrameRect(0, 75, width, 40), gold), 100);
    EXPECT_TRUE(RectIs(0, 116, width, 8, green));
}

}  // namespace
