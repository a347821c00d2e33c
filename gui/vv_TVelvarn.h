#pragma once

// The toolkit's manager: per-frame key and mouse tables (the whole program's keyboard source), the walk
// that draws every gadget and delivers its input, the Tab focus cycle, the theme's fonts and the focus.
// Never instantiated; all of it is type-level.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gui/vv_TGadget.h"
#include "platform/Image.h"
#include "platform/ImageFont.h"

class vv_TVelvarn {
  public:
    static constexpr int TEXT_AL_RIGHT = 0;
    static constexpr int TEXT_AL_CENTER = 1;
    static constexpr int TEXT_AL_LEFT = 2;
    static constexpr int WINDOWSTATE_MAXIMZED = 0;
    static constexpr int WINDOWSTATE_MINIMIZED = 1;
    static constexpr int BUTTONSTYLE_NORMAL = 0;
    static constexpr int BUTTONSTYLE_POPUP = 1;
    static constexpr int BUTTONSTYLE_TOGGLE = 2;

    // Table states of keys and buttons.
    static constexpr int stateHit = 1;
    static constexpr int stateHeld = 2;
    static constexpr int stateReleased = 3;
    static constexpr int stateUp = -1;

    // The largest theme offset or border either way, in pixels: beyond it no screen shows a picture.
    static constexpr int themePixelLimit = 65535;

    static constexpr int keyCount = 227;  // codes 0-226; 1-226 are polled
    static constexpr int tabKey = 9;

    // Loads the theme of folder `path`: the four default fonts, then every widget class's settings.
    static int Init(const std::string& path);
    // Polls input into the tables, then draws every gadget and delivers its input, in list order.
    static int Render();
    // Raises the gadget clicked this frame, forgets the gadget under the mouse, moves the focus on Tab.
    static int Update();
    static int UpdateGUIKeys();
    static int UpdateGUIMouse();

    // Key queries (codes 1-226) and button queries (1-3); anything else answers 0.
    static int IsKeyHit(int key);
    static int IsKeyDown(int key);
    static int IsKeyPressed(int key);
    static int IsMouseHit(int button);
    static int IsMouseDown(int button);
    static int IsMousePressed(int button);

    static int KeyInStack(int key, const std::vector<std::string>& stack);
    static int RemoveKeyFromStack(int key, std::vector<std::string>& stack);
    static int UpdateAllLocalRects();

    // Skin drawing helpers (vv_TVelvarnSkin.cpp).
    static int DrawFrameRect(int x, int y, int w, int h, const std::shared_ptr<platform::Image>& image, int frameSet,
                             int drawTop, int drawRight);
    static int DrawImageBar(const std::shared_ptr<platform::Image>& image, int x, int y, int w, int h,
                            int firstFrame, int direction);
    static int DrawAlText(const std::string& text, int x, int y, int w, int h, int alignment, int xoff, int yoff);
    static int DrawAlImage(const std::shared_ptr<platform::Image>& image, int frame, int x, int y, int w, int h,
                           int alignment, int xoff, int yoff);
    // The offsets of a text outline `width` pixels thick, in drawing order: for each dx (dx, 0), then for
    // each dy (dx, dy) and (0, dy). Labels and buttons outline their texts so.
    static void ForEachOutlineOffset(int width, const std::function<void(int dx, int dy)>& draw);
    // The rectangle of an item of that size placed in the box; none for an alignment outside 0-2.
    static std::optional<vv_TRect> GetAlRect(int x, int y, int w, int h, int itemWidth, int itemHeight,
                                               int alignment, int xoff, int yoff);

    static std::string themePath;
    static std::array<int, 4> mouseState;   // 1 went down since the previous poll, else -1
    static std::array<int, 4> gMouseState;  // stateHit, stateHeld, stateReleased or stateUp
    static std::array<int, keyCount> keyState;
    static std::vector<std::string> keyStack;  // codes hit this frame, ascending, as decimal texts
    static vv_GadgetPtr ActiveGadget;
    static vv_GadgetPtr OverGadget;
    static std::shared_ptr<platform::ImageFont> gadgetDefaultFont_Normal;
    static std::shared_ptr<platform::ImageFont> gadgetDefaultFont_Over;
    static std::shared_ptr<platform::ImageFont> gadgetDefaultFont_Active;
    static std::shared_ptr<platform::ImageFont> gadgetDefaultFont_Disabled;
    static int curGetKey;
    static int currentTabIndex;
    static int highestTab;

    // The theme file name every reader passes: the theme folder followed by "\theme".
    static std::string ThemeFile();
    // A theme image path: the theme folder, "\" and the file name.
    static std::string ThemeImage(const std::string& file);
    // A theme key read as an integer.
    static int ThemeInt(const std::string& section, const std::string& key);
    // A theme key that places or sizes something, in pixels. A value beyond themePixelLimit either
    // way reads as 0, as a missing key does, with one debug line naming the key.
    static int ThemePixels(const std::string& section, const std::string& key);
    // The three keys <prefix>_R, _G and _B read as a colour.
    static std::array<int, 3> ThemeColour(const std::string& section, const std::string& prefix);
    // Reads the twelve text colour keys <prefix>_TEXT_{NORMAL,OVER,ACTIVE,DISABLED}_COLOR_{R,G,B}.
    static void ThemeTextColours(const std::string& section, const std::string& prefix, std::array<int, 3>& normal,
                                 std::array<int, 3>& over, std::array<int, 3>& active, std::array<int, 3>& disabled);
    // The screen's size (0 without graphics).
    static int ScreenWidth();
    static int ScreenHeight();

    // The manager's state back to its start values (the module reset).
    static void ResetState();
};

// The toolkit's module initialisation; a second call does nothing.
void vv_InitModule();
// Puts every piece of the toolkit's type-level state back to its start values: for tests.
void vv_ResetModule();
