/*
 * Makes a gadget whose client area is its full size, and each frame runs the paint callback
 * between RenderIn and RenderOut with the origin moved to the client corner.
 */
#include "gui/vv_TCanvas.h"

#include "platform/Draw2D.h"

std::shared_ptr<vv_TCanvas> vv_TCanvas::Create(int x, int y, int w, int h, vv_TGadget* parent) {
    auto canvas = vv_NewGadget<vv_TCanvas>();
    canvas->alwaysOnBottom = 1;
    SetupBasic(canvas.get(), "", x, y, w, h, {255, 255, 255, 1}, parent, 0, 0, w, h, 0);
    FinishCreate(canvas);
    return canvas;
}

std::shared_ptr<vv_TCanvas> vv_CreateCanvas(int x, int y, int w, int h, vv_TGadget* parent) {
    return vv_TCanvas::Create(x, y, w, h, parent);
}

int vv_TCanvas::Render() {
    RenderIn();
    // Has to follow RenderIn, which works out the client rectangle from the origin in force
    // before.
    platform::SetOrigin(float(ClientX()), float(ClientY()));
    vv_Fire(OnPaint, ClientWidth(), ClientHeight());
    RenderOut();
    return 0;
}
