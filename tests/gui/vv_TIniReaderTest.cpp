/*
 * Writes small theme files into a temporary folder and reads them back through vv_TIniReader,
 * directly or through vv_TVelvarn::ThemeInt. The reader searches plain text: it finds the section
 * header, then the key after it, then the next "=", and these tests pin down the odd results that
 * follow from that. A failed lookup gives "0" and three log lines, so the tests check the logs as
 * well as the values. Outside a Pass the file is read anew, which lets a test rewrite the theme
 * between two reads.
 */
#include "gui/vv_TIniReader.h"

#include <gtest/gtest.h>

#include <fstream>

#include "gui/vv_TVelvarn.h"
#include "platform/FileSystem.h"
#include "tests/gui/GuiTest.h"
#include "tests/support/TempAppFolder.h"

namespace {

using guitest::Lines;

class ThemeReader : public guitest::GuiTest {
  protected:
    testsupport::TempAppFolder folder;

    // The name goes in without its extension; the reader adds ".ini" and accepts the backslash.
    std::string Read(const std::string& section, const std::string& key) {
        return vv_TIniReader::ReadValue("theme\\theme", section, key);
    }
};

TEST_F(ThemeReader, FindsValuesThroughThePlainTextRules) {
    guitest::WriteThemeFile("theme", Lines({
                                         "[gen]",
                                         "text_normal_font_size = 14",
                                         "Text_Normal_Font = Fonts/Mixed.TTF",
                                         "[WINDOWS]",
                                         "WINDOW_FRAME_W   =   5   ",
                                         "WINDOW_FRAME_H",
                                         "OTHER = 9",
                                         "CAPTION = a=b = c",
                                         "[BUTTONS]",
                                         "BUTTON_TEXT_AL = 2",
                                     }) +
                                         "LAST=7");
    struct Row {
        const char* section;
        const char* key;
        const char* value;
    };
    const Row rows[] = {
        {"GEN", "TEXT_NORMAL_FONT_SIZE", "14"},
        // The font key stands after its size key: the plain search meets the size line first.
        {"GEN", "TEXT_NORMAL_FONT", "14"},
        {" gen ", "text_normal_font_size", "14"},
        {"WINDOWS", "WINDOW_FRAME_W", "5"},
        // A key line without "=" takes the value of the next line that has one.
        {"WINDOWS", "WINDOW_FRAME_H", "9"},
        // "=" inside a value: taken whole from the first "=".
        {"WINDOWS", "CAPTION", "a=b = c"},
        // A key found only in a later section.
        {"GEN", "BUTTON_TEXT_AL", "2"},
        // The last line has no line end.
        {"BUTTONS", "LAST", "7"},
    };
    // Section and key match in any letter case and the section may have spaces around it, while
    // spaces around the value are dropped.
    for (const Row& row : rows) EXPECT_EQ(Read(row.section, row.key), row.value) << row.section << " " << row.key;
    EXPECT_TRUE(logs.empty());

    // With the font line first, both keys find their own line: the longer size key does not occur
    // in the font line. The value keeps its letter case.
    guitest::WriteThemeFile("theme", Lines({"[GEN]", "TEXT_NORMAL_FONT = Fonts/Mixed.TTF", "TEXT_NORMAL_FONT_SIZE = 14"}));
    EXPECT_EQ(Read("gen", "text_normal_font"), "Fonts/Mixed.TTF");
    EXPECT_EQ(Read("GEN", "TEXT_NORMAL_FONT_SIZE"), "14");
}

TEST_F(ThemeReader, AMissingValueGivesZeroAndThreeDebugLines) {
    guitest::WriteThemeFile("theme", Lines({"[GEN]", "EMPTY =   ", "[WINDOWS]", "WINDOW_FRAME_W = 3"}));
    const std::string path = platform::CurrentDir() + "/theme\\theme.ini";
    // The log shows the path with the separator as it was passed in, and the section and key in
    // capitals however they were asked for.
    const std::vector<std::string> expected = {"INIREADER ERROR", "File: " + path,
                                               "IniReader :: Could not find value for 'EMPTY' in section '[GEN]'"};
    EXPECT_EQ(Read("gen", "empty"), "0");
    EXPECT_EQ(logs, expected);
    logs.clear();
    // The key does exist under [WINDOWS], but without the asked header the search never starts.
    EXPECT_EQ(Read("Buttons", "window_frame_w"), "0");
    ASSERT_EQ(logs.size(), 3u);
    EXPECT_EQ(logs[2], "IniReader :: Could not find value for 'WINDOW_FRAME_W' in section '[BUTTONS]'");
    logs.clear();
    EXPECT_EQ(Read("WINDOWS", "NOWHERE"), "0");
    EXPECT_EQ(logs.size(), 3u);
}

TEST_F(ThemeReader, NoThemeFileGivesZeroForEveryKey) {
    EXPECT_EQ(Read("GEN", "TEXT_NORMAL_FONT_SIZE"), "0");
    EXPECT_EQ(logs.size(), 3u);
    EXPECT_EQ(vv_TIniReader::FileString("theme/theme.ini"), "");
}

TEST_F(ThemeReader, TheHeaderIsTakenAtItsFirstOccurrence) {
    // The header's text inside the NOTE value already counts as the start of the section, so the
    // search goes on from there and meets the line with 1 before the real section's 2.
    guitest::WriteThemeFile("theme", Lines({"[GEN]", "NOTE = see [WINDOWS]", "WINDOW_FRAME_W = 1", "[WINDOWS]",
                                            "WINDOW_FRAME_W = 2"}));
    EXPECT_EQ(Read("WINDOWS", "WINDOW_FRAME_W"), "1");
}

TEST_F(ThemeReader, FileStringEndsEveryLineWithOneNul) {
    // The length is given because the text holds a NUL, which would otherwise end it. CR LF
    // becomes one NUL, the NUL inside the second line stays, the empty line gets its own, and the
    // last line gains one although it has no line end: 12 bytes in, 12 out.
    std::ofstream("lines.txt", std::ios::binary) << std::string("a\r\nb\0c\n\nlast", 12);
    EXPECT_EQ(vv_TIniReader::FileString("lines.txt"), std::string("a\0b\0c\0\0last\0", 12));
}

TEST_F(ThemeReader, ManagerReadsTheFileOfItsThemeFolder) {
    guitest::WriteThemeFile("skins/blue", Lines({"[BUTTONS]", "BUTTON_TEXT_XOFF = -3"}));
    // Either separator in themePath leads to the same file, and the minus sign survives the
    // conversion to int.
    vv_TVelvarn::themePath = "skins\\blue";
    EXPECT_EQ(vv_TVelvarn::ThemeInt("BUTTONS", "BUTTON_TEXT_XOFF"), -3);
    vv_TVelvarn::themePath = "skins/blue";
    EXPECT_EQ(vv_TVelvarn::ThemeInt("BUTTONS", "BUTTON_TEXT_XOFF"), -3);
}

// Within a pass the first reading of a file serves every call; outside one each call reads the file.
TEST_F(ThemeReader, AFileIsReadOnceWithinAPassAndAgainAfterIt) {
    guitest::WriteThemeFile("theme", Lines({"[GEN]", "TEXT_NORMAL_FONT_SIZE = 12"}));
    {
        // The pass lasts as long as this object. It needs a name: an unnamed temporary would end
        // with its own statement, before the reads below.
        const vv_TIniReader::Pass pass;
        EXPECT_EQ(Read("GEN", "TEXT_NORMAL_FONT_SIZE"), "12");
        guitest::WriteThemeFile("theme", Lines({"[GEN]", "TEXT_NORMAL_FONT_SIZE = 14"}));
        EXPECT_EQ(Read("GEN", "TEXT_NORMAL_FONT_SIZE"), "12");
    }
    EXPECT_EQ(Read("GEN", "TEXT_NORMAL_FONT_SIZE"), "14");
    guitest::WriteThemeFile("theme", Lines({"[GEN]", "TEXT_NORMAL_FONT_SIZE = 9"}));
    EXPECT_EQ(Read("GEN", "TEXT_NORMAL_FONT_SIZE"), "9");
}

}  // namespace
