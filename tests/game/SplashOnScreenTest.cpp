// The splash as a person sees it in the Xvfb window.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "game/StateKeys.h"
#include "platform/Pixmap.h"
#include "tests/game/harness/GameHarness.h"

namespace {

using testsupport::Rgba;

class SplashOnScreen : public gametest::GameHarnessOnScreen {
  protected:
    // The window's pixel at each point of a grid over the screen, in the first frame drawn from now.
    std::vector<Rgba> NextFrameGrid() {
        std::vector<Rgba> seen;
        backend->beforePresent = [&] {
            if (seen.empty())
                for (int y = gridStep / 2; y < height; y += gridStep)
                    for (int x = gridStep / 2; x < width; x += gridStep) seen.push_back(ReadPixel(x, y));
        };
        RunFrames(1);
        backend->beforePresent = nullptr;
        return seen;
    }

    static constexpr int gridStep = 50;
};

bool Near(const Rgba& pixel, const std::uint8_t* rgba) {
    return std::abs(pixel.r - rgba[0]) <= 2 && std::abs(pixel.g - rgba[1]) <= 2 && std::abs(pixel.b - rgba[2]) <= 2;
}

TEST_F(SplashOnScreen, ShowsThePictureForTheScreenSizeThenTheGreenOfTheNextScreens) {
    StartGame();
    ASSERT_TRUE(RunUntilState(splashStateKey));
    std::shared_ptr<platform::Pixmap> picture = platform::Pixmap::Load("splash800x600.png");
    ASSERT_NE(picture, nullptr);
    picture = picture->Convert(platform::PixelFormat::RGBA8888);
    const std::vector<Rgba> seen = NextFrameGrid();
    ASSERT_FALSE(seen.empty());
    std::size_t i = 0;
    for (int y = gridStep / 2; y < height; y += gridStep)
        for (int x = gridStep / 2; x < width; x += gridStep, ++i)
            EXPECT_TRUE(Near(seen[i], picture->PixelPtr(x, y))) << x << ", " << y << ": " << seen[i];

    // Big steps to the title menu; the frames are drawn all the same. Its texts are centred and narrow:
    // the left and right quarters show the green alone.
    ASSERT_TRUE(RunUntilState(titleScreenKey, 500));
    i = 0;
    const std::vector<Rgba> title = NextFrameGrid();
    for (int y = gridStep / 2; y < height; y += gridStep)
        for (int x = gridStep / 2; x < width; x += gridStep, ++i) {
            if (x >= width / 4 && x < width * 3 / 4) continue;
            ASSERT_EQ(title[i], (Rgba{107, 158, 66, 255})) << x << ", " << y;
        }
}

TEST_F(SplashOnScreen, WithoutAPictureForTheSizeTheScreenIsBlack) {
    app.Remove("splash800x600.png");
    StartGame();
    ASSERT_TRUE(RunUntilState(splashStateKey));
    for (const Rgba& pixel : NextFrameGrid()) ASSERT_EQ(pixel, (Rgba{0, 0, 0, 255}));
}

}  // namespace
