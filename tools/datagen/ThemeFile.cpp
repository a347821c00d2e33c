/*
 * Builds the toolkit's theme settings as sections of string pairs and turns them into ini text.
 * The small helpers each expand one setting into its group of suffixed keys and append them to the
 * list they are given, so the order of the calls is the order in the file. ThemeSections collects
 * the lists, and ThemeFileText writes them out unchanged.
 */
#include "tools/datagen/ThemeFile.h"

namespace datagen {

namespace {

constexpr const char* themeFont = "fonts/gaming_korvix.ttf";

using Keys = std::vector<std::pair<std::string, std::string>>;

// One colour becomes three keys: "BUTTON_TEXT_NORMAL_COLOR" with 16, 61, 0 gives ..._COLOR_R=16,
// ..._COLOR_G=61 and ..._COLOR_B=0.
void Colour(Keys& keys, const std::string& key, int r, int g, int b) {
    keys.emplace_back(key + "_R", std::to_string(r));
    keys.emplace_back(key + "_G", std::to_string(g));
    keys.emplace_back(key + "_B", std::to_string(b));
}

void Placement(Keys& keys, const std::string& key, int alignment, int xoff, int yoff) {
    keys.emplace_back(key + "_AL", std::to_string(alignment));
    keys.emplace_back(key + "_XOFF", std::to_string(xoff));
    keys.emplace_back(key + "_YOFF", std::to_string(yoff));
}

// The order of these two lines matters: a text search for TEXT_OVER_FONT would also match the
// start of TEXT_OVER_FONT_SIZE if that came first.
void Font(Keys& keys, const std::string& key, int size) {
    keys.emplace_back(key + "_FONT", themeFont);
    keys.emplace_back(key + "_FONT_SIZE", std::to_string(size));
}

// Alignment values of the theme.
constexpr int alignRight = 0, alignCentre = 1, alignLeft = 2;

}  // namespace

std::vector<ThemeSection> ThemeSections() {
    std::vector<ThemeSection> sections;

    Keys gen;
    for (const char* state : {"NORMAL", "OVER", "ACTIVE", "DISABLED"}) Font(gen, std::string("TEXT_") + state, 12);
    sections.push_back({"GEN", gen});

    Keys windows;
    Font(windows, "WINDOW_CAPTIONTEXT", 13);
    Placement(windows, "WINDOW_CAPTIONTEXT", alignLeft, 4, 0);
    Colour(windows, "WINDOW_CAPTIONTEXT_NORMAL_COLOR", 170, 170, 150);
    Colour(windows, "WINDOW_CAPTIONTEXT_SELECTED_COLOR", 197, 146, 58);
    Placement(windows, "WINDOW_CAPTIONBUTTON_CLOSE", alignRight, -2, 0);
    Colour(windows, "WINDOW_CAPTIONBUTTON_CLOSE_COLOR", 255, 255, 255);
    Placement(windows, "WINDOW_CAPTIONBUTTON_MIN", alignRight, -20, 0);
    Colour(windows, "WINDOW_CAPTIONBUTTON_MIN_COLOR", 255, 255, 255);
    // Same alignment and offset as the MIN button, so both are placed on one spot.
    Placement(windows, "WINDOW_CAPTIONBUTTON_MAX", alignRight, -20, 0);
    Colour(windows, "WINDOW_CAPTIONBUTTON_MAX_COLOR", 255, 255, 255);
    windows.emplace_back("WINDOW_FRAME_W", "4");
    windows.emplace_back("WINDOW_FRAME_H", "4");
    sections.push_back({"WINDOWS", windows});

    Keys buttons;
    Placement(buttons, "BUTTON_TEXT", alignCentre, 0, 0);
    // Dark on the buttons' light faces.
    Colour(buttons, "BUTTON_TEXT_NORMAL_COLOR", 16, 61, 0);
    Colour(buttons, "BUTTON_TEXT_OVER_COLOR", 34, 92, 12);
    Colour(buttons, "BUTTON_TEXT_ACTIVE_COLOR", 8, 36, 0);
    Colour(buttons, "BUTTON_TEXT_DISABLED_COLOR", 60, 60, 54);
    sections.push_back({"BUTTONS", buttons});

    sections.push_back({"PICTUREBOX", {{"PICTUREBOX_FRAME_W", "4"}, {"PICTUREBOX_FRAME_H", "4"}}});

    // These widgets share one set of light text colours, in contrast to the dark ones of the
    // buttons. The widget name serves as both section name and key prefix, giving keys such as
    // TICKBOX_TEXT_OVER_COLOR_R.
    for (const char* widget : {"TICKBOX", "RADIOBOX", "LISTBOX", "GROUPBOX"}) {
        Keys keys;
        const std::string prefix = std::string(widget) + "_TEXT_";
        Colour(keys, prefix + "NORMAL_COLOR", 230, 230, 220);
        Colour(keys, prefix + "OVER_COLOR", 255, 235, 170);
        Colour(keys, prefix + "ACTIVE_COLOR", 255, 220, 140);
        Colour(keys, prefix + "DISABLED_COLOR", 175, 175, 165);
        sections.push_back({widget, keys});
    }
    return sections;
}

std::string ThemeFileText() {
    std::string text;
    for (const ThemeSection& section : ThemeSections()) {
        // A blank line goes between sections, so the first one, met while the text is still empty,
        // gets none.
        if (!text.empty()) text += "\n";
        text += "[" + section.name + "]\n";
        for (const auto& [key, value] : section.keys) text += key + "=" + value + "\n";
    }
    return text;
}

}  // namespace datagen
