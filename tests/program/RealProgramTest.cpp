// The real program on an X server of its own, driven by X input as a person would, and checked by
// the pixels of screenshots of its window at each step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/Pixmap.h"
#include "tests/game/RingCameraPoses.h"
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
constexpr Rgb gold{197, 146, 58};
constexpr Rgb hoverGreen{16, 61, 0};
constexpr int gridStep = 50;
// Glyph pixels of a text band in the colour, at the least.
constexpr int textPixels = 10;
// How far from a predicted point of an outline, in pixels of the 800x600 layout, a black pixel may lie.
constexpr int outlineReach = 5;
// Predicted points nearer the window's side than this are left out: their outline may fall outside.
constexpr int edgeMargin = 10;
// Canvas shades differ by more than this in red, at the least.
constexpr int shadeStep = 8;

// Design space to window pixels, as the game scales it.
int Scaled(int design, int size, int base) { return design * size / base; }

Rgb PixelAt(const platform::Pixmap& shot, int x, int y) {
    const std::uint8_t* p = shot.PixelPtr(x, y);
    return {p[0], p[1], p[2]};
}

bool Near(const Rgb& a, const Rgb& b) {
    return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
}

std::string Text(const Rgb& c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

std::string Text(int x, int y, const Rgb& seen, const Rgb& wanted) {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ") is " + Text(seen) + ", not " +
           Text(wanted);
}

// The points where the screenshot differs from what was expected there, one line each.
using Expectation = std::function<std::vector<std::string>(const platform::Pixmap&)>;

Expectation AllOf(std::vector<Expectation> parts) {
    return [parts](const platform::Pixmap& shot) {
        std::vector<std::string> wrong;
        for (const Expectation& part : parts) {
            std::vector<std::string> more = part(shot);
            wrong.insert(wrong.end(), more.begin(), more.end());
        }
        return wrong;
    };
}

Expectation OfSize(int width, int height) {
    return [width, height](const platform::Pixmap& shot) {
        if (shot.Width() == width && shot.Height() == height) return std::vector<std::string>{};
        return std::vector<std::string>{"window " + std::to_string(shot.Width()) + "x" +
                                        std::to_string(shot.Height())};
    };
}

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

// The colour along each of the rows (design y of the 800x600 layout).
Expectation RowsOf(const Rgb& colour, std::vector<int> designRows) {
    return [colour, designRows](const platform::Pixmap& shot) {
        std::vector<std::string> wrong;
        for (int design : designRows) {
            const int y = Scaled(design, shot.Height(), 600);
            for (int x = 10; x < shot.Width(); x += 20)
                if (const Rgb seen = PixelAt(shot, x, y); !Near(seen, colour))
                    wrong.push_back(Text(x, y, seen, colour));
        }
        return wrong;
    };
}

// A design-space box of the 800x600 layout.
struct Band {
    const char* what;
    int top, height;
    int left = 200, width = 400;  // the middle half: a centred text lies there
};

// The pixels of the colour inside the box.
int CountIn(const platform::Pixmap& shot, const Band& band, const Rgb& colour) {
    const int w = shot.Width(), h = shot.Height();
    int found = 0;
    for (int y = Scaled(band.top, h, 600); y < Scaled(band.top + band.height, h, 600) && y < h; ++y)
        for (int x = Scaled(band.left, w, 800); x < Scaled(band.left + band.width, w, 800) && x < w; ++x)
            found += Near(PixelAt(shot, x, y), colour);
    return found;
}

std::string Count(const Band& band, int count, const Rgb& colour) {
    return std::string(band.what) + ": " + std::to_string(count) + " pixels of " + Text(colour);
}

// Text in the colour inside the box (at least textPixels of it), and none in the colour `not`.
Expectation TextIn(const Band& band, const Rgb& colour, std::optional<Rgb> not_ = std::nullopt) {
    return [band, colour, not_](const platform::Pixmap& shot) {
        std::vector<std::string> wrong;
        if (const int found = CountIn(shot, band, colour); found < textPixels)
            wrong.push_back(Count(band, found, colour));
        if (const int other = not_ ? CountIn(shot, band, *not_) : 0; other > 0)
            wrong.push_back(Count(band, other, *not_));
        return wrong;
    };
}

// Nothing in the colour inside the box.
Expectation NoneIn(const Band& band, const Rgb& colour) {
    return [band, colour](const platform::Pixmap& shot) {
        const int found = CountIn(shot, band, colour);
        return found > 0 ? std::vector<std::string>{Count(band, found, colour)} : std::vector<std::string>{};
    };
}

Expectation Gold(const Band& band) { return TextIn(band, gold, hoverGreen); }

// The value of a key in settings.ini's text; none when the key is not there.
std::optional<std::string> SettingsValue(const std::string& text, const std::string& key) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
    }
    return std::nullopt;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size() && i < 10; ++i) text += lines[i] + "\n";
    if (lines.size() > 10) text += "... " + std::to_string(lines.size()) + " in all\n";
    return text;
}

