#pragma once

#include <memory>
#include <string>

#include "gui/vv_TGadget.h"
#include "platform/Image.h"

// One line of text aligned in a rectangle, optionally sized to its text, framed, outlined or bevelled:
// the game's menu entries. The text is the gadget's name.
class vv_TLabel : public vv_TGadget {
  public:
    int al = 0;          // TEXT_AL_RIGHT, TEXT_AL_CENTER or TEXT_AL_LEFT; others draw no text
    int autoSize = 0;    // the size follows the text every frame
    int bevel = 0;       // a light copy left and a dark copy right, under the text
    int outline = 0;     // a black outline outlinewidth pixels thick
    int outlinewidth = 0;
    int drawFrame = 0;   // the skinned frame behind the text

    // textbox.png as two frame sets: enabled, disabled.
    static std::shared_ptr<platform::Image> imageFrame;

    // A label at (x, y) of the parent's client area (the screen without one); a width or height of -1
    // sizes it to the text.
    static std::shared_ptr<vv_TLabel> Create(const std::string& text, int x, int y, int w, int h, int al,
                                             vv_TGadget* parent);
    static int ReloadSettings();
    static void ResetTheme();

    int Render() override;
    int Update() override;
    virtual int SetAl(int alignment) {
        al = alignment;
        return 0;
    }
    virtual int GetAl() { return al; }
    virtual int SetText(const std::string& text) {
        name = text;
        return 0;
    }
    virtual std::string GetText() { return name; }
    virtual int ToggleAutoSize(int flag) {
        autoSize = flag;
        return 0;
    }

  private:
    // One drawing of the text at the offset from its place.
    void DrawTextAt(int dx, int dy);
};

std::shared_ptr<vv_TLabel> vv_CreateLabel(const std::string& text, int x, int y, int w, int h, int al,
                                          vv_TGadget* parent);
