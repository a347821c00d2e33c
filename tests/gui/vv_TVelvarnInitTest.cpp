// Loading the theme's default fonts.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "gui/vv_TVelvarn.h"
#include "platform/DefaultFont.h"
#include "tests/gui/GuiTest.h"
#include "tests/support/TempAppFolder.h"

namespace {

// The temporary folder serves as the working directory, so the relative theme paths resolve inside
// it and each test starts without a theme file.
class ThemeFonts : public guitest::GuiTest {
  protected:
    testsupport::TempAppFolder folder;

    void SetUp() override {
        GuiTest::SetUp();
        std::filesystem::create_directories("theme/fonts");
        // The built-in font bytes are written out as a real file for the loader to open. The
        // temporary stream closes at the end of the statement, before Init reads the file.
        std::ofstream(folder.Path() / "theme/fonts/Face.ttf", std::ios::binary)
            .write(reinterpret_cast<const char*>(platform::defaultFontData), std::streamsize(platform::defaultFontDataSize));
    }
};

TEST_F(ThemeFonts, InitLoadsTheFourFontsAtTheirSizesAndNewGadgetsTakeTheNormalOne) {
    // The four sizes differ so that a font stored in the wrong slot would show, and the path of
    // the second font uses backslashes to check that those load as well.
    guitest::WriteThemeFile("theme", guitest::Lines({
                                         "[GEN]",
                                         "TEXT_NORMAL_FONT = theme/fonts/Face.ttf",
                                         "TEXT_NORMAL_FONT_SIZE = 14",
                                         "TEXT_OVER_FONT = theme\\fonts\\Face.ttf",
                                         "TEXT_OVER_FONT_SIZE = 16",
                                         "TEXT_ACTIVE_FONT = theme/fonts/Face.ttf",
                                         "TEXT_ACTIVE_FONT_SIZE = 18",
                                         "TEXT_DISABLED_FONT = theme/fonts/Face.ttf",
                                         "TEXT_DISABLED_FONT_SIZE = 20",
                                     }));
    EXPECT_EQ(vv_TVelvarn::Init("theme"), 0);
    EXPECT_EQ(vv_TVelvarn::themePath, "theme");
    ASSERT_TRUE(vv_TVelvarn::gadgetDefaultFont_Normal);
    ASSERT_TRUE(vv_TVelvarn::gadgetDefaultFont_Over);
    ASSERT_TRUE(vv_TVelvarn::gadgetDefaultFont_Active);
    ASSERT_TRUE(vv_TVelvarn::gadgetDefaultFont_Disabled);
    EXPECT_EQ(vv_TVelvarn::gadgetDefaultFont_Normal->PixelSize(), 14);
    EXPECT_EQ(vv_TVelvarn::gadgetDefaultFont_Over->PixelSize(), 16);
    EXPECT_EQ(vv_TVelvarn::gadgetDefaultFont_Active->PixelSize(), 18);
    EXPECT_EQ(vv_TVelvarn::gadgetDefaultFont_Disabled->PixelSize(), 20);
    EXPECT_EQ(vv_TVelvarn::gadgetDefaultFont_Normal->Style(), platform::FontSmooth);

    auto g = vv_TGadget::CreateBasic("g", 0, 0, 10, 10, nullptr);
    // Pointer equality: a gadget made after Init shares the manager's font object.
    EXPECT_EQ(g->font, vv_TVelvarn::gadgetDefaultFont_Normal);
}

TEST_F(ThemeFonts, WithoutAThemeEveryFontIsNoneAndGadgetsStillWork) {
    // A missing theme is no failure: Init still returns 0 and leaves the fonts null.
    EXPECT_EQ(vv_TVelvarn::Init("theme"), 0);
    EXPECT_FALSE(vv_TVelvarn::gadgetDefaultFont_Normal);
    EXPECT_FALSE(vv_TVelvarn::gadgetDefaultFont_Disabled);
    // One line saying the theme is missing, then eight keys, three lines each, then whatever the font
    // loader says of the path "0".
    ASSERT_GE(logs.size(), 25u);
    // Index 0 reports the missing theme. Indexes 1 to 3 belong to the first key and 4 to 6 to the
    // second, the last of each group naming the key, so the size is read before the font path.
    EXPECT_EQ(logs[0], "[gui] no theme file theme/theme.ini: gadgets are drawn unskinned, every theme value 0");
    EXPECT_EQ(logs[1], "INIREADER ERROR");
    EXPECT_EQ(logs[3], "IniReader :: Could not find value for 'TEXT_NORMAL_FONT_SIZE' in section '[GEN]'");
    EXPECT_EQ(logs[6], "IniReader :: Could not find value for 'TEXT_NORMAL_FONT' in section '[GEN]'");
    EXPECT_EQ(std::count(logs.begin(), logs.end(), logs[0]), 1);
    auto g = vv_TGadget::CreateBasic("g", 0, 0, 10, 10, nullptr);
    EXPECT_FALSE(g->font);
    Frames(2);
}

}  // namespace
