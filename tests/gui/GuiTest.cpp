/*
 * Common ground for the toolkit tests: the fixtures start each test from a reset toolkit and reset
 * input, and finish by putting the 2D settings back. Input is injected into the platform layer and
 * takes effect on the toolkit as frames are run, so a test alternates injections and frames. The
 * other helpers write a theme, an ini file plus grid images, below the current folder, where
 * ThemedGuiTest then has the toolkit load it. The cells of a grid image are coloured by frame
 * number, so a pixel tells which frame was drawn.
 */
#include "tests/gui/GuiTest.h"

#include <png.h>

#include <fstream>

#include "platform/DefaultFont.h"
#include "platform/Draw2D.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "tests/support/ImageFiles.h"

namespace guitest {

// Works through the public setters, one for each setting. A setting added to Draw2DState needs a
// line here too, or a test that changes it would pass the change on to the next test.
void ApplyDraw2DState(const platform::Draw2DState& state) {
    platform::SetColor(state.color.red, state.color.green, state.color.blue);
    platform::SetClsColor(state.clsColor.red, state.clsColor.green, state.clsColor.blue);
    platform::SetAlpha(state.alpha);
    platform::SetBlend(state.blend);
    platform::SetViewport(state.viewportX, state.viewportY, state.viewportWidth, state.viewportHeight);
    platform::SetOrigin(state.origin.x, state.origin.y);
    platform::SetHandle(state.handle.x, state.handle.y);
    platform::SetScale(state.scale.x, state.scale.y);
    platform::SetRotation(state.rotation);
    platform::SetImageFont(state.font);
}

// The 2D settings are saved before the resets, so that TearDown returns to what was there before
// the test touched anything. The sink keeps a pointer to this fixture, which is why TearDown has
// to remove it.
void GuiTest::SetUp() {
    saved_ = platform::CurrentDraw2DState();
    platform::ResetInput();
    vv_ResetModule();
    platform::SetDebugSink([this](const std::string& line) { logs.push_back(line); });
}

// The sink stays in place during the toolkit's reset, while logs still exists, and is gone before
// the fixture is destroyed. The 2D settings come last, so they also override whatever the resets
// changed.
void GuiTest::TearDown() {
    vv_ResetModule();
    platform::SetDebugSink(nullptr);
    platform::ResetInput();
    ApplyDraw2DState(saved_);
}

// The base set-up must run first, because its reset of the toolkit belongs before the theme is
// loaded. The theme is written and read under the relative name "theme", so both steps need the
// temporary folder that the folder member provides.
void ThemedGuiTest::SetUp() {
    GuiTest::SetUp();
    WriteWidgetTheme();
    vv_TVelvarn::Init("theme");
    // Drops the lines logged while loading, so a test can count its own lines from zero.
    logs.clear();
}

// The window comes first, so the saved settings are those its set-up left. Unlike GuiTest, this
// fixture installs no debug sink and collects no log lines.
void GuiRenderTest::SetUp() {
    GLWindowTest::SetUp();
    saved_ = platform::CurrentDraw2DState();
    platform::ResetInput();
    vv_ResetModule();
}

void GuiRenderTest::TearDown() {
    vv_ResetModule();
    platform::ResetInput();
    ApplyDraw2DState(saved_);
}

// Links the application's own folders instead of writing the fixture theme. Init is not called
// here, unlike in ThemedGuiTest.
void GeneratedThemeRenderTest::SetUp() {
    GuiRenderTest::SetUp();
    folder.LinkFolder(std::filesystem::path(PUGNARO_APP_DIR) / "theme");
    folder.LinkFolder(std::filesystem::path(PUGNARO_APP_DIR) / "fonts");
}

// Render comes first, so a change made by Update is drawn in the next frame at the earliest. The
// frame counts in the tests depend on this order.
void GuiTest::Frame() {
    vv_TVelvarn::Render();
    vv_TVelvarn::Update();
}

void GuiTest::Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

// Runs four frames: one with the pointer over the widget before the press, two with the button
// down, and one to notice the release. Pressing without the first frame would give the widget
// pointer and press at once.
void GuiTest::ClickAt(int x, int y) {
    MoveMouse(x, y);
    Frame();
    Press();
    Frames(2);
    Release();
    Frame();
}

// These five only inject input and run no frame, so the caller follows them with Frame. A button
// or key stays down until its release is injected or the input is reset.
void GuiTest::MoveMouse(int x, int y) { platform::InjectMouseMove(x, y); }
void GuiTest::Press(int button) { platform::InjectMouseButton(button, true); }
void GuiTest::Release(int button) { platform::InjectMouseButton(button, false); }
void GuiTest::KeyDown(int key) { platform::InjectKey(key, true); }
void GuiTest::KeyUp(int key) { platform::InjectKey(key, false); }

// The line height of a font is not its nominal size, so sizes 4 to 63 are tried in turn. The
// smallest size that fits wins, a size that fails to load is passed over, and the caller gets null
// if none fits.
std::shared_ptr<platform::ImageFont> FontOfHeight(int height) {
    for (int size = 4; size < 64; ++size) {
        auto font = platform::ImageFont::LoadFromMemory(platform::defaultFontData, platform::defaultFontDataSize, size,
                                                        platform::FontSmooth, "sized");
        if (font && font->Height() == height) return font;
    }
    return nullptr;
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}

// Replaces an existing theme.ini. Binary mode keeps the line ends exactly as given on every
// platform.
void WriteThemeFile(const std::filesystem::path& folder, const std::string& text) {
    std::filesystem::create_directories(folder);
    std::ofstream out(folder / "theme.ini", std::ios::binary);
    out << text;
}

// The numbers are not limited to a byte: frame 44 gives red 445 and green -240, which WriteGridPng
// stores as 189 and 16. Red and green still tell frames apart after wrapping, as long as there are
// no more than 128 of them.
CellColour GridCellColour(int frame, int blue) { return {10 * frame + 5, 200 - 10 * frame, blue}; }

void WriteGridPng(const std::filesystem::path& path, int columns, int rows, int cellWidth, int cellHeight,
                  int blue) {
    testsupport::PngSpec spec;
    spec.width = columns * cellWidth;
    spec.height = rows * cellHeight;
    spec.colorType = PNG_COLOR_TYPE_RGB_ALPHA;
    for (int y = 0; y < spec.height; ++y) {
        for (int x = 0; x < spec.width; ++x) {
            // Frames count from left to right, then down. With three columns of 8 x 8 cells, pixel
            // (17, 9) lies in column 2 of row 1, so it is frame 1 * 3 + 2 = 5 and gets red 55 and
            // green 150.
            const CellColour c = GridCellColour((y / cellHeight) * columns + x / cellWidth, blue);
            // The pixels form one unbroken run of four bytes each, top row first, with full alpha
            // so that the colour read back is not blended.
            spec.rows.insert(spec.rows.end(), {std::uint8_t(c.red), std::uint8_t(c.green), std::uint8_t(c.blue), 255});
        }
    }
    std::filesystem::create_directories(path.parent_path());
    testsupport::WriteBytes(path, testsupport::EncodePng(spec));
}

// Writes to the current folder, so it must be called with a temporary application folder in place.
void WriteWidgetTheme() {
    // Within a section the colours of the states differ in each component, so a test can tell the
    // state from red alone: a button's text has 10, 40, 70 or 100. Tests compare against these
    // numbers, so change both together.
    WriteThemeFile("theme", Lines({
                                "[GEN]",
                                "[WINDOWS]",
                                "WINDOW_CAPTIONTEXT_AL = 2",
                                "WINDOW_CAPTIONTEXT_XOFF = 1",
                                "WINDOW_CAPTIONTEXT_YOFF = 0",
                                "WINDOW_CAPTIONTEXT_NORMAL_COLOR_R = 50",
                                "WINDOW_CAPTIONTEXT_NORMAL_COLOR_G = 60",
                                "WINDOW_CAPTIONTEXT_NORMAL_COLOR_B = 70",
                                "WINDOW_CAPTIONTEXT_SELECTED_COLOR_R = 250",
                                "WINDOW_CAPTIONTEXT_SELECTED_COLOR_G = 240",
                                "WINDOW_CAPTIONTEXT_SELECTED_COLOR_B = 230",
                                "WINDOW_CAPTIONBUTTON_CLOSE_AL = 0",
                                "WINDOW_CAPTIONBUTTON_CLOSE_XOFF = -2",
                                "WINDOW_CAPTIONBUTTON_CLOSE_YOFF = 0",
                                "WINDOW_CAPTIONBUTTON_MIN_AL = 0",
                                "WINDOW_CAPTIONBUTTON_MIN_XOFF = -50",
                                "WINDOW_CAPTIONBUTTON_MIN_YOFF = 0",
                                "WINDOW_CAPTIONBUTTON_MAX_AL = 0",
                                "WINDOW_CAPTIONBUTTON_MAX_XOFF = -20",
                                "WINDOW_CAPTIONBUTTON_MAX_YOFF = 0",
                                "WINDOW_FRAME_W = 4",
                                "WINDOW_FRAME_H = 4",
                                "[BUTTONS]",
                                "BUTTON_TEXT_AL = 1",
                                "BUTTON_TEXT_XOFF = 0",
                                "BUTTON_TEXT_YOFF = 0",
                                "BUTTON_TEXT_NORMAL_COLOR_R = 10",
                                "BUTTON_TEXT_NORMAL_COLOR_G = 20",
                                "BUTTON_TEXT_NORMAL_COLOR_B = 30",
                                "BUTTON_TEXT_OVER_COLOR_R = 40",
                                "BUTTON_TEXT_OVER_COLOR_G = 50",
                                "BUTTON_TEXT_OVER_COLOR_B = 60",
                                "BUTTON_TEXT_ACTIVE_COLOR_R = 70",
                                "BUTTON_TEXT_ACTIVE_COLOR_G = 80",
                                "BUTTON_TEXT_ACTIVE_COLOR_B = 90",
                                "BUTTON_TEXT_DISABLED_COLOR_R = 100",
                                "BUTTON_TEXT_DISABLED_COLOR_G = 110",
                                "BUTTON_TEXT_DISABLED_COLOR_B = 120",
                                "[PICTUREBOX]",
                                "PICTUREBOX_FRAME_W = 5",
                                "PICTUREBOX_FRAME_H = 6",
                                "[TICKBOX]",
                                "TICKBOX_TEXT_NORMAL_COLOR_R = 1",
                                "TICKBOX_TEXT_NORMAL_COLOR_G = 2",
                                "TICKBOX_TEXT_NORMAL_COLOR_B = 3",
                                "TICKBOX_TEXT_OVER_COLOR_R = 4",
                                "TICKBOX_TEXT_OVER_COLOR_G = 5",
                                "TICKBOX_TEXT_OVER_COLOR_B = 6",
                                "TICKBOX_TEXT_ACTIVE_COLOR_R = 7",
                                "TICKBOX_TEXT_ACTIVE_COLOR_G = 8",
                                "TICKBOX_TEXT_ACTIVE_COLOR_B = 9",
                                "TICKBOX_TEXT_DISABLED_COLOR_R = 10",
                                "TICKBOX_TEXT_DISABLED_COLOR_G = 11",
                                "TICKBOX_TEXT_DISABLED_COLOR_B = 12",
                                "[RADIOBOX]",
                                "RADIOBOX_TEXT_NORMAL_COLOR_R = 1",
                                "RADIOBOX_TEXT_NORMAL_COLOR_G = 2",
                                "RADIOBOX_TEXT_NORMAL_COLOR_B = 3",
                                "RADIOBOX_TEXT_OVER_COLOR_R = 4",
                                "RADIOBOX_TEXT_OVER_COLOR_G = 5",
                                "RADIOBOX_TEXT_OVER_COLOR_B = 6",
                                "RADIOBOX_TEXT_ACTIVE_COLOR_R = 7",
                                "RADIOBOX_TEXT_ACTIVE_COLOR_G = 8",
                                "RADIOBOX_TEXT_ACTIVE_COLOR_B = 9",
                                "RADIOBOX_TEXT_DISABLED_COLOR_R = 10",
                                "RADIOBOX_TEXT_DISABLED_COLOR_G = 11",
                                "RADIOBOX_TEXT_DISABLED_COLOR_B = 12",
                                "[LISTBOX]",
                                "LISTBOX_TEXT_NORMAL_COLOR_R = 21",
                                "LISTBOX_TEXT_NORMAL_COLOR_G = 22",
                                "LISTBOX_TEXT_NORMAL_COLOR_B = 23",
                                "LISTBOX_TEXT_OVER_COLOR_R = 24",
                                "LISTBOX_TEXT_OVER_COLOR_G = 25",
                                "LISTBOX_TEXT_OVER_COLOR_B = 26",
                                "LISTBOX_TEXT_ACTIVE_COLOR_R = 27",
                                "LISTBOX_TEXT_ACTIVE_COLOR_G = 28",
                                "LISTBOX_TEXT_ACTIVE_COLOR_B = 29",
                                "LISTBOX_TEXT_DISABLED_COLOR_R = 30",
                                "LISTBOX_TEXT_DISABLED_COLOR_G = 31",
                                "LISTBOX_TEXT_DISABLED_COLOR_B = 32",
                                "[GROUPBOX]",
                                "GROUPBOX_TEXT_NORMAL_COLOR_R = 41",
                                "GROUPBOX_TEXT_NORMAL_COLOR_G = 42",
                                "GROUPBOX_TEXT_NORMAL_COLOR_B = 43",
                                "GROUPBOX_TEXT_OVER_COLOR_R = 44",
                                "GROUPBOX_TEXT_OVER_COLOR_G = 45",
                                "GROUPBOX_TEXT_OVER_COLOR_B = 46",
                                "GROUPBOX_TEXT_ACTIVE_COLOR_R = 47",
                                "GROUPBOX_TEXT_ACTIVE_COLOR_G = 48",
                                "GROUPBOX_TEXT_ACTIVE_COLOR_B = 49",
                                "GROUPBOX_TEXT_DISABLED_COLOR_R = 50",
                                "GROUPBOX_TEXT_DISABLED_COLOR_G = 51",
                                "GROUPBOX_TEXT_DISABLED_COLOR_B = 52",
                            }));
    // One image as a grid of equal cells: 14 columns and 1 row of 8 x 16 make a picture of 112 x
    // 16.
    struct Grid {
        const char* file;
        int columns, rows, cellWidth, cellHeight;
    };
    // The grid must match how the toolkit cuts the image up. button.png has 3 x 15 = 45 cells,
    // which is five looks of nine cells each, and the button tests divide by nine to find the
    // look. The order matters too, since it decides each image's blue: add new images at the end
    // to keep the others' colours.
    const Grid grids[] = {
        {"window_frame.png", 3, 9, 24, 24},       {"window_captionbuttons.png", 4, 3, 16, 16},
        {"button.png", 3, 15, 8, 8},              {"textbox.png", 3, 6, 4, 4},
        {"picturebox.png", 3, 6, 5, 6},           {"tickbox.png", 1, 8, 12, 12},
        {"radiobox.png", 1, 8, 12, 12},           {"hscrollbar_buttons.png", 4, 2, 16, 16},
        {"hscrollbar_bar.png", 14, 1, 8, 16},     {"vscrollbar_buttons.png", 4, 2, 16, 16},
        {"vscrollbar_bar.png", 1, 14, 16, 8},     {"listbox.png", 3, 6, 4, 4},
        {"listbox_bar.png", 1, 4, 4, 4},          {"spinner.png", 4, 2, 16, 10},
        {"combobox.png", 4, 1, 20, 20},           {"groupbox.png", 3, 6, 8, 8},
        {"tabgroup_tab.png", 9, 1, 8, 20},        {"tabgroup_frame.png", 3, 6, 6, 6},
        {"tabgroup_buttons.png", 4, 2, 16, 16},   {"progressbar_back.png", 3, 6, 4, 4},
        {"progressbar_front.png", 2, 1, 4, 4},
    };
    // The step is added before the value is used, so the first image gets 50, button.png 70 and
    // the last of the 21 gets 250. One more image would reach 260 and wrap to 4 in the file.
    int blue = 40;
    for (const Grid& g : grids) WriteGridPng(std::filesystem::path("theme") / g.file, g.columns, g.rows, g.cellWidth, g.cellHeight, blue += 10);
}

}  // namespace guitest
