#include "gui/vv_ThemeClasses.h"

#include "gui/vv_TButton.h"
#include "gui/vv_TLabel.h"
#include "gui/vv_TListbox.h"
#include "gui/vv_TPictureBox.h"
#include "gui/vv_TScrollbar.h"
#include "gui/vv_TTickbox.h"
#include "gui/vv_TWindow.h"

// Each widget class takes its slot here as it is built; the order is fixed.
const std::vector<vv_ReloadSettingsFunction>& vv_ThemeClassesInOrder() {
    static const std::vector<vv_ReloadSettingsFunction> order = {
        &vv_TWindow::ReloadSettings,
        &vv_TButton::ReloadSettings,
        &vv_TPictureBox::ReloadSettings,
        &vv_TTickbox::ReloadSettings,
        &vv_TRadiobox::ReloadSettings,
        // group box
        &vv_THScrollbar::ReloadSettings,
        &vv_TVScrollbar::ReloadSettings,
        // text box
        &vv_TListbox::ReloadSettings,
        // combo box, spinner, tab group, progress bar
        &vv_TLabel::ReloadSettings,
    };
    return order;
}

void vv_ResetThemeClasses() {
    vv_TWindow::ResetTheme();
    vv_TButton::ResetTheme();
    vv_TPictureBox::ResetTheme();
    vv_TTickbox::ResetTheme();
    vv_TRadiobox::ResetTheme();
    vv_THScrollbar::ResetTheme();
    vv_TVScrollbar::ResetTheme();
    vv_TListbox::ResetTheme();
    vv_TLabel::ResetTheme();
}
