/*
 * Creates, loads, converts, crops and scales pixel images. Load reads a file and DecodeImage picks
 * the decoder by content; the other operations start from an existing pixmap. Convert, Resize and
 * MaskColor build their result in fresh storage from Create, while Window gives a view onto the
 * same pixels, so writes through one show in the other. Since a window's rows lie a whole parent
 * row apart, the code fetches each row's address through PixelPtr instead of running on from the
 * row before.
 */
#include "platform/Pixmap.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "platform/FileStream.h"
#include "platform/ImageDecoders.h"
#include "platform/Log.h"

namespace platform {

namespace {

using Rgba = std::array<std::uint8_t, 4>;

// Widens a pixel to red, green, blue, alpha, the common order through which Convert passes between
// formats. A8 has no colour and reads as white; formats without alpha read as opaque.
Rgba ReadPixel(const std::uint8_t* p, PixelFormat format) {
    switch (format) {
        case PixelFormat::A8:
            return {255, 255, 255, p[0]};
        case PixelFormat::I8:
            return {p[0], p[0], p[0], 255};
        case PixelFormat::RGB888:
            return {p[0], p[1], p[2], 255};
        case PixelFormat::BGR888:
            return {p[2], p[1], p[0], 255};
        case PixelFormat::RGBA8888:
            return {p[0], p[1], p[2], p[3]};
        case PixelFormat::BGRA8888:
            return {p[2], p[1], p[0], p[3]};
    }
    return {};
}

// The weights add up to 1000 and the 500 rounds to nearest. Pure green gives (149,685 + 500) /
// 1000 = 150, and a grey of equal parts keeps its value, so I8 survives a trip through RGB
// unchanged.
std::uint8_t Luma(const Rgba& c) {
    return static_cast<std::uint8_t>((c[0] * 299 + c[1] * 587 + c[2] * 114 + 500) / 1000);
}

// The reverse of ReadPixel. What the format cannot hold is dropped: alpha is not blended into the
// colour, and A8 keeps alpha alone.
void WritePixel(std::uint8_t* p, PixelFormat format, const Rgba& c) {
    switch (format) {
        case PixelFormat::A8:
            p[0] = c[3];
            break;
        case PixelFormat::I8:
            p[0] = Luma(c);
            break;
        case PixelFormat::RGB888:
            p[0] = c[0], p[1] = c[1], p[2] = c[2];
            break;
        case PixelFormat::BGR888:
            p[0] = c[2], p[1] = c[1], p[2] = c[0];
            break;
        case PixelFormat::RGBA8888:
            p[0] = c[0], p[1] = c[1], p[2] = c[2], p[3] = c[3];
            break;
        case PixelFormat::BGRA8888:
            p[0] = c[2], p[1] = c[1], p[2] = c[0], p[3] = c[3];
            break;
    }
}

// Source positions of a bilinear resample along one axis: the lower neighbour and the weight of the upper.
struct Tap {
    int low, high;
    float weight;
};

// One Tap per target pixel. `from` must be at least 1, or the clamp's bounds would cross; a `to`
// of 0 gives an empty list.
std::vector<Tap> Taps(int from, int to) {
    std::vector<Tap> taps(static_cast<std::size_t>(to));
    for (int i = 0; i < to; ++i) {
        // Maps pixel centres onto pixel centres, which is what the two halves are for. From 2 to 4
        // pixels the places are -0.25, 0.25, 0.75 and 1.25; the clamp turns the outer two into 0
        // and 1, so the edges repeat the border pixel.
        float s = (static_cast<float>(i) + 0.5f) * static_cast<float>(from) / static_cast<float>(to) - 0.5f;
        s = std::clamp(s, 0.0f, static_cast<float>(from - 1));
        int low = static_cast<int>(s);
        // At the last source pixel `high` stays on `low`, which keeps the read inside the row; the
        // weight there is 0.
        taps[static_cast<std::size_t>(i)] = {low, std::min(low + 1, from - 1), s - static_cast<float>(low)};
    }
    return taps;
}

}  // namespace

int BytesPerPixel(PixelFormat format) {
    switch (format) {
        case PixelFormat::A8:
        case PixelFormat::I8:
            return 1;
        case PixelFormat::RGB888:
        case PixelFormat::BGR888:
            return 3;
        case PixelFormat::RGBA8888:
        case PixelFormat::BGRA8888:
            return 4;
    }
    return 4;
}

bool HasAlpha(PixelFormat format) {
    return format == PixelFormat::A8 || format == PixelFormat::RGBA8888 || format == PixelFormat::BGRA8888;
}

std::shared_ptr<Pixmap> Pixmap::Create(int width, int height, PixelFormat format) {
    // Zero is a valid width or height and gives an empty pixmap.
    if (width < 0 || height < 0) return nullptr;
    const std::int64_t pitch = std::int64_t{width} * BytesPerPixel(format);
    if (pitch * height > maxPixmapBytes) return nullptr;
    std::shared_ptr<Pixmap> pixmap(new Pixmap());
    pixmap->width_ = width;
    pixmap->height_ = height;
    pixmap->pitch_ = static_cast<int>(pitch);
    pixmap->format_ = format;
    // At least one byte, so that even an empty pixmap has a real address to hand out.
    const auto bytes = static_cast<std::size_t>(std::max<std::int64_t>(pitch * height, 1));
    // The bytes start at zero, so a new pixmap is black, and fully transparent where its format
    // has alpha. The storage is shared so that windows can use it.
    pixmap->storage_ = std::make_shared<std::vector<std::uint8_t>>(bytes);
    pixmap->pixels_ = pixmap->storage_->data();
    return pixmap;
}

// Goes by the data's content alone; a file's name or extension plays no part.
std::shared_ptr<Pixmap> DecodeImage(std::span<const std::uint8_t> data, std::string& error) {
    if (LooksLikePng(data)) return DecodePng(data, error);
    if (LooksLikeJpeg(data)) return DecodeJpeg(data, error);
    if (LooksLikeBmp(data)) return DecodeBmp(data, error);
    return NoPixmap(error, "not a PNG, JPEG or BMP image");
}

std::shared_ptr<Pixmap> Pixmap::Load(const std::string& path) {
    auto file = OpenFile(path);
    // Stands only when the file did not open; the later steps put their own reason in its place.
    std::string error = "cannot open the file";
    std::shared_ptr<Pixmap> pixmap;
    if (file && file->Size() > maxPixmapBytes) {
        error = "file too large";
    } else if (file) {
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(file->Size()));
        // Trims the buffer to what was really read, so a short read does not pass trailing zeros
        // to the decoder.
        bytes.resize(file->Read(bytes.data(), bytes.size()));
        pixmap = DecodeImage(bytes, error);
    }
    if (!pixmap) DebugLog("Pixmap: cannot read " + path + ": " + error);
    return pixmap;
}

