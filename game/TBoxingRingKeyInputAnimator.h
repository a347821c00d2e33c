#pragma once

#include <array>

#include "framework/TGameStateAnimator.h"
#include "game/RingKeys.h"

// The ring's keys, every frame: Esc leaves for the title menu at the end of the frame; F1 to F7 choose
// a view (several in one frame: the last of F1 to F7 stays). Then the current view is stored as the
// first view of the next match and the settings file is written; the file's own save writes nothing
// while its text is unchanged.
class TBoxingRingKeyInputAnimator : public TGameStateAnimator {
  public:
    static constexpr int escapeKey = 27;

    struct ViewKey {
        int code;
        const char* view;
    };
    // F1 to F7 in the order they are tested.
    static constexpr std::array<ViewKey, 7> viewKeys{{{112, orthoViewKey},
                                                      {113, overheadViewKey},
                                                      {114, overheadAngledViewKey},
                                                      {115, whiteCornerViewKey},
                                                      {116, blackCornerViewKey},
                                                      {117, whiteBoxerViewKey},
                                                      {118, blackBoxerViewKey}}};

    // Always 0.
    int OnAnimate(TGameState* state, int ms) override;

  private:
    // [views] default set to the current view's key, then the whole file written.
    static void StoreCurrentView(TGameState& state);
};
