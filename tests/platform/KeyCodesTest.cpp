/*
 * Checks the translation from SDL scancodes to virtual-key numbers, and from the sided modifier
 * keys to their common code. A table of expected pairs covers chosen keys, and a sweep over the
 * whole scancode range makes sure no result falls outside the key table of the input code. Zero
 * stands for no key or no group throughout.
 */
#include "platform/KeyCodes.h"

#include <SDL2/SDL_keyboard.h>
#include <gtest/gtest.h>

namespace {

// One expected pair. Two scancodes may share a number, as Return and the keypad's Enter both give
// 13, so the mapping cannot be turned round.
struct KeyRow {
    SDL_Scancode scancode;
    int virtualKey;
};

// The virtual-key numbers, written out by hand.
const KeyRow keyRows[] = {
    {SDL_SCANCODE_BACKSPACE, 8},
    {SDL_SCANCODE_TAB, 9},
    {SDL_SCANCODE_RETURN, 13},
    {SDL_SCANCODE_KP_ENTER, 13},
    {SDL_SCANCODE_LSHIFT, 160},
    {SDL_SCANCODE_RSHIFT, 161},
    {SDL_SCANCODE_LCTRL, 162},
    {SDL_SCANCODE_RCTRL, 163},
    {SDL_SCANCODE_LALT, 164},
    {SDL_SCANCODE_RALT, 165},
    {SDL_SCANCODE_ESCAPE, 27},
    {SDL_SCANCODE_SPACE, 32},
    {SDL_SCANCODE_PAGEUP, 33},
    {SDL_SCANCODE_PAGEDOWN, 34},
    {SDL_SCANCODE_END, 35},
    {SDL_SCANCODE_HOME, 36},
    {SDL_SCANCODE_LEFT, 37},
    {SDL_SCANCODE_UP, 38},
    {SDL_SCANCODE_RIGHT, 39},
    {SDL_SCANCODE_DOWN, 40},
    {SDL_SCANCODE_INSERT, 45},
    {SDL_SCANCODE_DELETE, 46},
    {SDL_SCANCODE_0, 48},
    {SDL_SCANCODE_1, 49},
    {SDL_SCANCODE_5, 53},
    {SDL_SCANCODE_9, 57},
    {SDL_SCANCODE_A, 65},
    {SDL_SCANCODE_D, 68},
    {SDL_SCANCODE_S, 83},
    {SDL_SCANCODE_W, 87},
    {SDL_SCANCODE_Z, 90},
    {SDL_SCANCODE_KP_0, 96},
    {SDL_SCANCODE_KP_1, 97},
    {SDL_SCANCODE_KP_9, 105},
    {SDL_SCANCODE_KP_MULTIPLY, 106},
    {SDL_SCANCODE_KP_PLUS, 107},
    {SDL_SCANCODE_KP_MINUS, 109},
    {SDL_SCANCODE_KP_PERIOD, 110},
    {SDL_SCANCODE_KP_DIVIDE, 111},
    {SDL_SCANCODE_F1, 112},
    {SDL_SCANCODE_F7, 118},
    {SDL_SCANCODE_F12, 123},
    {SDL_SCANCODE_SEMICOLON, 186},
    {SDL_SCANCODE_EQUALS, 187},
    {SDL_SCANCODE_COMMA, 188},
    {SDL_SCANCODE_MINUS, 189},
    {SDL_SCANCODE_PERIOD, 190},
    {SDL_SCANCODE_SLASH, 191},
    {SDL_SCANCODE_GRAVE, 192},
    {SDL_SCANCODE_LEFTBRACKET, 219},
    {SDL_SCANCODE_BACKSLASH, 220},
    {SDL_SCANCODE_RIGHTBRACKET, 221},
    {SDL_SCANCODE_APOSTROPHE, 222},
    {SDL_SCANCODE_UNKNOWN, 0},
    {SDL_SCANCODE_F13, 0},
    {SDL_SCANCODE_MUTE, 0},
};

// The scancode's name is printed on failure, since the two numbers alone do not tell which row
// broke.
TEST(KeyCodes, ScancodesMapToVirtualKeys) {
    for (const auto& row : keyRows)
        EXPECT_EQ(platform::VirtualKeyFromScancode(row.scancode), row.virtualKey)
            << SDL_GetScancodeName(row.scancode);
}

TEST(KeyCodes, EveryMappedCodeLiesInTheKeyTable) {
    // The sweep also reaches scancodes the table leaves out. The limit of 226 is the last code the
    // input state accepts; a higher one would be dropped there without notice.
    for (int scancode = 0; scancode < SDL_NUM_SCANCODES; ++scancode) {
        int key = platform::VirtualKeyFromScancode(scancode);
        EXPECT_TRUE(key == 0 || (key >= 1 && key <= 226)) << scancode;
    }
    EXPECT_EQ(platform::VirtualKeyFromScancode(-1), 0);
    // SDL_NUM_SCANCODES is one past the last scancode, so this and -1 test both ends of the range
    // check.
    EXPECT_EQ(platform::VirtualKeyFromScancode(SDL_NUM_SCANCODES), 0);
}

TEST(KeyCodes, SidedModifiersBelongToTheirGroup) {
    EXPECT_EQ(platform::ModifierGroup(160), 16);
    EXPECT_EQ(platform::ModifierGroup(161), 16);
    EXPECT_EQ(platform::ModifierGroup(162), 17);
    EXPECT_EQ(platform::ModifierGroup(163), 17);
    EXPECT_EQ(platform::ModifierGroup(164), 18);
    EXPECT_EQ(platform::ModifierGroup(165), 18);
    // The codes just below and just above the six sided modifiers belong to no group.
    EXPECT_EQ(platform::ModifierGroup(159), 0);
    EXPECT_EQ(platform::ModifierGroup(166), 0);
    EXPECT_EQ(platform::ModifierGroup(65), 0);
}

}  // namespace
