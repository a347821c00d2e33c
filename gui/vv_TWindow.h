#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "gui/vv_TGadget.h"
#include "platform/Image.h"
#include "platform/ImageFont.h"

// A movable window: a skinned frame with a caption strip (text, close button, optional
// minimise/restore button), dragged by its caption, minimised to the strip, closed by its button.
class vv_TWindow : public vv_TGadget {
  public:
    static constexpr int FLAGS_MINIMIZEBOX = 1;
    static constexpr int FLAGS_KEEPINPARENT = 2;
    static constexpr int STATE_CAPTIONBUTTON_NORMAL = 0;
    static constexpr int STATE_CAPTIONBUTTON_OVER = 1;
    static constexpr int STATE_CAPTIONBUTTON_DOWN = 2;
    static constexpr int STATE_CAPTIONBUTTON_DISABLED = 3;
    static constexpr int STATE_CAPTIONBUTTON_PRESSED = 4;
    // Caption buttons, as indexes of captionButtonFrame and captionButtonState.
    static constexpr int closeButton = 0, minimiseButton = 1;
    // Drag states.
    static constexpr int dragIdle = 0, dragMoving = 1, dragGrabbed = 2;

    std::function<int(vv_TWindow*)> OnClose;  // before the window is freed
    std::array<int, 2> captionButtonFrame{0, 2};  // image rows: close; minimise (2) or restore (1)
    std::array<int, 2> captionButtonState{};
    int overCaption = 0;
    int fullHeight = 0;
    int locked = 0;
    int flags = 0;

    static std::shared_ptr<platform::ImageFont> captionText_Font;
    static int captionText_Al, captionText_XOff, captionText_YOff;
    static std::array<int, 3> captionText_Normal_Color, captionText_Selected_Color;
    static int captionButton_Close_Al, captionButton_Close_XOff, captionButton_Close_YOff;
    static std::array<int, 3> captionButton_Close_Color;
    static int captionButton_Min_Al, captionButton_Min_XOff, captionButton_Min_YOff;
    static std::array<int, 3> captionButton_Min_Color;
    static int captionButton_Max_Al, captionButton_Max_XOff, captionButton_Max_YOff;
    static std::array<int, 3> captionButton_Max_Color;
    static int frame_W, frame_H;
    static std::shared_ptr<platform::Image> image_Frame;           // 3 x 9: unfocused set, focused set
    static std::shared_ptr<platform::Image> image_CaptionButtons;  // 4 x 3: close, restore, minimise rows
    // One drag at a time, shared by all windows.
    static int dragGrabX, dragGrabY, dragState;

    static std::shared_ptr<vv_TWindow> Create(const std::string& caption, int x, int y, int w, int h,
                                              vv_TGadget* parent, int flags);
    static int ReloadSettings();
    static void ResetTheme();

    int Render() override;
    int Update() override;
    virtual int RenderCaption();
    virtual int RenderBody();
    virtual std::string GetCaptionText() { return name; }
    virtual int SetCaptionText(const std::string& text) {
        name = text;
        return 0;
    }
    virtual int Lock() {
        locked = 1;
        return 0;
    }
    virtual int Unlock() {
        locked = 0;
        return 0;
    }

    // Where a caption button lies; none for an alignment outside 0-2 (that button does not exist).
    std::optional<vv_TRect> CaptionButtonRect(int button) const;

  private:
    void UpdateCaptionButton(int button, int mx, int my);
    void KeepInside();
};

std::shared_ptr<vv_TWindow> vv_CreateWindow(const std::string& caption, int x, int y, int w, int h,
                                            vv_TGadget* parent, int flags);