// The title menu's entries and texts.
const Band titleText{"PUGNARO", 75, 40};
const Band versionText{"VERSION 1.01", 570, 13};
const Band onePlayer{"1 PLAYER", 125, 55}, twoPlayers{"2 PLAYERS", 195, 55}, optionsEntry{"OPTIONS", 265, 55},
    creditsEntry{"CREDITS", 335, 55}, quitEntry{"QUIT GAME", 500, 55};
const std::vector<int> titleGaps{30, 187, 257, 327, 450};

Expectation Title(const Band* hovered = nullptr) {
    std::vector<Expectation> parts{RowsOf(menuGreen, titleGaps), Gold(titleText), Gold(versionText)};
    for (const Band* entry : {&onePlayer, &twoPlayers, &optionsEntry, &creditsEntry, &quitEntry})
        parts.push_back(entry == hovered ? TextIn(*entry, hoverGreen, gold) : Gold(*entry));
    return AllOf(parts);
}

// The options screen.
const Band optionsTitle{"OPTIONS", 75, 40}, resolutionHeading{"RESOLUTION", 180, 28},
    resolutionValue{"resolution", 212, 38}, fullscreenHeading{"FULLSCREEN", 340, 28},
    fullscreenValue{"fullscreen", 372, 38}, applyEntry{"APPLY", 485, 40, 235, 150},
    backEntry{"BACK", 485, 40, 435, 150};

Expectation Options() {
    return AllOf({RowsOf(menuGreen, {30, 150, 290, 450, 560}), Gold(optionsTitle), Gold(resolutionHeading),
                  Gold(resolutionValue), Gold(fullscreenHeading), Gold(fullscreenValue), Gold(applyEntry),
                  Gold(backEntry)});
}

// The credits screen.
Expectation Credits() {
    std::vector<Expectation> parts{RowsOf(menuGreen, {30, 190, 275, 540}), Gold({"CREDITS", 75, 40}),
                                   Gold({"BACK", 485, 40})};
    for (int heading : {125, 210, 295}) parts.push_back(Gold({"heading", heading, 20}));
    for (int line : {150, 235, 320, 345, 370, 395, 420}) parts.push_back(Gold({"line", line, 13}));
    return AllOf(parts);
}

// The ring from above: flat colours at three points (the 800x600 layout, scaled to the window).
struct Point {
    const char* what;
    int x, y;
    Rgb colour;
};
const Point topViewPoints[] = {{"the ring", 400, 300, gold},
                               {"the white boxer", 166, 146, {214, 215, 214}},
                               {"the black boxer", 645, 475, {0, 0, 0}}};

Expectation TopView() {
    return [](const platform::Pixmap& shot) {
        std::vector<std::string> wrong;
        for (const Point& point : topViewPoints) {
            const int x = Scaled(point.x, shot.Width(), 800), y = Scaled(point.y, shot.Height(), 600);
            if (const Rgb seen = PixelAt(shot, x, y); !Near(seen, point.colour))
                wrong.push_back(std::string(point.what) + " " + Text(x, y, seen, point.colour));
        }
        return wrong;
    };
}

// A black pixel within the reach of (x, y).
bool BlackNear(const platform::Pixmap& shot, double x, double y, double reach) {
    for (int dy = -static_cast<int>(reach); dy <= reach; ++dy)
        for (int dx = -static_cast<int>(reach); dx <= reach; ++dx) {
            const int px = static_cast<int>(x) + dx, py = static_cast<int>(y) + dy;
            if (dx * dx + dy * dy <= reach * reach && px >= 0 && py >= 0 && px < shot.Width() &&
                py < shot.Height() && Near(PixelAt(shot, px, py), {0, 0, 0}))
                return true;
        }
    return false;
}

// The projected point, when it falls inside the window clear of its sides.
std::optional<testsupport::ScreenPoint> OnScreen(const testsupport::CameraPose& camera,
                                                 testsupport::Vec3f point, int w, int h) {
    const auto seen = testsupport::Project(camera, point, w, h);
    if (!seen || seen->x < edgeMargin || seen->y < edgeMargin || seen->x >= w - edgeMargin ||
        seen->y >= h - edgeMargin)
        return std::nullopt;
    return seen;
}

