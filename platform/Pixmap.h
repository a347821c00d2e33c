#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

enum class PixelFormat { A8, I8, RGB888, BGR888, RGBA8888, BGRA8888 };

// Bytes one pixel of the format takes.
int BytesPerPixel(PixelFormat format);

// A block of pixels in one format. A window made by `Window` shares its parent's pixels and pitch.
class Pixmap {
public:
    // A new pixmap of zero bytes.
    static std::shared_ptr<Pixmap> Create(int width, int height, PixelFormat format);

    // Decodes a PNG, JPEG or BMP file (by its content). A missing, truncated or corrupt file gives none.
    static std::shared_ptr<Pixmap> Load(const std::string& path);

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Pitch() const { return pitch_; }
    PixelFormat Format() const { return format_; }

    // Raw access: row y starts Pitch() bytes after row y - 1.
    std::uint8_t* Pixels() { return pixels_; }
    const std::uint8_t* Pixels() const { return pixels_; }
    std::uint8_t* PixelPtr(int x, int y) { return pixels_ + y * pitch_ + x * BytesPerPixel(format_); }

    // A copy in another format; formats without alpha become opaque.
    std::shared_ptr<Pixmap> Convert(PixelFormat format) const;

    // A sub-rectangle sharing these pixels and this pitch (clipped to the pixmap).
    std::shared_ptr<Pixmap> Window(int x, int y, int width, int height);

    // A copy scaled to the new size.
    std::shared_ptr<Pixmap> Resize(int width, int height) const;

    // An RGBA8888 copy in which pixels of exactly this colour (0xRRGGBB) get alpha 0 and all others 255.
    std::shared_ptr<Pixmap> MaskColor(std::uint32_t rgb) const;

private:
    int width_ = 0, height_ = 0, pitch_ = 0;
    PixelFormat format_ = PixelFormat::RGBA8888;
    std::shared_ptr<std::vector<std::uint8_t>> storage_;
    std::uint8_t* pixels_ = nullptr;
};

}  // namespace platform