// The result is a separate copy even when the format stays the same. Going through A8 loses
// colour: RGB to A8 gives 255 everywhere, and back again gives white.
std::shared_ptr<Pixmap> Pixmap::Convert(PixelFormat format) const {
    auto result = Create(width_, height_, format);
    if (!result) return nullptr;
    const int from = BytesPerPixel(format_), to = BytesPerPixel(format);
    for (int y = 0; y < height_; ++y) {
        const std::uint8_t* source = PixelPtr(0, y);
        std::uint8_t* target = result->PixelPtr(0, y);
        if (format == format_) {
            // Copies the visible width and not the pitch, since in a window the rest of the row
            // belongs to pixels outside it.
            std::memcpy(target, source, static_cast<std::size_t>(width_ * from));
            continue;
        }
        for (int x = 0; x < width_; ++x)
            WritePixel(target + x * to, format, ReadPixel(source + x * from, format_));
    }
    return result;
}

// Parts outside the pixmap are cut off, so the window can be smaller than asked, or empty. A
// window of a window is clipped to that window, not to the whole image.
std::shared_ptr<Pixmap> Pixmap::Window(int x, int y, int width, int height) {
    // Clipped in 64 bits so that no size or position can overflow.
    auto clip = [](std::int64_t start, std::int64_t length, int limit, int& first) {
        const std::int64_t low = std::clamp<std::int64_t>(start, 0, limit);
        // A negative length counts as 0. With a limit of 100, start -10 and length 30 give 0 to
        // 20, so 20 pixels from 0; start 90 and length 30 give 10 pixels from 90.
        const std::int64_t high =
            std::clamp<std::int64_t>(start + std::max<std::int64_t>(length, 0), 0, limit);
        first = static_cast<int>(low);
        return static_cast<int>(std::max<std::int64_t>(high - low, 0));
    };
    int left = 0, top = 0;
    const int w = clip(x, width, width_, left), h = clip(y, height, height_, top);
    // The copy takes along the format, the pitch and a share of the storage; only the size and the
    // first pixel's address change.
    std::shared_ptr<Pixmap> window(new Pixmap(*this));
    window->width_ = w;
    window->height_ = h;
    window->pixels_ = PixelPtr(left, top);
    return window;
}

