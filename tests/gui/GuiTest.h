#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "gui/vv_TGadget.h"
#include "gui/vv_TVelvarn.h"
#include "platform/Draw2DState.h"
#include "platform/ImageFont.h"
#include "tests/support/GLWindowTest.h"
#include "tests/support/TempAppFolder.h"

namespace guitest {

// Puts every 2D setting back (the 2D layer has no reset of its own).
void ApplyDraw2DState(const platform::Draw2DState& state);

// A toolkit test: the toolkit's module state reset, input scripted, debug lines captured, the 2D
// settings put back afterwards.
class GuiTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // One frame of the main loop's 2D phase: the manager's Render, then its Update.
    static void Frame();
    // Frames with nothing changed in between.
    static void Frames(int count);

    // A click a widget acts on: pointer there, left button pressed, one held frame, released.
    static void ClickAt(int x, int y);
    static void MoveMouse(int x, int y);
    static void Press(int button = 1);
    static void Release(int button = 1);
    static void KeyDown(int key);
    static void KeyUp(int key);

    std::vector<std::string> logs;

  private:
    platform::Draw2DState saved_;
};

// A toolkit test in a temporary application folder with WriteWidgetTheme's theme loaded.
class ThemedGuiTest : public GuiTest {
  protected:
    void SetUp() override;
    testsupport::TempAppFolder folder;
};

// The same for a toolkit test that draws into the real window.
class GuiRenderTest : public testsupport::GLWindowTest {
  protected:
    void SetUp() override;
    void TearDown() override;

  private:
    platform::Draw2DState saved_;
};

// A render test in a temporary application folder with the generated theme and fonts linked in.
class GeneratedThemeRenderTest : public GuiRenderTest {
  protected:
    void SetUp() override;
    testsupport::TempAppFolder folder;
};

// A font of the built-in face whose line height is the given one, or none.
std::shared_ptr<platform::ImageFont> FontOfHeight(int height);

// The lines of a theme file, each followed by a line end.
std::string Lines(const std::vector<std::string>& lines);

// Writes <folder>/theme.ini.
void WriteThemeFile(const std::filesystem::path& folder, const std::string& text);

// Writes a PNG of columns x rows cells of cellWidth x cellHeight, each cell one flat colour that
// names its frame: red = 10 * frame + 5, green = 200 - 10 * frame, blue = `blue`.
void WriteGridPng(const std::filesystem::path& path, int columns, int rows, int cellWidth, int cellHeight,
                  int blue = 77);

// A complete fixture theme in ./theme: window frame 4 x 4 with 24-pixel cells and 16-pixel caption
// buttons (close right -2, minimise right -20, the MIN keys -50); button cells 8 with text colours
// normal (10, 20, 30), over (40, 50, 60), active (70, 80, 90), disabled (100, 110, 120); picture box
// border 5 x 6 with 5 x 6 cells; tick and radio strips 12 x 12 with their four text colours
// (1, 2, 3), (4, 5, 6), (7, 8, 9), (10, 11, 12); scroll bar buttons 16 x 16 and 8-pixel tiles;
// list box frame 4 with highlight strip; text box frame 4; spinner buttons 16 x 10; combo box
// buttons 20 x 20; group box cells 8 with title colours (41, 42, 43), (44, ...), (47, ...), (50, ...);
// tab group tabs 8 x 20, frame 6, buttons 16; progress bar frame 4. Each image's frames are WriteGridPng's
// colours with a blue of its own (images of one theme differ by blue).
void WriteWidgetTheme();

// The colour WriteGridPng gives a frame.
struct CellColour {
    int red, green, blue;
};
CellColour GridCellColour(int frame, int blue = 77);

}  // namespace guitest
