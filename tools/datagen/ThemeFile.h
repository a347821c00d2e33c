#pragma once

#include <string>
#include <utility>
#include <vector>

namespace datagen {

// One section of theme.ini with its keys and values in file order.
struct ThemeSection {
    std::string name;
    std::vector<std::pair<std::string, std::string>> keys;
};

// Every key the toolkit reads, with its value. Each font key stands before its _SIZE twin, because
// the toolkit finds keys by plain text search from the section header on.
std::vector<ThemeSection> ThemeSections();
// The text of theme.ini: headers and KEY=VALUE lines, LF line ends, no comments.
std::string ThemeFileText();

}  // namespace datagen
