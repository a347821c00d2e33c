#include "platform/Image.h"

#include "platform/Log.h"
#include "platform/Pixmap.h"

namespace platform {

namespace {

bool GridHolds(const Pixmap& picture, int frameWidth, int frameHeight, int firstFrame, int frameCount) {
    if (frameWidth <= 0 || frameHeight <= 0 || firstFrame < 0 || frameCount <= 0) return false;
    const long frames = long(picture.Width() / frameWidth) * (picture.Height() / frameHeight);
    return long(firstFrame) + frameCount <= frames;
}

std::shared_ptr<Pixmap> LoadPicture(const std::string& path) {
    std::shared_ptr<Pixmap> picture = Pixmap::Load(path);
    if (!picture) DebugLog("Image: cannot load '" + path + "'");
    return picture;
}

}  // namespace

Image::Image(std::shared_ptr<Pixmap> rgba, int frameWidth, int frameHeight, int firstFrame, int frameCount)
    : rgba_(std::move(rgba)),
      frameWidth_(frameWidth),
      frameHeight_(frameHeight),
      firstFrame_(firstFrame),
      frameCount_(frameCount),
      columns_(rgba_->Width() / frameWidth),
      textures_(std::size_t(frameCount)) {}

std::shared_ptr<Image> Image::Load(const std::string& path) {
    std::shared_ptr<Pixmap> picture = LoadPicture(path);
    if (!picture) return nullptr;
    return Create(*picture, picture->Width(), picture->Height(), 0, 1, path);
}

std::shared_ptr<Image> Image::LoadAnim(const std::string& path, int frameWidth, int frameHeight,
                                       int firstFrame, int frameCount) {
    std::shared_ptr<Pixmap> picture = LoadPicture(path);
    if (!picture) return nullptr;
    return Create(*picture, frameWidth, frameHeight, firstFrame, frameCount, path);
}

std::shared_ptr<Image> Image::Create(const Pixmap& picture, int frameWidth, int frameHeight, int firstFrame,
                                     int frameCount, const std::string& name) {
    if (!GridHolds(picture, frameWidth, frameHeight, firstFrame, frameCount)) {
        DebugLog("Image: '" + name + "' (" + std::to_string(picture.Width()) + "x" +
                 std::to_string(picture.Height()) + ") holds no frames " + std::to_string(firstFrame) +
                 " to " + std::to_string(long(firstFrame) + frameCount - 1) + " of " +
                 std::to_string(frameWidth) + "x" + std::to_string(frameHeight));
        return nullptr;
    }
    std::shared_ptr<Pixmap> rgba = picture.Convert(PixelFormat::RGBA8888);
    if (!rgba) return nullptr;
    return std::make_shared<Image>(std::move(rgba), frameWidth, frameHeight, firstFrame, frameCount);
}

void Image::BindFrame(int frame) {
    const int cell = firstFrame_ + frame;
    TextureSource source;
    source.pixels = rgba_->PixelPtr(cell % columns_ * frameWidth_, cell / columns_ * frameHeight_);
    source.width = frameWidth_;
    source.height = frameHeight_;
    source.rowLength = rgba_->Pitch() / BytesPerPixel(PixelFormat::RGBA8888);
    source.format = GL_RGBA;
    auto& texture = textures_[std::size_t(frame)];
    if (!texture) texture = std::make_unique<GLTexture>();
    texture->Bind(source);
}

}  // namespace platform
