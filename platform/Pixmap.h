#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// Byte order of one pixel: RGB888 is red, green, blue; BGRA8888 is blue, green, red, alpha; I8 is one
// grey level; A8 is alpha only (white where a colour is asked for).
enum class PixelFormat { A8, I8, RGB888, BGR888, RGBA8888, BGRA8888 };

// Bytes one pixel of the format takes.
int BytesPerPixel(PixelFormat format);

// Whether the format carries an alpha channel (RGBA8888, BGRA8888, A8).
bool HasAlpha(PixelFormat format);

// A block of pixels in one format. A window made by `Window` shares its parent's pixels and pitch.
class Pixmap {
  public:
    // A new pixmap of zero bytes; none for a negative size or one too large to hold (over 1 GiB).
    static std::shared_ptr<Pixmap> Create(int width, int height, PixelFormat format);

    // Decodes a PNG, JPEG or BMP file, told apart by its content. A missing, truncated or corrupt file
    // gives none and one debug line naming the file and what failed.
    static std::shared_ptr<Pixmap> Load(const std::string& path);

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Pitch() const { return pitch_; }
    PixelFormat Format() const { return format_; }

    // Raw access: row y starts Pitch() bytes after row y - 1.
    std::uint8_t* Pixels() { return pixels_; }
    const std::uint8_t* Pixels() const { return pixels_; }
    std::uint8_t* PixelPtr(int x, int y) { return pixels_ + y * pitch_ + x * BytesPerPixel(format_); }
    const std::uint8_t* PixelPtr(int x, int y) const {
        return pixels_ + y * pitch_ + x * BytesPerPixel(format_);
    }

    // A copy in another format; formats without alpha become opaque, A8 becomes white with its alpha,
    // and a colour becomes I8 by its luma.
    std::shared_ptr<Pixmap> Convert(PixelFormat format) const;

    // A sub-rectangle sharing these pixels and this pitch, clipped to the pixmap (possibly empty).
    std::shared_ptr<Pixmap> Window(int x, int y, int width, int height);

    // A copy resampled (bilinear, pixel centres aligned) to the new size, in the same format.
    std::shared_ptr<Pixmap> Resize(int width, int height) const;

    // An RGBA8888 copy in which pixels of exactly this colour (0xRRGGBB) get alpha 0 and all others 255.
    std::shared_ptr<Pixmap> MaskColor(std::uint32_t rgb) const;

  private:
    Pixmap() = default;

    int width_ = 0, height_ = 0, pitch_ = 0;
    PixelFormat format_ = PixelFormat::RGBA8888;
    std::shared_ptr<std::vector<std::uint8_t>> storage_;
    std::uint8_t* pixels_ = nullptr;
};

}  // namespace platform
