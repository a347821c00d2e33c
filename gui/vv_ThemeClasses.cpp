/*
 * Keeps two parallel lists of the same fifteen widget classes, one handing out their static reload
 * functions for the caller to run and the other calling their reset functions directly, so a new
 * widget class has to be added to both.
 */
#include "gui/vv_ThemeClasses.h"

#include "gui/vv_TButton.h"
#include "gui/vv_TCombobox.h"
#include "gui/vv_TGroupBox.h"
#include "gui/vv_TLabel.h"
#include "gui/vv_TListbox.h"
#include "gui/vv_TPictureBox.h"
#include "gui/vv_TProgressbar.h"
#include "gui/vv_TScrollbar.h"
#include "gui/vv_TSpinner.h"
#include "gui/vv_TTabgroup.h"
#include "gui/vv_TTextbox.h"
#include "gui/vv_TTickbox.h"
#include "gui/vv_TWindow.h"

// The fixed order of the fifteen widget classes.
const std::vector<vv_ReloadSettingsFunction>& vv_ThemeClassesInOrder() {
    // Built on the first call and kept until the program ends, so callers may hold the returned
    // reference. Plain function pointers suffice because each entry is a static member that needs
    // no widget.
    static const std::vector<vv_ReloadSettingsFunction> order = {
        &vv_TWindow::ReloadSettings,     &vv_TButton::ReloadSettings,     &vv_TPictureBox::ReloadSettings,
        &vv_TTickbox::ReloadSettings,    &vv_TRadiobox::ReloadSettings,   &vv_TGroupBox::ReloadSettings,
        &vv_THScrollbar::ReloadSettings, &vv_TVScrollbar::ReloadSettings, &vv_TTextbox::ReloadSettings,
        &vv_TListbox::ReloadSettings,    &vv_TCombobox::ReloadSettings,   &vv_TSpinner::ReloadSettings,
        &vv_TTabgroup::ReloadSettings,   &vv_TProgressbar::ReloadSettings, &vv_TLabel::ReloadSettings,
    };
    // Returned as const, so no caller can change the order for the others.
    return order;
}

void vv_ResetThemeClasses() {
    vv_TWindow::ResetTheme();
    vv_TButton::ResetTheme();
    vv_TPictureBox::ResetTheme();
    vv_TTickbox::ResetTheme();
    vv_TRadiobox::ResetTheme();
    vv_TGroupBox::ResetTheme();
    vv_THScrollbar::ResetTheme();
    vv_TVScrollbar::ResetTheme();
    vv_TTextbox::ResetTheme();
    vv_TListbox::ResetTheme();
    vv_TCombobox::ResetTheme();
    vv_TSpinner::ResetTheme();
    vv_TTabgroup::ResetTheme();
    vv_TProgressbar::ResetTheme();
    vv_TLabel::ResetTheme();
}
