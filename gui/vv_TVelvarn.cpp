/*
 * Turns raw mouse and keyboard input into per-frame tables, loads the theme and drives the
 * gadgets. Init stores the theme folder first because the theme readers build their paths from it,
 * then loads the fonts and runs the widget classes' reloads. Each frame Render polls both tables
 * before it walks the gadget list, so the gadgets of one walk see the same input. Update and the
 * query functions read those tables without polling, and so act on the input of the latest Render.
 */
#include "gui/vv_TVelvarn.h"

#include <algorithm>

#include "gui/vv_ThemeClasses.h"
#include "gui/vv_TIniReader.h"
#include "platform/Convert.h"
#include "platform/FileSystem.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Window.h"

std::string vv_TVelvarn::themePath;
std::array<int, 4> vv_TVelvarn::mouseState{};
std::array<int, 4> vv_TVelvarn::gMouseState{};
std::array<int, vv_TVelvarn::keyCount> vv_TVelvarn::keyState{};
std::vector<std::string> vv_TVelvarn::keyStack;
vv_GadgetPtr vv_TVelvarn::ActiveGadget;
vv_GadgetPtr vv_TVelvarn::OverGadget;
std::shared_ptr<platform::ImageFont> vv_TVelvarn::gadgetDefaultFont_Normal;
std::shared_ptr<platform::ImageFont> vv_TVelvarn::gadgetDefaultFont_Over;
std::shared_ptr<platform::ImageFont> vv_TVelvarn::gadgetDefaultFont_Active;
std::shared_ptr<platform::ImageFont> vv_TVelvarn::gadgetDefaultFont_Disabled;
int vv_TVelvarn::curGetKey = 0;
int vv_TVelvarn::currentTabIndex = 0;
int vv_TVelvarn::highestTab = 0;

void vv_TVelvarn::ResetState() {
    themePath.clear();
    mouseState.fill(0);
    gMouseState.fill(0);
    keyState.fill(0);
    keyStack.clear();
    ActiveGadget.reset();
    OverGadget.reset();
    gadgetDefaultFont_Normal.reset();
    gadgetDefaultFont_Over.reset();
    gadgetDefaultFont_Active.reset();
    gadgetDefaultFont_Disabled.reset();
    curGetKey = 0;
    currentTabIndex = 0;
    highestTab = 0;
}

std::string vv_TVelvarn::ThemeFile() { return themePath + "\\theme"; }

std::string vv_TVelvarn::ThemeImage(const std::string& file) { return themePath + "\\" + file; }

int vv_TVelvarn::ThemeInt(const std::string& section, const std::string& key) {
    return platform::TextToInt(vv_TIniReader::ReadValue(ThemeFile(), section, key));
}

int vv_TVelvarn::ThemePixels(const std::string& section, const std::string& key) {
    const int value = ThemeInt(section, key);
    // Both limits are inclusive: 65535 and -65535 pass, 65536 is logged and becomes 0.
    if (value >= -themePixelLimit && value <= themePixelLimit) return value;
    platform::DebugLog("vv_TVelvarn: theme value " + key + " = " + std::to_string(value) + " lies beyond " +
                       std::to_string(themePixelLimit) + " pixels either way; 0 is used");
    return 0;
}

std::array<int, 3> vv_TVelvarn::ThemeColour(const std::string& section, const std::string& prefix) {
    const int red = ThemeInt(section, prefix + "_R");
    const int green = ThemeInt(section, prefix + "_G");
    return {red, green, ThemeInt(section, prefix + "_B")};
}

void vv_TVelvarn::ThemeTextColours(const std::string& section, const std::string& prefix, std::array<int, 3>& normal,
                                   std::array<int, 3>& over, std::array<int, 3>& active, std::array<int, 3>& disabled) {
    normal = ThemeColour(section, prefix + "_TEXT_NORMAL_COLOR");
    over = ThemeColour(section, prefix + "_TEXT_OVER_COLOR");
    active = ThemeColour(section, prefix + "_TEXT_ACTIVE_COLOR");
    disabled = ThemeColour(section, prefix + "_TEXT_DISABLED_COLOR");
}

