#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "gui/vv_TGadget.h"
#include "gui/vv_TScrollbar.h"
#include "platform/Image.h"
#include "platform/Timer.h"

// Text entry, single-line or multi-line: edited from the keyboard while focused, caret placed by the
// mouse, drawn in the skinned frame with an optional mask and inline "#c" colour codes, a blinking caret
// and sideways scrolling. Line and column arguments that name no line do nothing (one debug line);
// columns are clamped to their line, and the caret to the text wherever it is used.
class vv_TTextbox : public vv_TGadget {
  public:
    std::vector<std::string> lines;
    std::string maskChar;
    int carX = 0, carY = 0;
    int carXOff = 0;
    int mouseChrY = 0;
    int multiLine = 0;
    int maxLines = 0;       // Create sets -1: no limit
    int maxLineLength = 0;  // 0: no limit
    int maxCharacters = -1;
    int characterCount = 0;  // characters typed in minus characters really removed
    int showCar = 0;
    std::array<float, 4> carColor{};
    std::unique_ptr<platform::Timer> carTimer;  // 1 Hz: the caret shows in odd seconds
    int autoSizeH = 0;
    int locked = 0;
    int drawEnd = 1;
    int drawBackframe = 1;
    std::shared_ptr<platform::Image> carImage;
    std::shared_ptr<platform::Image> background;
    int hasVScroll = 0;
    int voff = 0;
    std::shared_ptr<vv_TVScrollbar> vScrollbar;
    int textXOff = 0;
    int textYOff = 0;
    int processColors = 0;

    static std::shared_ptr<platform::Image> imageFrame;  // textbox.png, 3 x 6
    static int frame_W, frame_H;

    // A height of -1 follows the font.
    static std::shared_ptr<vv_TTextbox> Create(const std::string& text, int x, int y, int w, int h, int multiLine,
                                               vv_TGadget* parent);
    static int ReloadSettings();
    static void ResetTheme();

    virtual int SetMask(const std::string& mask) {
        maskChar = mask;
        return 0;
    }
    virtual std::string GetMask() { return maskChar; }
    virtual int SetCaretColor(float red, float green, float blue, float alpha) {
        carColor = {red, green, blue, alpha};
        return 0;
    }
    virtual int SetCaretImage(const std::shared_ptr<platform::Image>& image) {
        carImage = image;
        return 0;
    }
    virtual std::shared_ptr<platform::Image> GetCaretImage() { return carImage; }
    virtual int ToggleDrawBackframe(int flag) {
        drawBackframe = flag;
        return 0;
    }
    virtual int GetDrawBackframe() { return drawBackframe; }
    virtual int DoReturn(int column, int line);
    virtual int InsertText(const std::string& text, int column, int line);
    // Direction 0 deletes forward, 1 backward (joining the line to the one above at column 0).
    virtual int RemoveText(int column, int line, int direction);
    // "#n" starts a new line in a multi-line box and is dropped in a single-line one.
    virtual int AddText(const std::string& text, int line);
    virtual int SetText(const std::string& text);
    virtual std::string GetLineText(int line);
    virtual int SetLineText(int line, const std::string& text);
    virtual int UpdateMouseCharPos();
    virtual int SetMaxLines(int n) {
        maxLines = n;
        return 0;
    }
    virtual int GetMaxLines() { return maxLines; }
    virtual int SetMaxLineLength(int n) {
        maxLineLength = n;
        return 0;
    }
    virtual int GetMaxLineLength() { return maxLineLength; }
    virtual int SetMaxCharacters(int n) {
        maxCharacters = n;
        return 0;
    }
    virtual int GetMaxCharacters() { return maxCharacters; }
    virtual int Lock() {
        locked = 1;
        return 0;
    }
    virtual int Unlock() {
        locked = 0;
        return 0;
    }
    virtual int SetBackgroundImage(const std::shared_ptr<platform::Image>& image) {
        background = image;
        return 0;
    }
    virtual std::shared_ptr<platform::Image> GetBackgroundImage() { return background; }

    int Render() override;
    int Update() override;

  private:
    bool HasLine(int line, const char* operation) const;
    int LineLength(int line) const { return int(lines[std::size_t(line)].size()); }
    void ClampCaret();
    // The font's line height, measured with the box's font selected.
    int LineHeight() const;
    // frame_W plus one space of the box's font (the font must be selected).
    int Inset() const;
    void ScrollToCaret(int inset);
    void EditFromKeyboard();
    void DrawCaret(double originX, int lineHeight);
};

std::shared_ptr<vv_TTextbox> vv_CreateTextbox(const std::string& text, int x, int y, int w, int h, int multiLine,
                                              vv_TGadget* parent);
