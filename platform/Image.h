#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/GLTexture.h"

namespace platform {

class Pixmap;

// An image of the 2D layer: one or more equal frames cut from a picture. The frames share one OpenGL
// texture (linear filtering), made when the image is first drawn in a context, in which each frame
// has a one-pixel border repeating its own edge, so that a stretched frame never shows its neighbours.
class Image {
  public:
    // The whole picture as one frame. None for a missing or broken file (one debug line).
    static std::shared_ptr<Image> Load(const std::string& path);

    // Frames of frameWidth x frameHeight cut from the picture as a grid numbered left to right, then
    // top to bottom; the image holds frameCount of them starting at firstFrame, renumbered from 0.
    // None for a missing or broken file or a grid that does not hold those frames.
    static std::shared_ptr<Image> LoadAnim(const std::string& path, int frameWidth, int frameHeight,
                                           int firstFrame, int frameCount);

    // The same from a pixmap in memory (any format).
    static std::shared_ptr<Image> Create(const Pixmap& picture, int frameWidth, int frameHeight,
                                         int firstFrame, int frameCount, const std::string& name);

    // Size of one frame.
    int Width() const { return atlas_.frameWidth; }
    int Height() const { return atlas_.frameHeight; }
    int Frames() const { return atlas_.frameCount; }

    // The point of the frame that lands on the draw point (default: the top-left corner).
    void SetHandle(float x, float y) {
        handleX_ = x;
        handleY_ = y;
    }
    float HandleX() const { return handleX_; }
    float HandleY() const { return handleY_; }

    // Where a frame lies in the texture, in texture coordinates.
    struct FrameArea {
        float u0, v0, u1, v1;
    };

    // Binds the texture to the active texture unit and tells where the frame lies; the frame must exist.
    FrameArea BindFrame(int frame);

    // The frames as the loaders lay them out: cells of (frameWidth + 2) x (frameHeight + 2) pixels,
    // `columns` to a row, RGBA.
    struct Atlas {
        int frameWidth = 0, frameHeight = 0, frameCount = 0;
        int columns = 0, width = 0, height = 0;
        std::vector<std::uint8_t> rgba;
    };
    explicit Image(Atlas atlas) : atlas_(std::move(atlas)) {}

  private:
    Atlas atlas_;
    float handleX_ = 0, handleY_ = 0;
    GLTexture texture_;
};

inline std::shared_ptr<Image> LoadImage(const std::string& path) { return Image::Load(path); }

inline std::shared_ptr<Image> LoadAnimImage(const std::string& path, int frameWidth, int frameHeight,
                                            int firstFrame, int frameCount) {
    return Image::LoadAnim(path, frameWidth, frameHeight, firstFrame, frameCount);
}

}  // namespace platform
