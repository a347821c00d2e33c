// The toolkit's module state in one place: every type-level piece is reset from here.
#include "gui/vv_TGadget.h"
#include "gui/vv_TState.h"
#include "gui/vv_TVelvarn.h"
#include "gui/vv_ThemeClasses.h"

namespace {
bool moduleReady = false;
}

void vv_ResetModule() {
    // Gadgets go first: their destructors may still look at the manager's state.
    vv_TGadget::ResetState();
    vv_TVelvarn::ResetState();
    vv_ResetThemeClasses();
    vv_TState::list.clear();
    moduleReady = true;
}

void vv_InitModule() {
    if (!moduleReady) vv_ResetModule();
}
