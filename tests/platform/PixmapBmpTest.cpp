/*
 * Builds BMP files in memory from a small description, loads them through the fixture and compares
 * format and packed pixels with bytes worked out by hand. Bmp holds header fields and row data
 * separately and doesn't check that they agree, so a test can start from a good picture and make
 * one field lie. The valid layouts must all come out top row first, whatever order the file uses.
 * The damaged and absurd ones must give no pixmap, and the absurd ones exactly one log line each.
 */
#include "tests/platform/PixmapFileTest.h"
#include "tests/support/DebugLines.h"

namespace {

using platform::PixelFormat;
using Bytes = std::vector<std::uint8_t>;

// Appends the low `bytes` bytes of the value, lowest first: 0x7C00 in two bytes becomes 00 7C. At
// most 4 may be asked for, as a larger shift would exceed the 32-bit value.
void PutLe(Bytes& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// A BMP file laid out by hand. `rows` are the pixel rows as the file stores them, padding included.
struct Bmp {
    Bmp(std::int32_t w, std::int32_t h, int b = 24) : width(w), height(h), bits(b) {}

    // A negative height means that the file stores its top row first.
    std::int32_t width, height;
    int bits;
    // 0 is plain pixels, 1 and 2 are run-length coding for 8 and 4 bits, and 3 says that the
    // channel masks apply.
    std::uint32_t compression = 0;
    // Use 40, or at least 56: any other length has Encode write four masks after the first 40
    // bytes and then cut or pad to this size.
    std::uint32_t headerSize = 40;
    // Written as it stands and not derived from the palette, so a header can claim more entries
    // than the file holds.
    std::uint32_t colorsUsed = 0;
    std::vector<std::uint32_t> masks;  // red, green, blue after a 40-byte header, or inside a longer one
    Bytes palette;                     // blue, green, red, 0 per entry
    Bytes rows;

    Bytes Encode() const {
        // After a 40-byte header the masks are extra data that pushes the pixels back; in a longer
        // header they are already part of its size.
        const std::uint32_t maskBytes = headerSize == 40 ? static_cast<std::uint32_t>(4 * masks.size()) : 0;
        // Where the pixels start: 14 + 40 = 54 for a plain 24-bit file, and 70 with a palette of
        // four 4-byte entries.
        const std::uint32_t offset = 14 + headerSize + maskBytes + static_cast<std::uint32_t>(palette.size());
        Bytes out = {'B', 'M'};
        PutLe(out, offset + static_cast<std::uint32_t>(rows.size()), 4);
        PutLe(out, 0, 4);
        // This lands at byte 10 and the header size at byte 14. The tests that patch encoded bytes
        // rely on both positions.
        PutLe(out, offset, 4);
        PutLe(out, headerSize, 4);
        PutLe(out, static_cast<std::uint32_t>(width), 4);
        PutLe(out, static_cast<std::uint32_t>(height), 4);
        PutLe(out, 1, 2);
        PutLe(out, static_cast<std::uint32_t>(bits), 2);
        PutLe(out, compression, 4);
        PutLe(out, static_cast<std::uint32_t>(rows.size()), 4);
        PutLe(out, 2835, 4);
        PutLe(out, 2835, 4);
        PutLe(out, colorsUsed, 4);
        PutLe(out, 0, 4);
        if (headerSize == 40) {
            for (std::uint32_t mask : masks) PutLe(out, mask, 4);
        } else {
            // Missing masks are written as zero, so the fourth, for alpha, always has a defined
            // value.
            for (std::size_t i = 0; i < 4; ++i) PutLe(out, i < masks.size() ? masks[i] : 0, 4);
            // Fills the remaining header fields with zeros: a 108-byte header has 56 bytes written
            // by now and gets 52 more.
            out.resize(14 + headerSize, 0);
        }
        out.insert(out.end(), palette.begin(), palette.end());
        out.insert(out.end(), rows.begin(), rows.end());
        return out;
    }
};

// 3x2, 24 bits: top row red, green, blue; bottom row (10,20,30), (40,50,60), (70,80,90). Rows of 9 bytes
// padded to 12.
const Bytes bottomRow24 = {30, 20, 10, 60, 50, 40, 90, 80, 70, 0, 0, 0};
const Bytes topRow24 = {0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 0, 0};
// The picture as it must load: top row first, blue before red, and without the three padding bytes
// of each row.
const Bytes expected24 = {0, 0, 255, 0, 255, 0, 255, 0, 0, 30, 20, 10, 60, 50, 40, 90, 80, 70};

Bmp Bottom24() {
    Bmp bmp{3, 2};
    bmp.rows = bottomRow24;
    bmp.rows.insert(bmp.rows.end(), topRow24.begin(), topRow24.end());
    return bmp;
}

// Four entries: black, red, green, (10,20,30).
const Bytes palette4 = {0, 0, 0, 0, 0, 0, 255, 0, 0, 255, 0, 0, 30, 20, 10, 0};

// The height is taken from the data at 4 bytes a row, which suits widths that pad to exactly 4,
// such as 3 pixels at 8, 4 or 1 bits. Empty rows give height 0, so the run-length cases set it
// themselves.
Bmp Palettised(int bits, std::int32_t width, Bytes rows) {
    Bmp bmp{width, static_cast<std::int32_t>(rows.size() / 4), bits};
    bmp.colorsUsed = bits == 1 ? 2 : 4;
    bmp.palette = Bytes(palette4.begin(), palette4.begin() + 4 * bmp.colorsUsed);
    bmp.rows = std::move(rows);
    return bmp;
}

struct BmpCase {
    const char* name;
    Bmp bmp;
    PixelFormat format;
    Bytes expected;
};

std::vector<BmpCase> ValidCases() {
    Bmp topDown{3, -2};
    topDown.rows = topRow24;
    topDown.rows.insert(topDown.rows.end(), bottomRow24.begin(), bottomRow24.end());

    Bmp withAlpha{2, 1, 32};
    withAlpha.rows = {1, 2, 3, 128, 4, 5, 6, 255};
    Bmp paddingByte = withAlpha;
    // With every fourth byte zero, the byte counts as padding and the pixels become opaque. One
    // nonzero value, as in `withAlpha`, makes it real alpha.
    paddingByte.rows = {1, 2, 3, 0, 4, 5, 6, 0};
    Bmp rgbaMasks = withAlpha;  // bytes red, green, blue, alpha; a 56-byte header holds the alpha mask
    rgbaMasks.compression = 3;
    rgbaMasks.headerSize = 56;
    rgbaMasks.masks = {0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000};
    // The first pixel reads as 0x281E140A, low byte first. The red mask 0xFF picks 10 from it, so
    // the result in blue, green, red, alpha order is 30, 20, 10, 40.
    rgbaMasks.rows = {10, 20, 30, 40, 50, 60, 70, 80};
    Bmp v4NoAlphaMask = withAlpha;
    v4NoAlphaMask.compression = 3;
    v4NoAlphaMask.headerSize = 108;
    v4NoAlphaMask.masks = {0x00FF0000, 0x0000FF00, 0x000000FF, 0};
    // The alpha mask is zero, so the fourth byte must be ignored even where it is 99, and alpha
    // becomes 255.
    v4NoAlphaMask.rows = {1, 2, 3, 99, 4, 5, 6, 0};

    // Palette indices are packed from the high bits down. In the 4-bit case 0x31 0x20 gives 3, 1,
    // 2, and the last nibble is padding. In the 1-bit case 0xA0 starts with 101, which gives red,
    // black, red.
    return {
        {"24-bit bottom-up", Bottom24(), PixelFormat::BGR888, expected24},
        {"24-bit top-down", topDown, PixelFormat::BGR888, expected24},
        {"32-bit with alpha", withAlpha, PixelFormat::BGRA8888, {1, 2, 3, 128, 4, 5, 6, 255}},
        {"32-bit padding byte", paddingByte, PixelFormat::BGRA8888, {1, 2, 3, 255, 4, 5, 6, 255}},
        {"32-bit RGBA masks", rgbaMasks, PixelFormat::BGRA8888, {30, 20, 10, 40, 70, 60, 50, 80}},
        {"32-bit V4 masks without alpha", v4NoAlphaMask, PixelFormat::BGRA8888, {1, 2, 3, 255, 4, 5, 6, 255}},
        {"8-bit bottom-up",
         Palettised(8, 3, {0, 3, 1, 0, 1, 2, 3, 0}),
         PixelFormat::RGB888,
         {255, 0, 0, 0, 255, 0, 10, 20, 30, 0, 0, 0, 10, 20, 30, 255, 0, 0}},
        {"4-bit",
         Palettised(4, 3, {0x31, 0x20, 0, 0}),
         PixelFormat::RGB888,
         {10, 20, 30, 255, 0, 0, 0, 255, 0}},
        {"1-bit", Palettised(1, 3, {0xA0, 0, 0, 0}), PixelFormat::RGB888, {255, 0, 0, 0, 0, 0, 255, 0, 0}},
    };
}

// Layouts that SDL's reader knows: 16-bit pixels, run-length coding and the old 12-byte header.
std::vector<BmpCase> MoreLayouts() {
    Bmp sixteen{2, 1, 16};  // 5-5-5: red, blue
    // The two pixels are 0x7C00 and 0x001F, with all five red bits and all five blue bits set.
    // Each must widen to 255 and not stop at 248.
    sixteen.rows = {0x00, 0x7C, 0x1F, 0x00};
    Bmp rle8 = Palettised(8, 3, {});
    rle8.height = 2;
    rle8.compression = 1;
    // Pairs of count and index. A count of 0 is an escape: 0, 0 ends the row and 0, 1 ends the
    // picture.
    rle8.rows = {3, 1, 0, 0, 2, 2, 1, 3, 0, 1};  // bottom: 3 x red; top: 2 x green, (10,20,30); end
    Bmp rle4 = Palettised(4, 3, {});
    rle4.height = 1;
    rle4.compression = 2;
    // One run of three pixels that alternates between the two nibbles, 1, 2, 1.
    rle4.rows = {3, 0x12, 0, 1};  // red, green, red; end
    return {
        {"16-bit", sixteen, PixelFormat::RGB888, {255, 0, 0, 0, 0, 255}},
        {"8-bit run-length coded",
         rle8,
         PixelFormat::RGB888,
         {0, 255, 0, 0, 255, 0, 10, 20, 30, 255, 0, 0, 255, 0, 0, 255, 0, 0}},
        {"4-bit run-length coded", rle4, PixelFormat::RGB888, {255, 0, 0, 0, 255, 0, 255, 0, 0}},
    };
}

// 2x1, 24 bits, with the 12-byte header of the oldest files: 16-bit sizes, 3-byte palette entries.
Bytes OldHeader24() {
    Bytes out = {'B', 'M'};
    // The pixels start at 14 + 12 = 26, and one row of 6 bytes is padded to 8.
    PutLe(out, 26 + 8, 4);
    PutLe(out, 0, 4);
    PutLe(out, 26, 4);
    PutLe(out, 12, 4);
    PutLe(out, 2, 2);
    PutLe(out, 1, 2);
    PutLe(out, 1, 2);
    PutLe(out, 24, 2);
    out.insert(out.end(), {30, 20, 10, 60, 50, 40, 0, 0});
    return out;
}

using PixmapBmp = PixmapFileTest;

TEST_F(PixmapBmp, AFileWithTheOldHeaderDecodes) {
    auto old = LoadBytes(OldHeader24());
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(old->Format(), PixelFormat::BGR888);
    EXPECT_EQ(PackedPixels(*old), (Bytes{30, 20, 10, 60, 50, 40}));
}

TEST_F(PixmapBmp, SupportedLayoutsDecodeTopRowFirst) {
    std::vector<BmpCase> cases = ValidCases();
    for (BmpCase& more : MoreLayouts()) cases.push_back(std::move(more));
    for (const BmpCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto pixmap = LoadBytes(c.bmp.Encode());
        ASSERT_NE(pixmap, nullptr);
        EXPECT_EQ(pixmap->Width(), c.bmp.width);
        // A top-down file stores -2 here, but the pixmap must report 2.
        EXPECT_EQ(pixmap->Height(), std::abs(c.bmp.height));
        EXPECT_EQ(pixmap->Format(), c.format);
        EXPECT_EQ(PackedPixels(*pixmap), c.expected);
    }
}

TEST_F(PixmapBmp, SizesThatTheFileCannotBackGiveNone) {
    // Changes the description before encoding, whereas `patched` overwrites four bytes of the
    // finished file and leaves all the others as in the good one.
    auto with = [](auto change) {
        Bmp bmp = Bottom24();
        change(bmp);
        return bmp.Encode();
    };
    auto patched = [](std::size_t offset, std::uint32_t value) {
        Bytes bytes = Bottom24().Encode();
        for (std::size_t i = 0; i < 4; ++i) bytes[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
        return bytes;
    };
    auto truncated = Bottom24().Encode();
    // The byte removed is only padding at the end of the last stored row, yet the file must still
    // be refused.
    truncated.pop_back();
    auto palette8 = Palettised(8, 3, {0, 3, 1, 0, 1, 2, 3, 0});
    // Each change goes just past what the 24 bytes of rows can back. Width 4 would still fit in 12
    // bytes a row, but width 5 needs 16; a height of 3 needs 36 bytes. INT32_MIN is there because
    // its negation doesn't fit 32 bits.
    const std::vector<std::pair<const char*, Bytes>> cases = {
        {"one byte short", truncated},
        {"offset past the end", patched(10, 0xFFFF)},
        {"wider than its rows", with([](Bmp& b) { b.width = 5; })},
        {"taller than its rows", with([](Bmp& b) { b.height = 3; })},
        {"no rows", with([](Bmp& b) { b.height = 0; })},
        {"negative width", with([](Bmp& b) { b.width = -3; })},
        {"huge size", with([](Bmp& b) { b.width = 0x7FFFFFFF, b.height = INT32_MIN; })},
        {"run-length coded", with([](Bmp& b) { b.compression = 1; })},
        {"short header", patched(14, 12)},
        {"header past the end", patched(14, 4000)},
        {"palette past the end",
         [&] {
             auto b = palette8;
             // 200 entries would take 800 bytes, but only 24 follow the header.
             b.colorsUsed = 200;
             return b.Encode();
         }()},
        {"palette over 256",
         [&] {
             auto b = palette8;
             // An 8-bit index can't reach more than 256 entries.
             b.colorsUsed = 300;
             return b.Encode();
         }()},
        {"index past the palette",
         [&] {
             auto b = palette8;
             // The palette has entries 0 to 3, so 4 is the first index outside it.
             b.rows[1] = 4;
             return b.Encode();
         }()},
    };
    for (const auto& [name, bytes] : cases) EXPECT_EQ(LoadBytes(bytes), nullptr) << name;
}

// Sizes no sane picture has, in headers that are otherwise well formed: none overflows the size check
// or reaches SDL's allocation, and each is refused with one line naming the file. A good file beside
// them still reads.
TEST_F(PixmapBmp, AbsurdSizesAreRefusedWithOneLineNamingTheFile) {
    // Only the header grows; the file keeps its 24 bytes of pixels.
    const auto sized = [](std::int32_t width, std::int32_t height, int bits, std::uint32_t compression) {
        Bmp bmp = Bottom24();
        bmp.width = width, bmp.height = height, bmp.bits = bits, bmp.compression = compression;
        return bmp.Encode();
    };
    auto oldHeader = OldHeader24();
    // In the 12-byte header, width and height are 16-bit fields at bytes 18 and 20.
    oldHeader[18] = oldHeader[20] = 0xFF, oldHeader[19] = oldHeader[21] = 0x7F;  // 32767 x 32767
    // The sizes aim at different limits. The largest 24-bit picture needs about 1.4e19 bytes, more
    // than a signed 64-bit number holds; 65536 x 65536 pixels wrap to 0 in 32 bits; and 16384 x
    // 16384 at 4 bytes is exactly 1 GiB.
    const std::vector<std::pair<const char*, Bytes>> cases = {
        {"largest width and height", sized(0x7FFFFFFF, 0x7FFFFFFF, 24, 0)},
        {"largest width and height, top-down", sized(0x7FFFFFFF, -0x7FFFFFFF, 24, 0)},
        {"largest width and height, 32 bits", sized(0x7FFFFFFF, 0x7FFFFFFF, 32, 0)},
        {"largest width and height, run-length coded", sized(0x7FFFFFFF, 0x7FFFFFFF, 8, 1)},
        {"largest width", sized(0x7FFFFFFF, 1, 24, 0)},
        {"largest height", sized(1, 0x7FFFFFFF, 24, 0)},
        {"65536 x 65536", sized(65536, 65536, 24, 0)},
        {"at the size limit, rows missing", sized(16384, 16384, 32, 0)},
        {"65535 bits a pixel", sized(1000, 1000, 65535, 0)},
        {"old header, 32767 x 32767", oldHeader},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        // Made anew for each file, so the single line expected below belongs to this file alone.
        testsupport::DebugLines lines;
        EXPECT_EQ(LoadBytes(bytes, "absurd.bmp"), nullptr);
        ASSERT_EQ(lines.All().size(), 1u);
        EXPECT_NE(lines.All()[0].find("absurd.bmp"), std::string::npos) << lines.All()[0];
    }
    testsupport::DebugLines lines;
    auto good = LoadBytes(Bottom24().Encode(), "good.bmp");
    ASSERT_NE(good, nullptr);
    EXPECT_EQ(PackedPixels(*good), expected24);
    EXPECT_TRUE(lines.All().empty());
}

}  // namespace
