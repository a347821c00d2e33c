#pragma once

#include <vector>

// A widget class's ReloadSettings: reads its theme keys and loads its images into type-level state.
using vv_ReloadSettingsFunction = int (*)();

// The ReloadSettings of every widget class the toolkit has, in the fixed order Init calls them:
// window, button, picture box, tick box, radio box, group box, horizontal and vertical scroll bar,
// text box, list box, combo box, spinner, tab group, progress bar, label.
const std::vector<vv_ReloadSettingsFunction>& vv_ThemeClassesInOrder();

// Every widget class's theme state back to its start values: zeroed colours, no images.
void vv_ResetThemeClasses();
