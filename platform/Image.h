#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/GLTexture.h"

namespace platform {

class Pixmap;

// An image of the 2D layer: one or more equal frames cut from a picture, each drawn from its own
// OpenGL texture (linear filtering), made when the frame is first drawn in a context.
class Image {
  public:
    // The whole picture as one frame. None for a missing or broken file (one debug line).
    static std::shared_ptr<Image> Load(const std::string& path);

    // Frames of frameWidth x frameHeight cut from the picture as a grid numbered left to right, then
    // top to bottom; the image holds frameCount of them starting at firstFrame, renumbered from 0.
    // None for a missing or broken file or a grid that does not hold those frames.
    static std::shared_ptr<Image> LoadAnim(const std::string& path, int frameWidth, int frameHeight,
                                           int firstFrame, int frameCount);

    // The same from a pixmap in memory (any format; kept as RGBA).
    static std::shared_ptr<Image> Create(const Pixmap& picture, int frameWidth, int frameHeight,
                                         int firstFrame, int frameCount, const std::string& name);

    // Size of one frame.
    int Width() const { return frameWidth_; }
    int Height() const { return frameHeight_; }
    int Frames() const { return frameCount_; }

    // The point of the frame that lands on the draw point (default: the top-left corner).
    void SetHandle(float x, float y) {
        handleX_ = x;
        handleY_ = y;
    }
    float HandleX() const { return handleX_; }
    float HandleY() const { return handleY_; }

    // Binds the frame's texture to the active texture unit; the frame must exist.
    void BindFrame(int frame);

    Image(std::shared_ptr<Pixmap> rgba, int frameWidth, int frameHeight, int firstFrame, int frameCount);

  private:
    std::shared_ptr<Pixmap> rgba_;
    int frameWidth_, frameHeight_, firstFrame_, frameCount_, columns_;
    float handleX_ = 0, handleY_ = 0;
    std::vector<std::unique_ptr<GLTexture>> textures_;
};

inline std::shared_ptr<Image> LoadImage(const std::string& path) { return Image::Load(path); }

inline std::shared_ptr<Image> LoadAnimImage(const std::string& path, int frameWidth, int frameHeight,
                                            int firstFrame, int frameCount) {
    return Image::LoadAnim(path, frameWidth, frameHeight, firstFrame, frameCount);
}

}  // namespace platform
