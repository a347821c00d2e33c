/*
 * Cuts equal frames out of a picture and keeps them as an RGBA atlas that is drawn from one
 * texture. Both loaders end in Create, which checks the frame grid, converts the picture and has
 * BuildAtlas copy each frame into a bordered cell. BindFrame repeats the same cell arithmetic to
 * find a frame again, so the two must change together. The atlas stays in memory, so that the
 * texture can be uploaded again in a new context.
 */
#include "platform/Image.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/Log.h"
#include "platform/Pixmap.h"

namespace platform {

namespace {

constexpr int pixelBytes = 4;

bool GridHolds(const Pixmap& picture, int frameWidth, int frameHeight, int firstFrame, int frameCount) {
    if (frameWidth <= 0 || frameHeight <= 0 || firstFrame < 0 || frameCount <= 0) return false;
    // Only whole frames count; leftover pixels at the right and bottom are ignored. A 100x64
    // picture holds 3 * 2 = 6 frames of 32x32, so two frames starting at 4 pass and three do not.
    // The sizes were checked above, so neither division is by zero.
    const long frames = long(picture.Width() / frameWidth) * (picture.Height() / frameHeight);
    return long(firstFrame) + frameCount <= frames;
}

// A file that cannot be read is told once, by the pixmap loader.
std::shared_ptr<Pixmap> LoadPicture(const std::string& path) { return Pixmap::Load(path); }

// Copies one frame into its cell and repeats the frame's outermost pixels into the cell's border.
void CopyFrameWithBorder(Pixmap& rgba, int sourceX, int sourceY, Image::Atlas& atlas, int cellX, int cellY) {
    const int cellWidth = atlas.frameWidth + 2;
    // Rows -1 and frameHeight are the border rows. Clamping makes them repeat the first and last
    // row of the frame, and as each row also gets its left and right border pixel, the corners are
    // filled as well.
    for (int row = -1; row <= atlas.frameHeight; ++row) {
        const int sourceRow = std::clamp(row, 0, atlas.frameHeight - 1);
        const std::uint8_t* source = rgba.PixelPtr(sourceX, sourceY + sourceRow);
        // cellX and cellY name the cell's corner, border included; the + 1 moves row -1 onto the
        // cell's first line.
        std::uint8_t* target =
            atlas.rgba.data() + (std::size_t(cellY + 1 + row) * atlas.width + cellX) * pixelBytes;
        std::memcpy(target + pixelBytes, source, std::size_t(atlas.frameWidth) * pixelBytes);
        std::memcpy(target, source, pixelBytes);
        std::memcpy(target + std::size_t(cellWidth - 1) * pixelBytes,
                    source + std::size_t(atlas.frameWidth - 1) * pixelBytes, pixelBytes);
    }
}

// Lays the frames out in a near-square grid of bordered cells.
Image::Atlas BuildAtlas(Pixmap& rgba, int frameWidth, int frameHeight, int firstFrame, int frameCount) {
    Image::Atlas atlas;
    atlas.frameWidth = frameWidth;
    atlas.frameHeight = frameHeight;
    atlas.frameCount = frameCount;
    // Rounding up both ways leaves room for all frames: 10 frames give 4 columns and (10 + 3) / 4
    // = 3 rows. The two spare cells stay zero, that is transparent.
    atlas.columns = int(std::ceil(std::sqrt(double(frameCount))));
    const int rows = (frameCount + atlas.columns - 1) / atlas.columns;
    atlas.width = atlas.columns * (frameWidth + 2);
    atlas.height = rows * (frameHeight + 2);
    atlas.rgba.resize(std::size_t(atlas.width) * atlas.height * pixelBytes);
    const int sourceColumns = rgba.Width() / frameWidth;
    for (int frame = 0; frame < frameCount; ++frame) {
        // The frame is numbered by the picture's columns when read and by the atlas's columns when
        // written. With 8 columns in the picture, cell 10 is read from column 2 of row 1.
        const int cell = firstFrame + frame;
        CopyFrameWithBorder(rgba, cell % sourceColumns * frameWidth, cell / sourceColumns * frameHeight,
                            atlas, frame % atlas.columns * (frameWidth + 2),
                            frame / atlas.columns * (frameHeight + 2));
    }
    return atlas;
}

}  // namespace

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
    // Checked before the conversion and the copying, which rely on the frames lying inside the
    // picture.
    if (!GridHolds(picture, frameWidth, frameHeight, firstFrame, frameCount)) {
        DebugLog("Image: '" + name + "' (" + std::to_string(picture.Width()) + "x" +
                 std::to_string(picture.Height()) + ") holds no frames " + std::to_string(firstFrame) +
                 " to " + std::to_string(long(firstFrame) + frameCount - 1) + " of " +
                 std::to_string(frameWidth) + "x" + std::to_string(frameHeight));
        return nullptr;
    }
    // The atlas code copies four bytes a pixel, so any other format has to be converted first.
    std::shared_ptr<Pixmap> rgba = picture.Convert(PixelFormat::RGBA8888);
    if (!rgba) return nullptr;
    return std::make_shared<Image>(BuildAtlas(*rgba, frameWidth, frameHeight, firstFrame, frameCount));
}

Image::FrameArea Image::BindFrame(int frame) {
    TextureSource source;
    source.pixels = atlas_.rgba.data();
    source.width = source.rowLength = atlas_.width;
    source.height = atlas_.height;
    source.format = TextureSource::Format::Rgba;
    texture_.Bind(source);
    // The + 1 steps over the cell's border. With 32x32 frames in 3 columns, frame 4 lies in column
    // 1 of row 1, so left is 34 + 1 = 35 and the frame spans 35 to 67 of the 102 pixels across.
    const float left = float(frame % atlas_.columns * (atlas_.frameWidth + 2) + 1);
    const float top = float(frame / atlas_.columns * (atlas_.frameHeight + 2) + 1);
    const float width = float(atlas_.width), height = float(atlas_.height);
    return {left / width, top / height, (left + atlas_.frameWidth) / width,
            (top + atlas_.frameHeight) / height};
}

}  // namespace platform
