#pragma once

#include <string>

class TTarnIni;

// Every section and key of settings.ini that the game reads or writes, with the value a missing or
// empty entry reads as. Key codes are virtual-key numbers as text.
namespace gamesettings {

struct Key {
    const char* section;
    const char* name;
    const char* defaultValue;
};

inline constexpr const char* videoSection = "video";
inline constexpr const char* viewsSection = "views";
inline constexpr const char* whiteSection = "white";
inline constexpr const char* blackSection = "black";

// Width and height joined by "x" ("1024x768"); read by the start-up state and the options screen.
inline constexpr Key resolution{videoSection, "resolution", "800x600"};
// Full screen exactly when the value is fullscreenOn; anything else is a window.
inline constexpr Key fullscreen{videoSection, "fullscreen", "false"};
inline constexpr const char* fullscreenOn = "true";
inline constexpr const char* fullscreenOff = "false";
// The key of the ring's first current view; written back by the ring while a match runs.
inline constexpr Key defaultView{viewsSection, "default", "ortho_view"};

// One boxer's controls: four moves and the punch as key codes, and a joystick port.
struct BoxerControls {
    Key up, down, left, right, punch, joystick;
};

// The white boxer: the arrow keys, Enter, joystick 0.
inline constexpr BoxerControls white{{whiteSection, "KB_UP", "38"},    {whiteSection, "KB_DOWN", "40"},
                                     {whiteSection, "KB_LEFT", "37"},  {whiteSection, "KB_RIGHT", "39"},
                                     {whiteSection, "KB_PUNCH", "13"}, {whiteSection, "JOYSTICK", "0"}};
// The black boxer: W, S, A, D, Tab, joystick 1.
inline constexpr BoxerControls black{{blackSection, "KB_UP", "87"},   {blackSection, "KB_DOWN", "83"},
                                     {blackSection, "KB_LEFT", "65"}, {blackSection, "KB_RIGHT", "68"},
                                     {blackSection, "KB_PUNCH", "9"}, {blackSection, "JOYSTICK", "1"}};

// The value of the key, or its default (which is not written back). A missing section is added empty.
std::string Read(TTarnIni& settings, const Key& key);
// Stores the value in memory; the next save writes it.
void Write(TTarnIni& settings, const Key& key, const std::string& value);

}  // namespace gamesettings
