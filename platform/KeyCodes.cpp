/*
 * Translates SDL scancodes into virtual-key codes through a table built on the first lookup, and
 * folds the codes of left and right modifiers into one neutral code. The table lists irregular
 * keys one by one and fills regular runs with loops. Both functions answer 0 when they have no
 * match.
 */
#include "platform/KeyCodes.h"

#include <SDL2/SDL_scancode.h>

#include <unordered_map>

namespace platform {

namespace {

std::unordered_map<int, int> MakeTable() {
    // Two scancodes may share a code: Return and keypad Enter both give 13, so callers cannot tell
    // them apart.
    std::unordered_map<int, int> table = {
        {SDL_SCANCODE_BACKSPACE, 8},      {SDL_SCANCODE_TAB, 9},
        {SDL_SCANCODE_RETURN, 13},        {SDL_SCANCODE_KP_ENTER, 13},
        {SDL_SCANCODE_PAUSE, 19},         {SDL_SCANCODE_CAPSLOCK, 20},
        {SDL_SCANCODE_ESCAPE, 27},        {SDL_SCANCODE_SPACE, 32},
        {SDL_SCANCODE_PAGEUP, 33},        {SDL_SCANCODE_PAGEDOWN, 34},
        {SDL_SCANCODE_END, 35},           {SDL_SCANCODE_HOME, 36},
        {SDL_SCANCODE_LEFT, 37},          {SDL_SCANCODE_UP, 38},
        {SDL_SCANCODE_RIGHT, 39},         {SDL_SCANCODE_DOWN, 40},
        {SDL_SCANCODE_PRINTSCREEN, 44},   {SDL_SCANCODE_INSERT, 45},
        {SDL_SCANCODE_DELETE, 46},        {SDL_SCANCODE_LGUI, 91},
        {SDL_SCANCODE_RGUI, 92},          {SDL_SCANCODE_APPLICATION, 93},
        {SDL_SCANCODE_KP_MULTIPLY, 106},  {SDL_SCANCODE_KP_PLUS, 107},
        {SDL_SCANCODE_KP_COMMA, 108},     {SDL_SCANCODE_KP_MINUS, 109},
        {SDL_SCANCODE_KP_PERIOD, 110},    {SDL_SCANCODE_KP_DIVIDE, 111},
        {SDL_SCANCODE_NUMLOCKCLEAR, 144}, {SDL_SCANCODE_SCROLLLOCK, 145},
        {SDL_SCANCODE_LSHIFT, 160},       {SDL_SCANCODE_RSHIFT, 161},
        {SDL_SCANCODE_LCTRL, 162},        {SDL_SCANCODE_RCTRL, 163},
        {SDL_SCANCODE_LALT, 164},         {SDL_SCANCODE_RALT, 165},
        {SDL_SCANCODE_SEMICOLON, 186},    {SDL_SCANCODE_EQUALS, 187},
        {SDL_SCANCODE_COMMA, 188},        {SDL_SCANCODE_MINUS, 189},
        {SDL_SCANCODE_PERIOD, 190},       {SDL_SCANCODE_SLASH, 191},
        {SDL_SCANCODE_GRAVE, 192},        {SDL_SCANCODE_LEFTBRACKET, 219},
        {SDL_SCANCODE_BACKSLASH, 220},    {SDL_SCANCODE_RIGHTBRACKET, 221},
        {SDL_SCANCODE_APOSTROPHE, 222},   {SDL_SCANCODE_NONUSBACKSLASH, 226},
    };
    // SDL orders its letters, digits 1-9 then 0, keypad 1-9 then 0 and F1-F12 in runs of their own.
    for (int i = 0; i < 26; ++i) table[SDL_SCANCODE_A + i] = 65 + i;
    // The virtual-key codes put 0 before 1, unlike SDL, so 0 is set on its own. The 9 key is
    // SDL_SCANCODE_1 + 8 and gives 57.
    for (int i = 0; i < 9; ++i) table[SDL_SCANCODE_1 + i] = 49 + i;
    table[SDL_SCANCODE_0] = 48;
    // Keypad 1 gives 97 and keypad 9 gives 105, with 96 left for keypad 0.
    for (int i = 0; i < 9; ++i) table[SDL_SCANCODE_KP_1 + i] = 97 + i;
    table[SDL_SCANCODE_KP_0] = 96;
    // F1 gives 112 and F12 gives 123; higher function keys have no entry and read 0.
    for (int i = 0; i < 12; ++i) table[SDL_SCANCODE_F1 + i] = 112 + i;
    return table;
}

}  // namespace

int VirtualKeyFromScancode(int scancode) {
    // Initialised once, even with several threads calling, and only read afterwards.
    static const std::unordered_map<int, int> table = MakeTable();
    auto found = table.find(scancode);
    return found == table.end() ? 0 : found->second;
}

int ModifierGroup(int virtualKey) {
    if (virtualKey < 160 || virtualKey > 165) return 0;
    // Integer division joins each pair: 162 and 163 give 16 + 1 = 17, and 165 gives 16 + 5 / 2 =
    // 18.
    return 16 + (virtualKey - 160) / 2;
}

}  // namespace platform
