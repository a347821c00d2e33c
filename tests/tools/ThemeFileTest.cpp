/*
 * Checks the generated theme file in two ways: through a lookup rebuilt here from the search
 * rules, and through the toolkit's own reader. Both are compared with the same list from
 * ExpectedKeys, so a difference between them shows up as a failure in one test only. Further tests
 * check the file's layout, meaning the key count, unique names and section order, and the last two
 * pin down the rebuilt lookup on small texts made in memory.
 */
#include "gui/vv_TIniReader.h"
#include "tests/support/TempAppFolder.h"
#include "tests/tools/DataFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <string>
#include <vector>

namespace toolstest {
namespace {

// The toolkit's theme lookup: the file as lines each ended by NUL, a case-insensitive plain search
// for the section header, then for the key from one character past the header, then the first "="
// after the key's first character, the value up to the next NUL, trimmed; "0" when anything fails.
std::string ThemeLines(const std::string& raw) {
    std::string text, line;
    // The loop runs one step past the end and feeds in a line break there, so a last line without
    // one is still closed. When the file does end in a line break, the pending line is empty and
    // nothing is added: "[GEN]\nA=7" and "[GEN]\nA=7\n" give the same text.
    for (size_t i = 0; i <= raw.size(); ++i) {
        const char c = i < raw.size() ? raw[i] : '\n';
        if (c == '\n' || c == '\0') {
            if (i < raw.size() || !line.empty()) text += line + '\0';
            line.clear();
        } else if (c != '\r') {
            line += c;
        }
    }
    return text;
}

// Changes ASCII letters only, one byte for one byte, so an offset found in the upper-case copy is
// also valid in the original text.
std::string Upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

std::string Trim(const std::string& s) {
    // The unsigned cast matters: without it, bytes of 128 and above could be negative and be cut
    // off as blanks.
    size_t a = 0, b = s.size();
    while (a < b && static_cast<unsigned char>(s[a]) <= 32) ++a;
    while (b > a && static_cast<unsigned char>(s[b - 1]) <= 32) --b;
    return s.substr(a, b - a);
}

// Searches run on the upper-case copy, but the value is cut from the original text so that its
// case survives. Nothing stops the key search at the next header, so a key absent from its section
// can be found in a later one. For "[GEN]", NUL, "A= 7 ", NUL the header is at 0, the key search
// starts at 6, "=" is at 7 and the NUL at 11, and " 7 " trims to "7".
std::string ReadThemeValue(const std::string& rawFile, const std::string& section, const std::string& key) {
    const std::string text = ThemeLines(rawFile), upper = Upper(text);
    const std::string header = "[" + Upper(Trim(section)) + "]", wanted = Upper(Trim(key));
    const size_t at = upper.find(header);
    if (at == std::string::npos) return "0";
    const size_t keyAt = upper.find(wanted, at + header.size() + 1);
    if (keyAt == std::string::npos) return "0";
    const size_t equals = upper.find('=', keyAt + 1);
    if (equals == std::string::npos) return "0";
    const size_t end = upper.find('\0', equals);
    if (end == std::string::npos) return "0";
    const std::string value = Trim(text.substr(equals + 1, end - equals - 1));
    return value.empty() ? "0" : value;
}

std::string ReadText(const std::string& path) {
    // Binary mode keeps the carriage returns for the callers to deal with. A file that cannot be
    // opened gives an empty string, not an error, hence the check for empty text in the first
    // test.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The value is kept as text and compared as text, so "04" in the theme would not match "4".
struct Key {
    std::string section, key, value;
};

void Triple(std::vector<Key>& keys, const std::string& section, const std::string& key, int r, int g, int b) {
    keys.push_back({section, key + "_R", std::to_string(r)});
    keys.push_back({section, key + "_G", std::to_string(g)});
    keys.push_back({section, key + "_B", std::to_string(b)});
}

void Place(std::vector<Key>& keys, const std::string& section, const std::string& key, int al, int x, int y) {
    keys.push_back({section, key + "_AL", std::to_string(al)});
    keys.push_back({section, key + "_XOFF", std::to_string(x)});
    keys.push_back({section, key + "_YOFF", std::to_string(y)});
}

// Every key the widgets read, with the value the game's look needs.
std::vector<Key> ExpectedKeys() {
    const std::string font = "fonts/gaming_korvix.ttf";
    std::vector<Key> k;
    for (const char* state : {"NORMAL", "OVER", "ACTIVE", "DISABLED"}) {
        k.push_back({"GEN", std::string("TEXT_") + state + "_FONT_SIZE", "12"});
        k.push_back({"GEN", std::string("TEXT_") + state + "_FONT", font});
    }
    const std::string w = "WINDOWS";
    k.push_back({w, "WINDOW_CAPTIONTEXT_FONT_SIZE", "13"});
    k.push_back({w, "WINDOW_CAPTIONTEXT_FONT", font});
    Place(k, w, "WINDOW_CAPTIONTEXT", 2, 4, 0);
    Triple(k, w, "WINDOW_CAPTIONTEXT_NORMAL_COLOR", 170, 170, 150);
    Triple(k, w, "WINDOW_CAPTIONTEXT_SELECTED_COLOR", 197, 146, 58);
    Place(k, w, "WINDOW_CAPTIONBUTTON_CLOSE", 0, -2, 0);
    Triple(k, w, "WINDOW_CAPTIONBUTTON_CLOSE_COLOR", 255, 255, 255);
    Place(k, w, "WINDOW_CAPTIONBUTTON_MIN", 0, -20, 0);
    Triple(k, w, "WINDOW_CAPTIONBUTTON_MIN_COLOR", 255, 255, 255);
    Place(k, w, "WINDOW_CAPTIONBUTTON_MAX", 0, -20, 0);
    Triple(k, w, "WINDOW_CAPTIONBUTTON_MAX_COLOR", 255, 255, 255);
    k.push_back({w, "WINDOW_FRAME_W", "4"});
    k.push_back({w, "WINDOW_FRAME_H", "4"});
    Place(k, "BUTTONS", "BUTTON_TEXT", 1, 0, 0);
    Triple(k, "BUTTONS", "BUTTON_TEXT_NORMAL_COLOR", 16, 61, 0);
    Triple(k, "BUTTONS", "BUTTON_TEXT_OVER_COLOR", 34, 92, 12);
    Triple(k, "BUTTONS", "BUTTON_TEXT_ACTIVE_COLOR", 8, 36, 0);
    Triple(k, "BUTTONS", "BUTTON_TEXT_DISABLED_COLOR", 60, 60, 54);
    k.push_back({"PICTUREBOX", "PICTUREBOX_FRAME_W", "4"});
    k.push_back({"PICTUREBOX", "PICTUREBOX_FRAME_H", "4"});
    // These four sections differ only in the prefix of their key names, which repeats the section
    // name, so key names stay unique across sections.
    for (const std::string s : {"TICKBOX", "RADIOBOX", "LISTBOX", "GROUPBOX"}) {
        Triple(k, s, s + "_TEXT_NORMAL_COLOR", 230, 230, 220);
        Triple(k, s, s + "_TEXT_OVER_COLOR", 255, 235, 170);
        Triple(k, s, s + "_TEXT_ACTIVE_COLOR", 255, 220, 140);
        Triple(k, s, s + "_TEXT_DISABLED_COLOR", 175, 175, 165);
    }
    return k;
}

TEST(ThemeFile, EveryKeyTheWidgetsReadIsFoundWithItsIntendedValue) {
    const std::string file = ReadText(AppFile("theme/theme.ini"));
    ASSERT_FALSE(file.empty());
    const std::vector<Key> keys = ExpectedKeys();
    // The sum is 8 for GEN, 31 for WINDOWS, 15 for BUTTONS, 2 for PICTUREBOX and 12 for each of
    // the four last sections. A key added to the list must also raise this number and the one in
    // HoldsEachKeyOnceAndNothingElse.
    ASSERT_EQ(keys.size(), 104u);
    for (const Key& k : keys) EXPECT_EQ(ReadThemeValue(file, k.section, k.key), k.value) << k.section << " " << k.key;
}

// The toolkit's own reader, from an application folder holding the generated theme, as the game runs.
TEST(ThemeFile, TheToolkitsReaderFindsEveryKeyWithItsIntendedValue) {
    testsupport::TempAppFolder app;
    app.LinkFolder(std::string(PUGNARO_APP_DIR) + "/theme");
    for (const Key& k : ExpectedKeys()) EXPECT_EQ(vv_TIniReader::ReadValue("theme\\theme", k.section, k.key), k.value) << k.key;
}

TEST(ThemeFile, HoldsEachKeyOnceAndNothingElse) {
    const std::string file = ReadText(AppFile("theme/theme.ini"));
    std::vector<std::string> lines;
    size_t lineCount = 0;
    for (size_t at = 0; at < file.size();) {
        const size_t end = file.find('\n', at);
        const std::string line = file.substr(at, end - at);
        at = end == std::string::npos ? file.size() : end + 1;
        // Every line other than an empty one or a header counts as a key, so a comment line in the
        // theme would fail here or raise the count.
        if (line.empty() || line.front() == '[') continue;
        ++lineCount;
        ASSERT_EQ(std::count(line.begin(), line.end(), '='), 1) << line;
        lines.push_back(line.substr(0, line.find('=')));
    }
    EXPECT_EQ(lineCount, 104u);
    // Sorting puts equal names side by side, where adjacent_find sees them. The section is not
    // part of the name, so the same key in two sections also counts as a duplicate.
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(std::adjacent_find(lines.begin(), lines.end()), lines.end());
}

TEST(ThemeFile, SectionsComeInTheOrderTheWidgetsReadThem) {
    const std::string file = ReadText(AppFile("theme/theme.ini"));
    size_t last = 0;
    for (const char* s : {"[GEN]", "[WINDOWS]", "[BUTTONS]", "[PICTUREBOX]", "[TICKBOX]", "[RADIOBOX]", "[LISTBOX]", "[GROUPBOX]"}) {
        // Each search starts at the beginning of the file, so comparing the offsets is what proves
        // the order.
        const size_t at = file.find(s);
        ASSERT_NE(at, std::string::npos) << s;
        EXPECT_GE(at, last) << s;
        last = at;
    }
}

// The search rules catch a font key written after its size key: the font lookup then finds the size.
TEST(ThemeLookup, FontKeyAfterItsSizeKeyTakesTheSizeAsThePath) {
    // TEXT_NORMAL_FONT matches the start of TEXT_NORMAL_FONT_SIZE, and the next "=" belongs to the
    // size line, which gives "12".
    const std::string wrong = "[GEN]\nTEXT_NORMAL_FONT_SIZE=12\nTEXT_NORMAL_FONT=fonts/a.ttf\n";
    EXPECT_EQ(ReadThemeValue(wrong, "GEN", "TEXT_NORMAL_FONT"), "12");
    const std::string right = "[GEN]\nTEXT_NORMAL_FONT=fonts/a.ttf\nTEXT_NORMAL_FONT_SIZE=12\n";
    EXPECT_EQ(ReadThemeValue(right, "GEN", "TEXT_NORMAL_FONT"), "fonts/a.ttf");
    EXPECT_EQ(ReadThemeValue(right, "gen", "text_normal_font_size"), "12");
}

TEST(ThemeLookup, MissingKeysAndEmptyValuesGiveZero) {
    const std::string file = "[GEN]\r\nA= 7 \r\nB=\r\n";
    EXPECT_EQ(ReadThemeValue(file, "GEN", "A"), "7");
    EXPECT_EQ(ReadThemeValue(file, "GEN", "B"), "0");
    EXPECT_EQ(ReadThemeValue(file, "GEN", "C"), "0");
    EXPECT_EQ(ReadThemeValue(file, "WINDOWS", "A"), "0");
}

}  // namespace
}  // namespace toolstest
