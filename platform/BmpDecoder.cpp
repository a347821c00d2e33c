#include <algorithm>
#include <array>
#include <bit>

#include "platform/ImageDecoders.h"

namespace platform {

namespace {

constexpr std::uint32_t compressionNone = 0, compressionBitfields = 3;
constexpr std::size_t fileHeaderSize = 14, infoHeaderSize = 40;

std::uint32_t Le(std::span<const std::uint8_t> data, std::size_t offset, int bytes) {
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = value << 8 | data[offset + static_cast<std::size_t>(i)];
    return value;
}

struct BmpInfo {
    std::int64_t width = 0, height = 0;  // height < 0: rows stored top first
    int bits = 0;
    std::uint32_t compression = 0;
    std::size_t pixelOffset = 0, paletteOffset = 0, paletteSize = 0;
    std::array<std::uint32_t, 4> masks{};  // red, green, blue, alpha of a 32-bit pixel
    bool alphaMaybeUnused = false;
};

// One channel of a 32-bit pixel under an 8-bit, byte-aligned mask (no mask: opaque).
struct Channel {
    int shift = 0;
    bool present = false;
};

bool MaskChannel(std::uint32_t mask, Channel& channel) {
    if (mask == 0) return true;
    channel = {std::countr_zero(mask), true};
    return channel.shift % 8 == 0 && mask >> channel.shift == 0xFF;
}

const char* ReadBmpInfo(std::span<const std::uint8_t> data, BmpInfo& info) {
    if (data.size() < fileHeaderSize + infoHeaderSize) return "truncated header";
    const std::size_t headerSize = Le(data, 14, 4);
    if (headerSize < infoHeaderSize || headerSize > data.size() - fileHeaderSize) return "bad header size";
    info.pixelOffset = Le(data, 10, 4);
    info.width = static_cast<std::int32_t>(Le(data, 18, 4));
    info.height = static_cast<std::int32_t>(Le(data, 22, 4));
    info.bits = static_cast<int>(Le(data, 28, 2));
    info.compression = Le(data, 30, 4);
    if (Le(data, 26, 2) != 1 || info.width <= 0 || info.height == 0) return "bad size";
    if (info.bits != 1 && info.bits != 4 && info.bits != 8 && info.bits != 24 && info.bits != 32)
        return "unsupported bit depth";
    std::size_t after = fileHeaderSize + headerSize;
    if (info.compression == compressionBitfields && info.bits == 32) {
        std::size_t maskOffset = fileHeaderSize + infoHeaderSize;
        if (headerSize == infoHeaderSize) after += 12;  // the masks follow a short header
        if (after > data.size()) return "truncated masks";
        for (std::size_t i = 0; i < 4; ++i) {
            const std::size_t offset = maskOffset + 4 * i;
            info.masks[i] = offset + 4 <= after ? Le(data, offset, 4) : 0;
        }
    } else if (info.compression == compressionNone) {
        info.masks = {0xFF0000, 0xFF00, 0xFF, 0xFF000000};
        info.alphaMaybeUnused = true;
    } else {
        return "unsupported compression";
    }
    if (info.bits <= 8) {
        const std::uint32_t used = Le(data, 46, 4);
        info.paletteSize = used ? used : 1u << info.bits;
        if (info.paletteSize > 1u << info.bits) return "bad palette size";
        info.paletteOffset = after;
        if (info.paletteSize * 4 > data.size() - after) return "truncated palette";
    }
    return nullptr;
}

// Palette entries are stored blue, green, red, unused; an index past the palette marks a corrupt file.
bool DecodePaletteRow(std::span<const std::uint8_t> data, const BmpInfo& info, std::size_t row,
                      std::uint8_t* out) {
    const int perByte = 8 / info.bits;
    for (std::int64_t x = 0; x < info.width; ++x) {
        const std::uint8_t byte = data[row + static_cast<std::size_t>(x / perByte)];
        const int shift = 8 - info.bits * (static_cast<int>(x % perByte) + 1);
        const std::size_t index = (byte >> shift) & ((1u << info.bits) - 1);
        if (index >= info.paletteSize) return false;
        const std::size_t entry = info.paletteOffset + 4 * index;
        *out++ = data[entry + 2], *out++ = data[entry + 1], *out++ = data[entry];
    }
    return true;
}

void DecodeDirectRow(std::span<const std::uint8_t> data, const BmpInfo& info,
                     const std::array<Channel, 4>& channels, std::size_t row, std::uint8_t* out) {
    for (std::int64_t x = 0; x < info.width; ++x) {
        if (info.bits == 24) {
            for (int c = 0; c < 3; ++c) *out++ = data[row + static_cast<std::size_t>(3 * x + c)];
            continue;
        }
        const std::uint32_t pixel = Le(data, row + static_cast<std::size_t>(4 * x), 4);
        auto at = [&](int c) {
            const Channel& ch = channels[static_cast<std::size_t>(c)];
            return ch.present ? static_cast<std::uint8_t>(pixel >> ch.shift) : std::uint8_t{255};
        };
        *out++ = at(2), *out++ = at(1), *out++ = at(0), *out++ = at(3);
    }
}

// 32-bit files without masks often leave the fourth byte 0: then it is not alpha but padding.
void MakeOpaqueIfAlphaUnused(Pixmap& pixmap) {
    for (int y = 0; y < pixmap.Height(); ++y)
        for (int x = 0; x < pixmap.Width(); ++x)
            if (pixmap.PixelPtr(x, y)[3] != 0) return;
    for (int y = 0; y < pixmap.Height(); ++y)
        for (int x = 0; x < pixmap.Width(); ++x) pixmap.PixelPtr(x, y)[3] = 255;
}

}  // namespace

bool LooksLikeBmp(std::span<const std::uint8_t> data) {
    return data.size() >= 2 && data[0] == 'B' && data[1] == 'M';
}

std::shared_ptr<Pixmap> DecodeBmp(std::span<const std::uint8_t> data, std::string& error) {
    BmpInfo info;
    if (const char* why = ReadBmpInfo(data, info)) return NoPixmap(error, why);
    const std::int64_t rows = info.height < 0 ? -info.height : info.height;
    if (info.width * rows > maxPixmapBytes / std::max(info.bits / 8, 1))
        return NoPixmap(error, "image too large");
    const std::int64_t stride = (info.width * info.bits + 31) / 32 * 4;
    if (info.pixelOffset > data.size() ||
        stride * rows > static_cast<std::int64_t>(data.size() - info.pixelOffset))
        return NoPixmap(error, "pixel data past the end of the file");
    const PixelFormat format = info.bits <= 8    ? PixelFormat::RGB888
                               : info.bits == 24 ? PixelFormat::BGR888
                                                 : PixelFormat::BGRA8888;
    auto pixmap = Pixmap::Create(static_cast<int>(info.width), static_cast<int>(rows), format);
    if (!pixmap) return NoPixmap(error, "image too large");
    std::array<Channel, 4> channels;
    for (std::size_t c = 0; c < 4; ++c)
        if (!MaskChannel(info.masks[c], channels[c])) return NoPixmap(error, "unsupported bit masks");
    for (std::int64_t r = 0; r < rows; ++r) {
        const auto row = info.pixelOffset + static_cast<std::size_t>(r * stride);
        std::uint8_t* out = pixmap->PixelPtr(0, static_cast<int>(info.height < 0 ? r : rows - 1 - r));
        if (info.bits > 8)
            DecodeDirectRow(data, info, channels, row, out);
        else if (!DecodePaletteRow(data, info, row, out))
            return NoPixmap(error, "colour index past the palette");
    }
    if (info.bits == 32 && info.alphaMaybeUnused) MakeOpaqueIfAlphaUnused(*pixmap);
    return pixmap;
}

}  // namespace platform
