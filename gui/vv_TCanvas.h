#pragma once

#include <functional>
#include <memory>

#include "gui/vv_TGadget.h"

// A widget the program paints itself: every frame its paint callback runs with the drawing origin at
// the canvas's visible client corner.
class vv_TCanvas : public vv_TGadget {
  public:
    std::function<int(int, int)> OnPaint;  // given the visible client width and height

    static std::shared_ptr<vv_TCanvas> Create(int x, int y, int w, int h, vv_TGadget* parent);
    virtual int SetOnPaintFunc(std::function<int(int, int)> paint) {
        OnPaint = std::move(paint);
        return 0;
    }
    int Render() override;
    int Update() override { return vv_TGadget::Update(); }
};

std::shared_ptr<vv_TCanvas> vv_CreateCanvas(int x, int y, int w, int h, vv_TGadget* parent);
