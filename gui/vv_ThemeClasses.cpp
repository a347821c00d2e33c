#include "gui/vv_ThemeClasses.h"

// Each widget class takes its slot here as it is built; the order is fixed.
const std::vector<vv_ReloadSettingsFunction>& vv_ThemeClassesInOrder() {
    static const std::vector<vv_ReloadSettingsFunction> order = {};
    return order;
}

void vv_ResetThemeClasses() {}
