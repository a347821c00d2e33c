#pragma once

#include <array>
#include <memory>

#include "gui/vv_TGadget.h"
#include "platform/Image.h"

// What the horizontal and the vertical scroll bar share: a step button at either end and a thumb on
// the track between them whose position gives a value from 0 to the maximum. One pixel of travel is one
// unit of value while the thumb is longer than three tiles of the bar image. With no travel at all the
// value is NaN; owners test for it.
class vv_TScrollbar : public vv_TGadget {
  public:
    std::array<int, 3> ButtonState{};  // first button, second button, thumb: 0 normal, 1 hovered, 2 held
    int scrollW = 0;                   // track length
    float scrollbarX = 0;              // thumb position on the track
    float scrollbarW = 0;              // thumb length
    int drag = 0;
    int sbm = 0;  // grab distance: mouse coordinate minus thumb position when the drag began
    float maxValue = 0;
    float value = 0;
    float valueStep = 0;  // pixels one step-button click moves the thumb

    // Stores the value only: the next Update works it out from the thumb again.
    virtual int SetValue(float newValue) {
        value = newValue;
        return 0;
    }
    virtual float GetValue() { return value; }
    // The thumb length follows at the next Update.
    virtual int SetMaxValue(float maximum) {
        maxValue = maximum;
        return 0;
    }
    virtual float GetMaxValue() { return maxValue; }

    // What the boxes that own a bar share. Whether the value can become an integer (NaN cannot).
    bool ValueFitsAnInt() const;
    // A value no integer holds becomes 0, with the maximum 0: owners do this before they scroll by it.
    void ResetUnusableValue();
    // Enabled while there is something to scroll (a maximum other than 0), else disabled.
    void EnableWhenScrollable();

    int Render() override;
    int Update() override;

  protected:
    struct Skin {
        const std::shared_ptr<platform::Image>& buttons;
        const std::shared_ptr<platform::Image>& bar;
    };
    explicit vv_TScrollbar(bool vertical) : vertical_(vertical) {}
    virtual Skin Images() const = 0;
    virtual bool DrawsTrack() const { return true; }
    // The set-up shared by both Creates: the gadget, thumb, maximum and step, then into the list.
    static void Setup(vv_TScrollbar* bar, int x, int y, int length, int maximum, vv_TGadget* parent);

  private:
    bool vertical_;
};

class vv_THScrollbar : public vv_TScrollbar {
  public:
    int barBar = 1;  // 0: only the buttons are drawn (the thumb still works)

    static std::shared_ptr<platform::Image> imageButtons;  // 4 x 2: left button row, right button row
    static std::shared_ptr<platform::Image> imageBar;      // 14 x 1: track, thumbs, disabled track and thumb

    vv_THScrollbar() : vv_TScrollbar(false) {}
    static int ReloadSettings();
    static void ResetTheme();
    static std::shared_ptr<vv_THScrollbar> Create(int x, int y, int length, int maximum, vv_TGadget* parent);

  protected:
    Skin Images() const override { return {imageButtons, imageBar}; }
    bool DrawsTrack() const override { return barBar != 0; }
};

class vv_TVScrollbar : public vv_TScrollbar {
  public:
    static std::shared_ptr<platform::Image> imageButtons;  // 4 x 2: upper button row, lower button row
    static std::shared_ptr<platform::Image> imageBar;      // 1 x 14

    vv_TVScrollbar() : vv_TScrollbar(true) {}
    static int ReloadSettings();
    static void ResetTheme();
    static std::shared_ptr<vv_TVScrollbar> Create(int x, int y, int length, int maximum, vv_TGadget* parent);
    // The bar of a scrolling box: its child and peer at its right edge, as tall as it, one pixel a step.
    static std::shared_ptr<vv_TVScrollbar> CreateFor(vv_TGadget* owner);
    // Back at the owner's right edge and as tall as it, after the owner moved or changed size.
    void FollowRightEdgeOf(const vv_TGadget& owner);

  protected:
    Skin Images() const override { return {imageButtons, imageBar}; }
};

std::shared_ptr<vv_THScrollbar> vv_CreateHScrollbar(int x, int y, int length, int maximum, vv_TGadget* parent);
std::shared_ptr<vv_TVScrollbar> vv_CreateVScrollbar(int x, int y, int length, int maximum, vv_TGadget* parent);