std::shared_ptr<Pixmap> Pixmap::Resize(int width, int height) const {
    auto result = Create(width, height, format_);
    // An empty source has nothing to sample, so the result stays zeroed; this also keeps Taps from
    // being called with a `from` of 0.
    if (!result || width_ == 0 || height_ == 0) return result;
    const int channels = BytesPerPixel(format_);
    const std::vector<Tap> xs = Taps(width_, width), ys = Taps(height_, height);
    for (int y = 0; y < height; ++y) {
        const Tap& ty = ys[static_cast<std::size_t>(y)];
        const std::uint8_t* upper = PixelPtr(0, ty.low);
        const std::uint8_t* lower = PixelPtr(0, ty.high);
        std::uint8_t* target = result->PixelPtr(0, y);
        for (const Tap& tx : xs) {
            // Each byte is blended by itself, so the order of the channels does not matter and
            // alpha is treated like any colour.
            for (int c = 0; c < channels; ++c) {
                auto at = [&](const std::uint8_t* row, int column) {
                    return static_cast<float>(row[column * channels + c]);
                };
                // Blends along x in the two source rows, then along y between them. Values 10 and
                // 20 with weight 0.25 give 12.5, which lround takes up to 13. A blend stays
                // between its inputs, so the result fits a byte.
                const float top = at(upper, tx.low) + (at(upper, tx.high) - at(upper, tx.low)) * tx.weight;
                const float bottom = at(lower, tx.low) + (at(lower, tx.high) - at(lower, tx.low)) * tx.weight;
                *target++ = static_cast<std::uint8_t>(std::lround(top + (bottom - top) * ty.weight));
            }
        }
    }
    return result;
}

// `rgb` is 0xRRGGBB with its top byte ignored: 0xFF00FF matches red 255, green 0, blue 255. Only
// exact matches become transparent, and they keep their colour bytes. Any alpha the source had is
// replaced by 0 or 255.
std::shared_ptr<Pixmap> Pixmap::MaskColor(std::uint32_t rgb) const {
    auto result = Convert(PixelFormat::RGBA8888);
    if (!result) return nullptr;
    // The fourth value only fills the array; alpha takes no part in the comparison.
    const Rgba key = {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                      static_cast<std::uint8_t>(rgb), 0};
    for (int y = 0; y < height_; ++y) {
        std::uint8_t* p = result->PixelPtr(0, y);
        for (int x = 0; x < width_; ++x, p += 4)
            p[3] = (p[0] == key[0] && p[1] == key[1] && p[2] == key[2]) ? 0 : 255;
    }
    return result;
}

}  // namespace platform
