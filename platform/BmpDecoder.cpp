// BMP files through SDL's own reader, which knows every header version, run-length coding and 16-bit
// pixels. The file's size fields are checked first: SDL would allocate whatever a corrupt header asks.
#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "platform/ImageDecoders.h"

namespace platform {

namespace {

constexpr std::size_t fileHeaderSize = 14;
// Compression values whose rows are stored whole.
constexpr std::uint32_t uncompressed = 0;
constexpr std::uint32_t bitFields = 3;

std::uint32_t Le(std::span<const std::uint8_t> data, std::size_t offset, int bytes) {
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = value << 8 | data[offset + static_cast<std::size_t>(i)];
    return value;
}

std::int64_t Signed(std::uint32_t value, int bytes) {
    return bytes == 4 ? std::int64_t{static_cast<std::int32_t>(value)} : static_cast<std::int16_t>(value);
}

// The palette of a picture of 8 bits or fewer must lie in the file and hold at most 256 entries.
const char* CheckPalette(std::span<const std::uint8_t> data, std::uint32_t headerSize, bool oldHeader) {
    const std::uint32_t bits = Le(data, oldHeader ? 24 : 28, 2);
    if (bits > 8) return nullptr;
    std::uint64_t entries = oldHeader ? 0 : Le(data, 46, 4);
    if (entries == 0) entries = std::uint64_t{1} << bits;
    if (entries > 256) return "palette over 256 entries";
    const bool masksFollow = !oldHeader && headerSize == 40 && Le(data, 30, 4) == 3;
    const std::uint64_t end = fileHeaderSize + headerSize + (masksFollow ? 12 : 0) + entries * (oldHeader ? 3 : 4);
    return end > data.size() ? "truncated palette" : nullptr;
}

// Uncompressed rows, each padded to four bytes, must lie in the file after the pixel offset: SDL would
// allocate the whole picture before it found them missing. Run-length data may end early, so only the
// size limit holds it.
const char* CheckRows(std::span<const std::uint8_t> data, bool oldHeader, std::int64_t width,
                      std::int64_t height) {
    const std::uint32_t compression = oldHeader ? uncompressed : Le(data, 30, 4);
    if (compression != uncompressed && compression != bitFields) return nullptr;
    const std::int64_t bits = Le(data, oldHeader ? 24 : 28, 2);
    const std::int64_t rowBytes = (width * bits + 31) / 32 * 4;
    const std::int64_t end = std::int64_t{Le(data, 10, 4)} + rowBytes * height;
    return end > static_cast<std::int64_t>(data.size()) ? "rows past the end" : nullptr;
}

// The header's size fields against the file, before SDL allocates what a corrupt header asks for.
const char* CheckHeader(std::span<const std::uint8_t> data) {
    if (data.size() < fileHeaderSize + 4) return "truncated header";
    const std::uint32_t headerSize = Le(data, 14, 4);
    const bool oldHeader = headerSize == 12;
    if (!oldHeader && headerSize < 40) return "bad header size";
    if (headerSize > data.size() - fileHeaderSize) return "truncated header";
    const int sizeBytes = oldHeader ? 2 : 4;
    const std::int64_t width = Signed(Le(data, 18, sizeBytes), sizeBytes);
    const std::int64_t height = std::abs(Signed(Le(data, 18 + sizeBytes, sizeBytes), sizeBytes));
    if (width <= 0 || height == 0 || height > INT32_MAX) return "bad size";
    // Each below 2^31, so their product fits; the four bytes a pixel go into the divisor.
    if (width * height > maxPixmapBytes / 4) return "too large";
    if (const char* why = CheckRows(data, oldHeader, width, height)) return why;
    return CheckPalette(data, headerSize, oldHeader);
}

struct SurfaceFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// Palettised and 16-bit pictures as RGB888, 24-bit as BGR888, 32-bit as BGRA8888 (opaque where the file
// has no alpha).
std::shared_ptr<Pixmap> FromSurface(SDL_Surface& source, std::string& error) {
    const int bits = source.format->BitsPerPixel;
    const PixelFormat format = bits == 32 ? PixelFormat::BGRA8888 : bits == 24 ? PixelFormat::BGR888 : PixelFormat::RGB888;
    const Uint32 sdlFormat = bits == 32   ? SDL_PIXELFORMAT_BGRA32
                             : bits == 24 ? SDL_PIXELFORMAT_BGR24
                                          : SDL_PIXELFORMAT_RGB24;
    Surface converted(SDL_ConvertSurfaceFormat(&source, sdlFormat, 0));
    if (!converted) return NoPixmap(error, "cannot convert the pixels");
    auto pixmap = Pixmap::Create(converted->w, converted->h, format);
    if (!pixmap) return NoPixmap(error, "too large");
    const std::size_t rowBytes = static_cast<std::size_t>(converted->w) * BytesPerPixel(format);
    const auto* from = static_cast<const std::uint8_t*>(converted->pixels);
    for (int y = 0; y < converted->h; ++y)
        std::copy_n(from + static_cast<std::ptrdiff_t>(y) * converted->pitch, rowBytes, pixmap->PixelPtr(0, y));
    return pixmap;
}

}  // namespace

bool LooksLikeBmp(std::span<const std::uint8_t> data) {
    return data.size() >= 2 && data[0] == 'B' && data[1] == 'M';
}

std::shared_ptr<Pixmap> DecodeBmp(std::span<const std::uint8_t> data, std::string& error) {
    if (const char* why = CheckHeader(data)) return NoPixmap(error, why);
    SDL_RWops* stream = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
    if (!stream) return NoPixmap(error, "cannot read the data");
    Surface surface(SDL_LoadBMP_RW(stream, 1));
    if (!surface) {
        error = SDL_GetError();
        return nullptr;
    }
    return FromSurface(*surface, error);
}

}  // namespace platform