std::string At(const char* what, const testsupport::ScreenPoint& point) {
    return std::string(what) + " (" + std::to_string(static_cast<int>(point.x)) + ", " +
           std::to_string(static_cast<int>(point.y)) + ")";
}

// A shaded view as its camera shows the ring: black outline pixels at the canvas's edges and about
// both boxers where they fall in the window, the canvas inside in more than one shade, and another
// picture than the view before.
Expectation ShadedView(const testsupport::CameraPose& camera, Shot before) {
    return [camera, before](const platform::Pixmap& shot) {
        using gametest::canvasHalfX, gametest::canvasHalfZ, gametest::canvasTop;
        std::vector<std::string> wrong;
        const int w = shot.Width(), h = shot.Height();
        const double reach = outlineReach * w / 800.0;
        int predicted = 0;
        // The middles of the canvas's four edges.
        const testsupport::Vec3f edges[] = {{canvasHalfX, canvasTop, 0},
                                            {-canvasHalfX, canvasTop, 0},
                                            {0, canvasTop, canvasHalfZ},
                                            {0, canvasTop, -canvasHalfZ}};
        for (const testsupport::Vec3f& edge : edges) {
            const auto seen = OnScreen(camera, edge, w, h);
            if (!seen) continue;
            ++predicted;
            if (!BlackNear(shot, seen->x, seen->y, reach))
                wrong.push_back(At("no outline at the canvas's edge", *seen));
        }
        // A boxer's outline lies within its own height on the screen of its middle.
        for (const testsupport::Vec3f& start : {gametest::whiteStart, gametest::blackStart}) {
            const auto middle = OnScreen(camera, {start.x, -2, start.z}, w, h);
            const auto head = testsupport::Project(camera, {start.x, 2.5f, start.z}, w, h);
            if (!middle || !head) continue;
            ++predicted;
            const double height = std::hypot(middle->x - head->x, middle->y - head->y);
            if (!BlackNear(shot, middle->x, middle->y, height + reach))
                wrong.push_back(At("no boxer's outline about", *middle));
        }
        if (predicted < 3) wrong.push_back(std::to_string(predicted) + " outline points in the window");
        // The canvas's shades over a grid of it: its own warm colours, not the ropes' red.
        std::vector<Rgb> shades;
        for (float x = -18; x <= 18; x += 6)
            for (float z = -16; z <= 16; z += 8)
                if (const auto seen = OnScreen(camera, {x, canvasTop, z}, w, h)) {
                    const Rgb pixel = PixelAt(shot, static_cast<int>(seen->x), static_cast<int>(seen->y));
                    if (pixel.r > pixel.g && pixel.g > pixel.b && pixel.g > 80 &&
                        std::none_of(shades.begin(), shades.end(),
                                     [&](const Rgb& c) { return std::abs(c.r - pixel.r) <= shadeStep; }))
                        shades.push_back(pixel);
                }
        if (shades.size() < 2) wrong.push_back(std::to_string(shades.size()) + " shades of the canvas");
        int changed = 0, points = 0;
        for (int y = gridStep / 4; y < h; y += gridStep / 2)
            for (int x = gridStep / 4; x < w; x += gridStep / 2, ++points)
                changed +=
                    !before || before->Width() != w || !Near(PixelAt(*before, x, y), PixelAt(shot, x, y));
        if (changed * 20 < points)
            wrong.push_back("the view before: " + std::to_string(changed) + " points changed");
        return wrong;
    };
}

// The pixels of the two scores as they were in the picture.
Expectation ScoresAsIn(Shot earlier) {
    return [earlier](const platform::Pixmap& shot) {
        std::vector<std::string> wrong;
        const int w = shot.Width(), h = shot.Height();
        for (int middle : {200, 600})
            for (int y = Scaled(45, h, 600); y < Scaled(77, h, 600); ++y)
                for (int x = Scaled(middle - 60, w, 800); x < Scaled(middle + 60, w, 800); ++x)
                    if (const Rgb seen = PixelAt(shot, x, y), was = PixelAt(*earlier, x, y); !Near(seen, was))
                        wrong.push_back("score " + Text(x, y, seen, was));
        return wrong;
    };
}

