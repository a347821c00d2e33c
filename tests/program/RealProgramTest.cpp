// The real program on an X server of its own, driven by X input as a person would, and checked by
// the pixels of screenshots of its window at each step.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/Pixmap.h"
#include "tests/program/RealProgram.h"
#include "tests/program/XDisplay.h"

namespace {

using namespace std::chrono_literals;
using programtest::RealProgram;
using programtest::XDisplay;
using Shot = std::shared_ptr<platform::Pixmap>;

struct Rgb {
    int r, g, b;
};

constexpr Rgb menuGreen{107, 158, 66};
constexpr int gridStep = 50;

Rgb PixelAt(const platform::Pixmap& shot, int x, int y) {
    const std::uint8_t* p = shot.PixelPtr(x, y);
    return {p[0], p[1], p[2]};
}

bool Near(const Rgb& a, const Rgb& b) {
    return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
}

std::string Text(int x, int y, const Rgb& seen, const Rgb& wanted) {
    std::ostringstream out;
    out << "(" << x << ", " << y << ") is " << seen.r << "," << seen.g << "," << seen.b << ", not "
        << wanted.r << "," << wanted.g << "," << wanted.b;
    return out.str();
}

// The points where the screenshot differs from what was expected there, one line each.
using Expectation = std::function<std::vector<std::string>(const platform::Pixmap&)>;

// At the middle of every cell of a grid over the window, the picture's own pixel.
Expectation ShowsPicture(const Shot& picture) {
    return [picture](const platform::Pixmap& shot) {
        std::vector<std::string> wrong;
        if (shot.Width() != picture->Width() || shot.Height() != picture->Height())
            return std::vector<std::string>{"size"};
        for (int y = gridStep / 2; y < shot.Height(); y += gridStep)
            for (int x = gridStep / 2; x < shot.Width(); x += gridStep) {
                const Rgb want = PixelAt(*picture, x, y), seen = PixelAt(shot, x, y);
                if (!Near(seen, want)) wrong.push_back(Text(x, y, seen, want));
            }
        return wrong;
    };
}

// The colour along each of the rows (design-space y of the 800x600 layout, scaled to the window).
Expectation RowsOf(const Rgb& colour, std::vector<int> designRows) {
    return [colour, designRows](const platform::Pixmap& shot) {
        std::vector<std::string> wrong;
        for (int design : designRows) {
            const int y = design * shot.Height() / 600;
            for (int x = 10; x < shot.Width(); x += 20)
                if (const Rgb seen = PixelAt(shot, x, y); !Near(seen, colour))
                    wrong.push_back(Text(x, y, seen, colour));
        }
        return wrong;
    };
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size() && i < 10; ++i) text += lines[i] + "\n";
    if (lines.size() > 10) text += "... " + std::to_string(lines.size()) + " in all\n";
    return text;
}

class RealProgramRun : public ::testing::Test {
  protected:
    // Screenshots until one shows what is expected, or the limit has passed; what the last one lacks.
    std::vector<std::string> WaitForScreen(const std::string& name, const Expectation& expected,
                                           std::chrono::milliseconds limit) {
        std::vector<std::string> wrong{"no screenshot"};
        for (auto end = std::chrono::steady_clock::now() + limit;; std::this_thread::sleep_for(100ms)) {
            if (Shot shot = program.Screenshot(name)) wrong = expected(*shot);
            if (wrong.empty() || std::chrono::steady_clock::now() >= end || !program.Running()) return wrong;
        }
    }

    // The server outlives the program, which is ended first.
    XDisplay display{1280, 1024};
    RealProgram program{display};
};

TEST_F(RealProgramRun, AsAPersonSeesIt) {
    ASSERT_FALSE(display.Name().empty()) << "no X server of our own";
    ASSERT_TRUE(program.Start());
    ASSERT_TRUE(program.FindWindow()) << "no window titled \"Pugnaro v1.01\"";
    EXPECT_EQ(program.WindowSize(), std::make_pair(800, 600));

    // Without settings.ini: the splash made for 800x600.
    Shot splash = platform::Pixmap::Load((program.Folder().Path() / "splash800x600.png").string());
    ASSERT_NE(splash, nullptr);
    splash = splash->Convert(platform::PixelFormat::RGB888);
    const auto splashSeen = std::chrono::steady_clock::now();
    std::vector<std::string> wrong = WaitForScreen("01-splash", ShowsPicture(splash), 8s);
    ASSERT_TRUE(wrong.empty()) << "the splash:\n" << Joined(wrong);
    // It takes no input: neither a click nor a key skips it.
    program.Click(400, 300);
    program.Key("Escape");
    program.Key("Return");
    wrong = WaitForScreen("01-splash-after-input", ShowsPicture(splash), 0ms);
    ASSERT_TRUE(wrong.empty()) << "the splash after a click and keys:\n" << Joined(wrong);

    // Ten seconds on, the title menu's green between its texts.
    wrong = WaitForScreen("02-title", RowsOf(menuGreen, {30, 187, 257, 327, 450}), 15s);
    ASSERT_TRUE(wrong.empty()) << "the title menu:\n" << Joined(wrong);
    EXPECT_GE(std::chrono::steady_clock::now() - splashSeen, 9s);
}

}  // namespace
