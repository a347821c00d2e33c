#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Draw2DState.h"

namespace platform {

class Image;

enum class DrawOp { Rect, Image, ImageRect, Text, Cls, EngineText };

// One call of the 2D layer as it was made.
struct DrawRecord {
    DrawOp op = DrawOp::Rect;
    std::shared_ptr<Image> image;  // Image and ImageRect; none when the call passed none
    int frame = 0;
    float x = 0, y = 0;           // the draw point as passed, before origin, handle, scale and rotation
    float width = 0, height = 0;  // Rect and ImageRect as passed; Image: one frame; Text: the text's size
    std::string text;             // Text and EngineText
    Draw2DState state;            // every setting at the time of the call
};

// While a recorder exists, every call of the 2D layer is appended to it, whether or not it reaches a
// window. Without a window the calls are only recorded, so that toolkit and framework tests can check
// what was drawn. Recorders nest: the newest one receives the calls until it ends.
class Draw2DRecorder {
  public:
    Draw2DRecorder();
    ~Draw2DRecorder();
    Draw2DRecorder(const Draw2DRecorder&) = delete;
    Draw2DRecorder& operator=(const Draw2DRecorder&) = delete;

    const std::vector<DrawRecord>& Records() const { return records_; }
    void Clear() { records_.clear(); }

    // Whether a recorder exists: the 2D layer builds records only then.
    static bool Recording();
    // Called by the 2D layer for every draw call while recording.
    static void Report(DrawRecord record);

  private:
    std::vector<DrawRecord> records_;
    Draw2DRecorder* previous_;
};

}  // namespace platform
