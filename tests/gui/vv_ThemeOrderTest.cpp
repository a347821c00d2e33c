// The order in which Init reads the theme: the fonts, then the fifteen widget classes, keys then images.
#include <gtest/gtest.h>

#include "gui/vv_TVelvarn.h"
#include "tests/gui/GuiTest.h"
#include "tests/support/TempAppFolder.h"

namespace {

// Runs Init on an empty theme folder, so that its lookups fail and leave lines in logs. The names
// cut from those lines, in the order written, are compared with a list put together by the helpers
// below.
class ThemeOrder : public guitest::GuiTest {
  protected:
    testsupport::TempAppFolder folder;
};

// Joins the parts as they are, so the underscore must come from one of them: "WINDOW_" with
// "FRAME_W", or "WINDOW_CAPTIONBUTTON_CLOSE" with "_AL".
std::vector<std::string> Keys(const std::string& prefix, std::initializer_list<const char*> names) {
    std::vector<std::string> keys;
    for (const char* n : names) keys.push_back(prefix + n);
    return keys;
}

// Gives twelve keys, state by state: for BUTTON first BUTTON_TEXT_NORMAL_COLOR_R, then _G and _B,
// then the same three for OVER.
std::vector<std::string> TextColourKeys(const std::string& prefix) {
    std::vector<std::string> keys;
    for (const char* state : {"NORMAL", "OVER", "ACTIVE", "DISABLED"}) {
        for (const char* c : {"R", "G", "B"}) keys.push_back(prefix + "_TEXT_" + state + "_COLOR_" + c);
    }
    return keys;
}

void Append(std::vector<std::string>& to, const std::vector<std::string>& more) { to.insert(to.end(), more.begin(), more.end()); }

TEST_F(ThemeOrder, AnEmptyThemeFolderLogsEveryKeyAndImageInTheFixedOrder) {
    std::filesystem::create_directory("theme");
    vv_TVelvarn::Init("theme");
    std::vector<std::string> seen;
    const std::string keyLine = "IniReader :: Could not find value for '";
    for (const std::string& line : logs) {
        if (line.rfind(keyLine, 0) == 0) {
            // The prefix ends with the opening quote, so the key is what lies between its end and
            // the next quote.
            seen.push_back(line.substr(keyLine.size(), line.find('\'', keyLine.size()) - keyLine.size()));
        } else if (line.rfind("Pixmap: cannot read ", 0) == 0) {
            // Keeps the file name alone: theme\button.png becomes button.png. The 4 below takes in
            // the length of ".png".
            const std::size_t from = line.find('\\') + 1;
            seen.push_back(line.substr(from, line.find(".png") + 4 - from));
        }
    }
    std::vector<std::string> expected = Keys("TEXT_", {"NORMAL_FONT_SIZE", "NORMAL_FONT", "OVER_FONT_SIZE", "OVER_FONT",
                                                      "ACTIVE_FONT_SIZE", "ACTIVE_FONT", "DISABLED_FONT_SIZE",
                                                      "DISABLED_FONT"});
    Append(expected, Keys("WINDOW_", {"CAPTIONTEXT_FONT_SIZE", "CAPTIONTEXT_FONT", "CAPTIONTEXT_AL", "CAPTIONTEXT_XOFF",
                                      "CAPTIONTEXT_YOFF"}));
    for (const char* colour : {"CAPTIONTEXT_NORMAL_COLOR", "CAPTIONTEXT_SELECTED_COLOR"}) {
        Append(expected, Keys(std::string("WINDOW_") + colour, {"_R", "_G", "_B"}));
    }
    for (const char* button : {"CLOSE", "MIN", "MAX"}) {
        Append(expected, Keys(std::string("WINDOW_CAPTIONBUTTON_") + button, {"_AL", "_XOFF", "_YOFF", "_COLOR_R",
                                                                              "_COLOR_G", "_COLOR_B"}));
    }
    Append(expected, {"WINDOW_FRAME_W", "WINDOW_FRAME_H", "window_frame.png", "window_captionbuttons.png"});
    Append(expected, {"BUTTON_TEXT_AL", "BUTTON_TEXT_XOFF", "BUTTON_TEXT_YOFF"});
    Append(expected, TextColourKeys("BUTTON"));
    Append(expected, {"button.png", "PICTUREBOX_FRAME_W", "PICTUREBOX_FRAME_H", "picturebox.png"});
    Append(expected, TextColourKeys("TICKBOX"));
    expected.push_back("tickbox.png");
    Append(expected, TextColourKeys("RADIOBOX"));
    expected.push_back("radiobox.png");
    Append(expected, TextColourKeys("GROUPBOX"));
    expected.push_back("groupbox.png");
    // Only images are expected here; no key may be logged between picture names.
    Append(expected, {"hscrollbar_buttons.png", "hscrollbar_bar.png", "vscrollbar_buttons.png", "vscrollbar_bar.png",
                      "textbox.png"});
    Append(expected, TextColourKeys("LISTBOX"));
    // The closing textbox.png is the second one in the list. Repeats are kept on both sides, so it
    // has to be listed twice.
    Append(expected, {"listbox.png", "listbox_bar.png", "combobox.png", "spinner.png", "tabgroup_tab.png",
                      "tabgroup_frame.png", "tabgroup_buttons.png", "progressbar_back.png", "progressbar_front.png",
                      "textbox.png"});
    // Compares whole sequences: a missing, extra, repeated or swapped name fails, so a change to
    // what Init reads needs the same change in this list.
    EXPECT_EQ(seen, expected);
}

}  // namespace
