/*
 * Draws canvases and picture boxes while a recorder collects the 2D draw calls, then compares
 * sizes, origins and image frames. Clear drops the earlier records, so the indexes and counts
 * after it cover only the frames that follow.
 */
#include "gui/vv_TCanvas.h"

#include <gtest/gtest.h>

#include "gui/vv_TGraphicsLoader.h"
#include "gui/vv_TPictureBox.h"
#include "gui/vv_TWindow.h"
#include "platform/Draw2D.h"
#include "platform/Draw2DRecorder.h"
#include "tests/gui/GuiTest.h"

namespace {

class CanvasAndPicture : public guitest::ThemedGuiTest {};

TEST_F(CanvasAndPicture, ThePaintCallbackDrawsFromTheVisibleClientCorner) {
    auto canvas = vv_CreateCanvas(10, 10, 100, 80, nullptr);
    int paintedW = 0, paintedH = 0;
    canvas->SetOnPaintFunc([&](int w, int h) {
        paintedW = w;
        paintedH = h;
        platform::SetColor(1, 2, 3);
        platform::SetViewport(0, 0, 5, 5);
        platform::DrawRect(0, 0, 4, 4);
        return 0;
    });
    platform::SetColor(200, 200, 200);
    platform::Draw2DRecorder recorder;
    Frame();
    EXPECT_EQ(paintedW, 100);
    EXPECT_EQ(paintedH, 80);
    ASSERT_EQ(recorder.Records().size(), 1u);
    EXPECT_EQ(recorder.Records()[0].state.origin.x, 10);
    EXPECT_EQ(recorder.Records()[0].state.origin.y, 10);
    // The callback left its own colour and a 5-pixel viewport behind; after the frame the colour
    // set beforehand is back and the origin is zero again.
    const platform::Draw2DState after = platform::CurrentDraw2DState();
    EXPECT_EQ(after.color.red, 200);
    EXPECT_EQ(after.origin.x, 0);
    EXPECT_NE(after.viewportWidth, 5);

    // Reaching 30 pixels past the left of its parent's client area (the window's, at x 104).
    auto window = vv_CreateWindow("W", 100, 100, 300, 200, nullptr, 0);
    auto clipped = vv_CreateCanvas(-30, 0, 100, 50, window.get());
    clipped->SetOnPaintFunc([&](int w, int) {
        paintedW = w;
        platform::DrawRect(0, 0, 1, 1);
        return 0;
    });
    recorder.Clear();
    Frame();
    // The canvas starts at 104 - 30 = 74, so 30 of its 100 pixels are cut off. Both callbacks
    // write paintedW, so 70 also means that the clipped canvas painted last.
    EXPECT_EQ(paintedW, 70);
    EXPECT_EQ(recorder.Records().back().state.origin.x, 104);
}

TEST_F(CanvasAndPicture, APictureBoxIsThePictureAndItsBorder) {
    guitest::WriteGridPng("pictures/p.png", 1, 1, 64, 48);
    auto picture = vv_TGraphicsLoader::LoadAnimImage("pictures/p.png", 1, 1);
    auto box = vv_CreatePictureBox(picture, 20, 30, nullptr);
    // The border adds 5 pixels at each side and 6 above and below: 64 + 10 = 74 and 48 + 12 = 60.
    // The picture therefore lands at 20 + 5, 30 + 6.
    EXPECT_EQ(box->w, 74);
    EXPECT_EQ(box->h, 60);
    platform::Draw2DRecorder recorder;
    Frame();
    // Nine border pieces come first and the picture last, hence index 9 below.
    ASSERT_EQ(recorder.Records().size(), 10u);
    EXPECT_EQ(recorder.Records()[0].frame, 0);
    EXPECT_EQ(recorder.Records()[9].image, picture);
    EXPECT_EQ(recorder.Records()[9].x, 25);
    EXPECT_EQ(recorder.Records()[9].y, 36);
    box->TogglenoBorder(1);
    EXPECT_EQ(box->w, 64);
    EXPECT_EQ(box->h, 48);
    box->TogglenoBorder(0);
    EXPECT_EQ(box->w, 74);
    box->Disable();
    recorder.Clear();
    Frame();
    EXPECT_EQ(recorder.Records()[0].frame, 9);

    // A frame the picture does not have draws no picture, with one debug line.
    box->SetPictureFrame(3);
    recorder.Clear();
    Frames(2);
    // Nine border pieces in each of the two frames.
    EXPECT_EQ(recorder.Records().size(), 18u);
    EXPECT_EQ(logs.size(), 1u);
    // No picture at all: the border alone.
    auto empty = vv_CreatePictureBox(nullptr, 0, 0, nullptr);
    EXPECT_EQ(empty->w, 10);
    EXPECT_EQ(empty->h, 12);
    Frame();
}

}  // namespace
