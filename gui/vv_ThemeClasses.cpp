#include "gui/vv_ThemeClasses.h"

#include "gui/vv_TLabel.h"
#include "gui/vv_TScrollbar.h"

// Each widget class takes its slot here as it is built; the order is fixed.
const std::vector<vv_ReloadSettingsFunction>& vv_ThemeClassesInOrder() {
    static const std::vector<vv_ReloadSettingsFunction> order = {
        &vv_THScrollbar::ReloadSettings,
        &vv_TVScrollbar::ReloadSettings,
        &vv_TLabel::ReloadSettings,
    };
    return order;
}

void vv_ResetThemeClasses() {
    vv_THScrollbar::ResetTheme();
    vv_TVScrollbar::ResetTheme();
    vv_TLabel::ResetTheme();
}