int vv_TVelvarn::ScreenWidth() { return platform::GraphicsWidth(); }
int vv_TVelvarn::ScreenHeight() { return platform::GraphicsHeight(); }

int vv_TVelvarn::Init(const std::string& path) {
    themePath = path;
    // Every value of a missing theme reads as 0, each with the reader's own lines; this one says why.
    if (platform::FileType(ThemeFile() + ".ini") != 1)
        platform::DebugLog("[gui] no theme file " + platform::ForwardSlashes(ThemeFile()) +
                           ".ini: gadgets are drawn unskinned, every theme value 0");
    // Stays in scope until Init returns, so it spans the font reads and the reloads of the widget
    // classes.
    const vv_TIniReader::Pass readThemeOnce;
    struct FontSlot {
        const char* style;
        std::shared_ptr<platform::ImageFont>* font;
    };
    const FontSlot slots[] = {{"NORMAL", &gadgetDefaultFont_Normal},
                              {"OVER", &gadgetDefaultFont_Over},
                              {"ACTIVE", &gadgetDefaultFont_Active},
                              {"DISABLED", &gadgetDefaultFont_Disabled}};
    for (const FontSlot& slot : slots) {
        const std::string key = std::string("TEXT_") + slot.style + "_FONT";
        const int size = ThemeInt("GEN", key + "_SIZE");
        const std::string fontPath = vv_TIniReader::ReadValue(ThemeFile(), "GEN", key);
        *slot.font = platform::LoadImageFont(fontPath, size, platform::FontSmooth);
    }
    for (const vv_ReloadSettingsFunction reload : vv_ThemeClassesInOrder()) reload();
    return 0;
}

// A button held over several polls runs through stateHit, stateHeld, stateReleased and stateUp.
// One let go before the poll after its hit goes from stateHit straight to stateUp, so no release
// is reported for it.
int vv_TVelvarn::UpdateGUIMouse() {
    for (int b = 1; b <= 3; ++b) {
        // stateHeld has to survive this line: the last branch needs it to tell a release from a
        // button that was already up.
        if (gMouseState[b] != stateHeld) gMouseState[b] = stateUp;
        mouseState[b] = -1;
        if (platform::MouseHit(b) != 0) mouseState[b] = 1;
        if (mouseState[b] == 1) gMouseState[b] = stateHit;
        // The test of mouseState keeps the frame of the press at stateHit even though the button
        // is down.
        if (platform::MouseDown(b) && mouseState[b] == -1) {
            gMouseState[b] = stateHeld;
        } else if (gMouseState[b] == stateHeld) {
            gMouseState[b] = stateReleased;
        }
    }
    return 0;
}

int vv_TVelvarn::UpdateGUIKeys() {
    keyStack.clear();
    for (int k = platform::FirstKeyCode; k <= platform::LastKeyCode; ++k) {
        // Needs the entry of the previous poll, so it comes before the hit test. A key that stays
        // down drops to stateUp for a moment and gets stateHeld back at the end of the pass.
        keyState[k] = keyState[k] == stateHeld && !platform::KeyDown(k) ? stateReleased : stateUp;
        if (platform::KeyHit(k) != 0) {
            keyState[k] = stateHit;
            if (!KeyInStack(k, keyStack)) keyStack.push_back(std::to_string(k));
        }
        if (platform::KeyDown(k) && keyState[k] == stateUp) keyState[k] = stateHeld;
    }
    curGetKey = platform::GetChar();
    return 0;
}

