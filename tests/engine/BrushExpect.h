#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/TBrush.h"
#include "engine/TTexture.h"

// Test helpers for painting: a brush with every field away from its default, and the check that a
// painted brush took all of it but the frame.
namespace brushexpect {

inline std::shared_ptr<TBrush> PaintBrush() {
    auto paint = TBrush::CreateBrush(0, 255, 0);
    paint->name = "paint";
    paint->alpha = 0.5f;
    paint->shine = 0.25f;
    paint->blend = TBrush::blendAdd;
    paint->fx = TBrush::fxFullBright | TBrush::fxNoCulling;
    auto texture = std::make_shared<TTexture>();
    texture->no_frames = 2;
    paint->BrushTexture(texture, 1, 3);
    return paint;
}

inline void ExpectPaintedWith(const TBrush& painted, const TBrush& paint, int keptFrame) {
    EXPECT_EQ(painted.name, paint.name);
    EXPECT_EQ(painted.red, paint.red);
    EXPECT_EQ(painted.green, paint.green);
    EXPECT_EQ(painted.blue, paint.blue);
    EXPECT_EQ(painted.alpha, paint.alpha);
    EXPECT_EQ(painted.shine, paint.shine);
    EXPECT_EQ(painted.blend, paint.blend);
    EXPECT_EQ(painted.fx, paint.fx);
    EXPECT_EQ(painted.no_texs, paint.no_texs);
    EXPECT_EQ(painted.tex_frame, keptFrame);
    for (int i = 0; i < TBrush::slotCount; ++i) EXPECT_EQ(painted.tex[i], paint.tex[i]) << "slot " << i;
}

}  // namespace brushexpect
