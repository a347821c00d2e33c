#pragma once

#include <memory>

#include "gui/vv_TGadget.h"
#include "platform/Image.h"

// One frame of an image, bare or inside a skinned border (a second look when disabled).
class vv_TPictureBox : public vv_TGadget {
  public:
    int noBorder = 0;
    std::shared_ptr<platform::Image> picture;
    int pictureFrame = 0;

    static int frame_W, frame_H;                         // border thickness
    static std::shared_ptr<platform::Image> frameImage;  // 3 x 6: enabled set, disabled set

    // Sized to the picture's frame (none: 0), plus the border unless noBorder.
    static std::shared_ptr<vv_TPictureBox> Create(const std::shared_ptr<platform::Image>& image, int x, int y,
                                                  vv_TGadget* parent, int noBorder);
    static int ReloadSettings();
    static void ResetTheme();

    virtual int SetPictureFrame(int frame) {
        pictureFrame = frame;
        return 0;
    }
    virtual int GetPictureFrame() { return pictureFrame; }
    // Sets the flag and the size that goes with it.
    virtual int TogglenoBorder(int flag);
    virtual int GetNoBorder() { return noBorder; }
    // Replaces the picture; the size stays.
    virtual int SetPicture(const std::shared_ptr<platform::Image>& image) {
        picture = image;
        return 0;
    }
    virtual std::shared_ptr<platform::Image> GetPicture() { return picture; }
    int Render() override;
    int Update() override { return vv_TGadget::Update(); }

  private:
    void SizeToPicture();
    int loggedFrame_ = -1;  // the bad frame last reported
};

std::shared_ptr<vv_TPictureBox> vv_CreatePictureBox(const std::shared_ptr<platform::Image>& image, int x, int y,
                                                    vv_TGadget* parent);
