#pragma once

#include <memory>

#include "game/TPugnaroGameState.h"

class vv_TLabel;

// The state "Options": the screen resolution among the four sizes the game runs at, and full screen on
// or off. Each click changes the settings in memory at once; APPLY saves them and goes through the
// start-up state, which opens the new mode and comes back here; BACK returns to the title menu and
// keeps the choices in memory for the next save.
class TOptionsScreen : public TPugnaroGameState {
  public:
    static constexpr int entryHeight = 40;
    static constexpr const char* fullScreenShown = "ON";
    static constexpr const char* windowShown = "OFF";

    std::shared_ptr<vv_TLabel> cancel_button;  // "BACK"
    std::shared_ptr<vv_TLabel> save_button;    // "APPLY"
    std::shared_ptr<vv_TLabel> fs_toggle;      // fullScreenShown or windowShown
    std::shared_ptr<vv_TLabel> res_toggle;     // the resolution, such as "800x600"

    // Makes the entries anew, the values showing the settings in memory.
    int OnSetGameState(std::shared_ptr<TGameState> previous) override;
    int OnUpdate() override;
    // The title and the two headings above their values.
    int OnRender2D() override;
    // Frees the entries.
    int OnLeaveGameState(std::shared_ptr<TGameState> next) override;

    // Saves the settings and has the start-up state open the mode they ask for; when the file does not
    // end up holding them, the settings in memory are used all the same, and the debug channel says so.
    static int SaveClick(vv_TGadget* gadget, int button);
    // "OFF" becomes "ON" (full screen), anything else "OFF" (a window).
    static int ToggleFullscreenClick(vv_TGadget* gadget, int button);
    // The next size of the cycle 640x480, 800x600, 1024x768, 1280x1024; a size outside it becomes 800x600.
    static int ToggleResolutionClick(vv_TGadget* gadget, int button);
};
