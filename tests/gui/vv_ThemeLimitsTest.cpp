// Theme values far beyond any screen: refused with one debug line naming the key, and the widgets
// draw as with a theme that lacks the value. Drawn for real with the generated theme, under Xvfb.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "gui/vv_TButton.h"
#include "gui/vv_TGraphicsLoader.h"
#include "gui/vv_TPictureBox.h"
#include "gui/vv_TWindow.h"
#include "platform/Draw2D.h"
#include "tests/gui/GuiTest.h"
#include "tests/support/DebugLines.h"
#include "tests/support/TempAppFolder.h"

namespace {

namespace fs = std::filesystem;
using testsupport::Rgba;

class ThemeLimits : public guitest::GuiRenderTest {
  protected:
    testsupport::TempAppFolder folder;

    void SetUp() override {
        GuiRenderTest::SetUp();
        // A copy of the generated theme, so that its file can be changed.
        fs::copy(fs::path(PUGNARO_APP_DIR) / "theme", "theme", fs::copy_options::recursive);
        folder.LinkFolder(fs::path(PUGNARO_APP_DIR) / "fonts");
        std::ifstream in("theme/theme.ini", std::ios::binary);
        original = std::string(std::istreambuf_iterator<char>(in), {});
        guitest::WriteGridPng("pictures/p.png", 1, 1, 64, 48, 90);
    }

    // The generated theme with the key's line set to the value (the theme as generated for none).
    void WriteTheme(const std::string& key = "", const std::string& value = "") {
        std::string text = original;
        if (!key.empty()) {
            const std::size_t at = text.find("\n" + key + "=");
            ASSERT_NE(at, std::string::npos) << key;
            const std::size_t from = at + key.size() + 2;
            text.replace(from, text.find('\n', from) - from, value);
        }
        guitest::WriteThemeFile("theme", text);
    }

    // A window with a button and a bordered picture, a top-level picture box beside it, after two
    // frames of the main loop; the whole screen read back.
    static std::vector<Rgba> DrawScene() {
        vv_ResetModule();
        vv_TVelvarn::Init("theme");
        auto picture = vv_TGraphicsLoader::LoadAnimImage("pictures/p.png", 1, 1);
        auto window = vv_CreateWindow("Limits", 50, 50, 400, 300, nullptr, vv_TWindow::FLAGS_MINIMIZEBOX);
        vv_CreateButton("OK", 20, 20, 120, 40, 0, window.get(), 0);
        vv_CreatePictureBox(picture, 200, 20, window.get());
        vv_CreatePictureBox(picture, 500, 60, nullptr);
        window->Activate();
        platform::SetClsColor(0, 0, 0);
        platform::SetViewport(0, 0, width, height);
        for (int frame = 0; frame < 2; ++frame) {
            platform::Cls();
            vv_TVelvarn::Render();
            vv_TVelvarn::Update();
        }
        EXPECT_EQ(window->childList.size(), 2u);
        auto pixels = ReadRect(0, 0, width, height);
        vv_ResetModule();
        return pixels;
    }

    std::string original;
};

TEST_F(ThemeLimits, AValueBeyondAnyScreenIsRefusedAndDrawsAsIfTheKeyWereMissing) {
    struct Row {
        const char* key;
        const char* value;
    };
    const Row rows[] = {
        {"WINDOW_FRAME_W", "2000000000"},
        {"WINDOW_FRAME_H", "-2147483648"},
        {"PICTUREBOX_FRAME_W", "2000000000"},
        {"PICTUREBOX_FRAME_W", "-2000000000"},
        {"PICTUREBOX_FRAME_H", "99999999999999999999"},  // reads 1661992959
        {"BUTTON_TEXT_XOFF", "2147483647"},
        {"BUTTON_TEXT_YOFF", "-2147483648"},
        {"WINDOW_CAPTIONTEXT_XOFF", "2147483647"},
        {"WINDOW_CAPTIONTEXT_YOFF", "2147483647"},
        {"WINDOW_CAPTIONBUTTON_CLOSE_XOFF", "2147483647"},
        {"WINDOW_CAPTIONBUTTON_MAX_YOFF", "-2147483648"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.key) + "=" + row.value);
        WriteTheme(row.key, "0");
        const auto missing = DrawScene();
        WriteTheme(row.key, row.value);
        testsupport::DebugLines lines;
        const auto absurd = DrawScene();
        std::vector<std::string> naming;
        for (const auto& line : lines.All())
            if (line.find(row.key) != std::string::npos) naming.push_back(line);
        EXPECT_EQ(naming.size(), 1u) << ::testing::PrintToString(lines.All());
        EXPECT_TRUE(absurd == missing);
    }
}

TEST_F(ThemeLimits, TheGeneratedThemeWritesNoLimitLine) {
    WriteTheme();
    testsupport::DebugLines lines;
    DrawScene();
    EXPECT_EQ(lines.All(), std::vector<std::string>{});
}

}  // namespace