int vv_TVelvarn::Render() {
    UpdateGUIMouse();
    UpdateGUIKeys();
    // Sorted before the snapshot, so this walk already follows the new order.
    if (gMouseState[1] == stateHeld) vv_TGadget::SortList();
    // Callbacks create and free gadgets during the walk: it runs over a snapshot and skips the freed.
    const auto gadgets = vv_TGadget::list;
    for (const auto& g : gadgets) {
        if (g->IsFreed()) continue;
        if (g->visible && !g->tabHidden) g->Render();
        if (g->IsFreed()) continue;
        // Drawing and input have separate conditions: a hidden gadget that is not disabled still
        // gets Update, as can one with tabHidden set.
        if (g->visible == 1 || g->disabled == 0) {
            g->IsInChecked = 0;
            g->Update();
        }
    }
    return 0;
}

int vv_TVelvarn::Update() {
    // Has to run before the reset below, which drops the gadget it raises.
    if (OverGadget && mouseState[1] == 1) OverGadget->BringToTop();
    OverGadget.reset();
    if (IsKeyHit(tabKey)) {
        // With visible gadgets at tab indices 1 and 3, presses in turn give 1, 2, 3, 4: 1 and 3
        // activate their gadget, 2 finds none and stays, 4 passes highestTab and wraps to 0. The
        // increment comes before the search, so index 0 is not reached from a start at 0 or above.
        ++currentTabIndex;
        const auto gadgets = vv_TGadget::list;
        for (const auto& g : gadgets) {
            // A hit ends the scan early, but the gadget found has already raised highestTab to at
            // least its own index, so the wrap below follows a full scan without a match.
            if (g->tabIndex >= highestTab) highestTab = g->tabIndex;
            if (g->visible && g->tabIndex == currentTabIndex) {
                g->Activate();
                break;
            }
        }
        if (currentTabIndex > highestTab) currentTabIndex = 0;
    }
    return 0;
}

namespace {

// 0 equals none of the four states, so a code outside the table answers 0 in each query.
int TableEntry(const std::array<int, vv_TVelvarn::keyCount>& table, int key) {
    return key >= 0 && key < vv_TVelvarn::keyCount ? table[key] : 0;
}

int ButtonEntry(int button) { return button >= 0 && button <= 3 ? vv_TVelvarn::gMouseState[button] : 0; }

}  // namespace

int vv_TVelvarn::IsKeyHit(int key) { return TableEntry(keyState, key) == stateHit ? 1 : 0; }
int vv_TVelvarn::IsKeyDown(int key) { return TableEntry(keyState, key) == stateHeld ? 1 : 0; }
// Answers for the poll that sees the key come up after being held, not for the press.
int vv_TVelvarn::IsKeyPressed(int key) { return TableEntry(keyState, key) == stateReleased ? 1 : 0; }
int vv_TVelvarn::IsMouseHit(int button) { return ButtonEntry(button) == stateHit ? 1 : 0; }
int vv_TVelvarn::IsMouseDown(int button) { return ButtonEntry(button) == stateHeld ? 1 : 0; }
int vv_TVelvarn::IsMousePressed(int button) { return ButtonEntry(button) == stateReleased ? 1 : 0; }

int vv_TVelvarn::KeyInStack(int key, const std::vector<std::string>& stack) {
    return std::any_of(stack.begin(), stack.end(), [&](const std::string& entry) { return platform::TextToInt(entry) == key; })
               ? 1
               : 0;
}

int vv_TVelvarn::RemoveKeyFromStack(int key, std::vector<std::string>& stack) {
    // Removes the first match; a key that is not in the stack leaves it unchanged.
    auto it = std::find_if(stack.begin(), stack.end(), [&](const std::string& entry) { return platform::TextToInt(entry) == key; });
    if (it != stack.end()) stack.erase(it);
    return 0;
}

int vv_TVelvarn::UpdateAllLocalRects() {
    // A local rectangle changes no list.
    for (const auto& g : vv_TGadget::list) g->UpdateLocalRect();
    return 0;
}
