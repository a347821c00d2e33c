#pragma once

#include <cstdint>
#include <memory>

#include "game/TPugnaroGameState.h"

// The start-up state "init": reads settings.ini into the game object (Reset), and in its first update
// after each Reset opens the graphics mode the settings ask for, sets the green clear colour and makes
// the shared sounds and fonts. frameDelay ms after it was entered it hands over to the state it came
// from, or to the splash when it came from none. It draws nothing of its own.
class TPugnaroGameInit : public TPugnaroGameState {
  public:
    // A [video] resolution without a second part asks for this height, which no mode has.
    static constexpr std::int32_t noHeight = 0;
    static constexpr int fullScreenMode = 1;
    static constexpr int windowMode = 2;

    std::int32_t width = 800;        // asked for by the settings
    std::int32_t height = 600;       // asked for by the settings
    std::int32_t frameDelay = 500;   // ms from entering to handing over
    std::int32_t start = 0;          // the clock when the state was last entered
    std::int32_t initCalled = 0;     // 1 once graphics and resources are set up after the last Reset

    // Reads the settings (Reset).
    TPugnaroGameInit();

    int OnSetGameState(std::shared_ptr<TGameState> previous) override;
    // The hand-over test first, then the set-up when it is due.
    int OnUpdate() override;
    // Makes the settings object anew from settings.ini and takes the width and height asked for; the
    // next update opens graphics and makes the resources again.
    virtual int Reset();
    // As Reset, but keeps the settings in memory instead of reading the file: for new settings that
    // could not be saved, so that they still take effect.
    int ResetKeepingSettings();
    // Draws nothing; none of the framework's hooks.
    virtual int OnRender();

  private:
    // width and height from the settings' [video] resolution.
    void TakeResolution();
    void SetUpGraphicsAndResources();
};
