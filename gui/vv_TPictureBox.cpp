/*
 * Draws one frame of a picture, inside a themed border unless noBorder is set. The border's
 * thickness and image are shared by all boxes, so ReloadSettings has to run before Create for a
 * box to be sized with the theme's values. SizeToPicture runs only from Create and TogglenoBorder,
 * so a new theme or picture leaves the size of an existing box as it was.
 */
#include "gui/vv_TPictureBox.h"

#include "gui/vv_LayoutMath.h"
#include "gui/vv_TGraphicsLoader.h"
#include "gui/vv_TVelvarn.h"
#include "platform/Convert.h"
#include "platform/Draw2D.h"
#include "platform/Log.h"

int vv_TPictureBox::frame_W = 0;
int vv_TPictureBox::frame_H = 0;
std::shared_ptr<platform::Image> vv_TPictureBox::frameImage;

std::shared_ptr<vv_TPictureBox> vv_TPictureBox::Create(const std::shared_ptr<platform::Image>& image, int x, int y,
                                                       vv_TGadget* parent, int noBorder) {
    auto box = vv_NewGadget<vv_TPictureBox>();
    box->alwaysOnBottom = 1;
    box->picture = image;
    box->noBorder = noBorder;
    // Needs the picture and noBorder set above, and has to come before SetupBasic, which is handed
    // the resulting w and h.
    box->SizeToPicture();
    SetupBasic(box.get(), "", x, y, box->w, box->h, {255, 255, 255, 1}, parent, 0, 0, 0, 0, 0);
    FinishCreate(box);
    return box;
}

std::shared_ptr<vv_TPictureBox> vv_CreatePictureBox(const std::shared_ptr<platform::Image>& image, int x, int y,
                                                    vv_TGadget* parent) {
    return vv_TPictureBox::Create(image, x, y, parent, 0);
}

void vv_TPictureBox::SizeToPicture() {
    w = platform::ImageWidth(picture);
    h = platform::ImageHeight(picture);
    if (noBorder == 0) {
        w = vv_WithBorders(w, frame_W);
        h = vv_WithBorders(h, frame_H);
    }
}

int vv_TPictureBox::TogglenoBorder(int flag) {
    noBorder = flag;
    SizeToPicture();
    return 0;
}

int vv_TPictureBox::ReloadSettings() {
    frame_W = vv_TVelvarn::ThemePixels("PICTUREBOX", "PICTUREBOX_FRAME_W");
    frame_H = vv_TVelvarn::ThemePixels("PICTUREBOX", "PICTUREBOX_FRAME_H");
    frameImage = vv_TGraphicsLoader::LoadAnimImage(vv_TVelvarn::ThemeImage("picturebox.png"), 3, 6);
    return 0;
}

void vv_TPictureBox::ResetTheme() {
    frame_W = frame_H = 0;
    // Drops only this reference; the image lives on while another shared pointer holds it.
    frameImage.reset();
}

int vv_TPictureBox::Render() {
    RenderIn();
    float px = x, py = y;
    if (noBorder == 0) {
        vv_TVelvarn::DrawFrameRect(platform::FloatToInt(x), platform::FloatToInt(y), w, h, frameImage,
                                   disabled ? 1 : 0, 1, 1);
        // The picture starts inside the border: a box at (10, 10) with a border 4 wide and 3 high
        // draws it at (14, 13).
        px += float(frame_W);
        py += float(frame_H);
    }
    if (picture && pictureFrame >= 0 && pictureFrame < picture->Frames()) {
        platform::DrawImage(picture, px, py, pictureFrame);
    } else if (picture && loggedFrame_ != pictureFrame) {
        // Remembering the frame keeps repeated renders from filling the log: the same bad frame is
        // written once, until a different bad one replaces it.
        loggedFrame_ = pictureFrame;
        platform::DebugLog("vv_TPictureBox: the picture has no frame " + std::to_string(pictureFrame));
    }
    RenderOut();
    return 0;
}
