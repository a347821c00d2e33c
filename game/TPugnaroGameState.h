#pragma once

#include <memory>
#include <string>

#include "framework/TGameState.h"

class TPugnaro;
class vv_TGadget;

// The base of the game's states: the game object in its own class, and the callbacks that every menu
// entry uses (see MenuEntry.h). The toolkit runs the callbacks while it delivers input in the 2D phase,
// so a switch they ask for happens at the end of that same frame.
class TPugnaroGameState : public TGameState {
  public:
    // TGame::game as the boxing game's object; none when the game object is of another class.
    virtual std::shared_ptr<TPugnaro> GetGame();

    // The pointer came over an entry: its text turns dark green and the hover sound starts again from
    // its beginning (on the sound's own channel, so sweeping over entries never layers it).
    static int EnterMenuOption(vv_TGadget* gadget, int x, int y);
    // The pointer left an entry: its text turns gold again.
    static int OutMenuOption(vv_TGadget* gadget, int x, int y);
    // The current state goes back to the state it was entered from; any button.
    static int BackMenuOptionClicked(vv_TGadget* gadget, int button);
    // The current state switches to no state, which ends the main loop; any button.
    static int ExitMenuOptionClicked(vv_TGadget* gadget, int button);

    // The current state, if any, asks for a switch to the key at the end of the frame; returns 0, as the
    // entries' actions do.
    static int SwitchCurrentStateTo(const std::string& key);
};