class RealProgramRun : public ::testing::Test {
  protected:
    // Screenshots until one shows what is expected, or the limit has passed; what the last one lacks.
    std::vector<std::string> WaitForScreen(const std::string& name, const Expectation& expected,
                                           std::chrono::milliseconds limit = 5s) {
        std::vector<std::string> wrong{"no screenshot"};
        for (auto end = std::chrono::steady_clock::now() + limit;; std::this_thread::sleep_for(100ms)) {
            if (Shot shot = program.Screenshot(name)) {
                wrong = expected(*shot);
                last = shot;
            }
            if (wrong.empty() || std::chrono::steady_clock::now() >= end || !program.Running()) return wrong;
        }
    }

    // The middle of a design-space box in window pixels.
    void ClickBand(const Band& band) {
        const auto [w, h] = size;
        program.Click(Scaled(band.left + (band.left == 200 ? 200 : 20), w, 800),
                      Scaled(band.top, h, 600) + Scaled(band.height, h, 600) / 2);
    }

    std::pair<int, int> size{800, 600};
    Shot last;  // the last screenshot taken
    // The server outlives the program, which is ended first.
    XDisplay display{1280, 1024};
    RealProgram program{display};
};

struct SizeStep {
    const char* resolution;
    int width, height;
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
    const auto lookedForSplash = std::chrono::steady_clock::now();
    std::vector<std::string> wrong = WaitForScreen("01-splash", ShowsPicture(splash), 8s);
    ASSERT_TRUE(wrong.empty()) << "the splash:\n" << Joined(wrong);
    // It takes no input: neither a click nor a key skips it.
    program.Click(400, 300);
    program.Key("Escape");
    program.Key("Return");
    wrong = WaitForScreen("01-splash-after-input", ShowsPicture(splash), 0ms);
    ASSERT_TRUE(wrong.empty()) << "the splash after a click and keys:\n" << Joined(wrong);
    program.MoveMouse(5, 5);

    // Ten seconds on, the title menu: gold texts on the green, none under the pointer.
    wrong = WaitForScreen("02-title", Title(), 15s);
    ASSERT_TRUE(wrong.empty()) << "the title menu:\n" << Joined(wrong);
    // Its ten seconds, less what the start of the window may have missed of them.
    EXPECT_GE(std::chrono::steady_clock::now() - lookedForSplash, 8s);
    program.MoveMouse(400, 152);
    wrong = WaitForScreen("03-title-hover", Title(&onePlayer));
    ASSERT_TRUE(wrong.empty()) << "the title menu, \"1 PLAYER\" under the pointer:\n" << Joined(wrong);

    // Options: each click on the resolution steps on; APPLY opens that size and comes back.
    ClickBand(optionsEntry);
    wrong = WaitForScreen("04-options", Options());
    ASSERT_TRUE(wrong.empty()) << "the options:\n" << Joined(wrong);
    const SizeStep sizes[] = {
        {"1024x768", 1024, 768}, {"1280x1024", 1280, 1024}, {"640x480", 640, 480}, {"800x600", 800, 600}};
    for (const SizeStep& step : sizes) {
        SCOPED_TRACE(step.resolution);
        ClickBand(resolutionValue);
        ClickBand(applyEntry);
        program.MoveMouse(5, 5);
        std::this_thread::sleep_for(500ms);
        size = {step.width, step.height};
        ASSERT_TRUE(program.FindWindow());
        const std::string name = std::string("05-options-") + step.resolution;
        wrong = WaitForScreen(name, AllOf({OfSize(step.width, step.height), Options()}), 10s);
        ASSERT_TRUE(wrong.empty()) << name << ":\n" << Joined(wrong);
        EXPECT_EQ(program.WindowSize(), size);
        EXPECT_EQ(SettingsValue(program.Folder().Read("settings.ini"), "resolution"), step.resolution);
    }

    // BACK leads to the title still; the credits and back.
    ClickBand(backEntry);
    program.MoveMouse(5, 5);
    wrong = WaitForScreen("06-title", Title());
    ASSERT_TRUE(wrong.empty()) << "the title menu after the options:\n" << Joined(wrong);
    ClickBand(creditsEntry);
    program.MoveMouse(5, 5);
    wrong = WaitForScreen("07-credits", Credits());
    ASSERT_TRUE(wrong.empty()) << "the credits:\n" << Joined(wrong);
    ClickBand({"BACK", 485, 40});
    program.MoveMouse(5, 5);
    wrong = WaitForScreen("08-title", Title());
    ASSERT_TRUE(wrong.empty()) << "the title menu after the credits:\n" << Joined(wrong);

    // A two-player match, no one at the keys: the top view first, as settings.ini names none.
    ClickBand(twoPlayers);
    program.MoveMouse(5, 5);
    const auto entered = std::chrono::steady_clock::now();
    wrong = WaitForScreen("09-ring-ortho_view", TopView());
    ASSERT_TRUE(wrong.empty()) << "the ring from above:\n" << Joined(wrong);
    const Shot ready = last;
    // F2 to F7: the six shaded views, each outlined where its camera shows the ring and the boxers,
    // each another picture; F1 the flat top view again.
    const auto cameras = gametest::RingCameras();
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        program.Key("F" + std::to_string(i + 2));
        const std::string name = std::string("10-ring-") + cameras[i].view;
        wrong = WaitForScreen(name, ShadedView(cameras[i].pose, last));
        ASSERT_TRUE(wrong.empty()) << name << ":\n" << Joined(wrong);
    }
    program.Key("F1");
    wrong = WaitForScreen("11-ring-ortho_view", TopView());
    ASSERT_TRUE(wrong.empty()) << "the ring from above after F1:\n" << Joined(wrong);
    EXPECT_EQ(SettingsValue(program.Folder().Read("settings.ini"), "default"), "ortho_view");

    // "Ready" goes when the match starts.
    const Band status{"status", 245, 40};
    wrong = WaitForScreen("11-ring-running", AllOf({TopView(), NoneIn(status, hoverGreen)}), 10s);
    ASSERT_TRUE(wrong.empty()) << "the match under way:\n" << Joined(wrong);

    // The clock runs out (3 s of "Ready", then two minutes): a draw, both scores as at the start.
    wrong = WaitForScreen("12-ring-result", AllOf({TopView(), TextIn(status, hoverGreen), ScoresAsIn(ready)}),
                          std::chrono::duration_cast<std::chrono::milliseconds>(
                              entered + 140s - std::chrono::steady_clock::now()));
    ASSERT_TRUE(wrong.empty()) << "the result:\n" << Joined(wrong);
    EXPECT_GE(std::chrono::steady_clock::now() - entered, 120s);
    const auto result = std::chrono::steady_clock::now();
    // The ring keeps the pointer in the middle of the window for its mouse look, so the title menu
    // comes back with the entry there, OPTIONS, under the pointer.
    wrong = WaitForScreen("13-title", Title(&optionsEntry), 12s);
    ASSERT_TRUE(wrong.empty()) << "the title menu after the match:\n" << Joined(wrong);
    // Eight seconds after the result, less the time a screenshot of it may have taken.
    EXPECT_GE(std::chrono::steady_clock::now() - result, 6s);
    program.MoveMouse(5, 5);
    wrong = WaitForScreen("14-title", Title());
    ASSERT_TRUE(wrong.empty()) << "the title menu, the pointer moved off:\n" << Joined(wrong);

    // QUIT GAME: the program ends with status 0 within two seconds, settings.ini holding the last
    // size and view.
    ClickBand(quitEntry);
    EXPECT_EQ(program.WaitForExit(2s), std::optional<int>(0));
    EXPECT_EQ(SettingsValue(program.Folder().Read("settings.ini"), "resolution"), "800x600");
    EXPECT_EQ(SettingsValue(program.Folder().Read("settings.ini"), "default"), "ortho_view");
}

// A ring model that is no model ends the program where the ring is entered, with the reader's message
// and status 255, and leaves settings.ini as it was.
TEST_F(RealProgramRun, ABrokenRingModelEndsTheProgramOnEnteringTheRing) {
    ASSERT_FALSE(display.Name().empty()) << "no X server of our own";
    const std::string settings = "[video]\r\nresolution=800x600\r\n\r\n[views]\r\ndefault=overhead_view\r\n\r\n";
    program.Folder().Write("settings.ini", settings);
    program.Folder().Write("models/ring.b3d", "this is no model at all");
    ASSERT_TRUE(program.Start());
    ASSERT_TRUE(program.FindWindow()) << "no window titled \"Pugnaro v1.01\"";
    program.MoveMouse(5, 5);
    std::vector<std::string> wrong = WaitForScreen("20-broken-ring-title", Title(), 20s);
    ASSERT_TRUE(wrong.empty()) << "the title menu:\n" << Joined(wrong);
    EXPECT_TRUE(program.Running());

    ClickBand(onePlayer);
    EXPECT_EQ(program.WaitForExit(5s), std::optional<int>(255));
    EXPECT_NE(program.ErrorOutput().find("Invalid b3d file"), std::string::npos) << program.ErrorOutput();
    EXPECT_EQ(program.Folder().Read("settings.ini"), settings);
}

}  // namespace
