/*
 * Takes one good PNG, JPEG and BMP and damages them by cutting, by random bytes after a valid
 * signature, by flipped image data and by single changed bytes. Most tests write the result to
 * disk through the fixture and expect no pixmap, while the byte-by-byte test decodes from memory
 * and accepts either outcome. The last test checks that each failed load logs one line with the
 * path.
 */
#include <png.h>

#include <filesystem>
#include <random>

#include "platform/ImageDecoders.h"
#include "platform/Log.h"
#include "tests/platform/PixmapFileTest.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes GoodPng() {
    testsupport::PngSpec spec;
    spec.width = 16, spec.height = 16, spec.colorType = PNG_COLOR_TYPE_RGBA;
    // The multiplication wraps when cut to a byte, which gives varied pixels that are the same on
    // every run.
    for (int i = 0; i < 16 * 16 * 4; ++i) spec.rows.push_back(static_cast<std::uint8_t>(i * 37));
    return testsupport::EncodePng(spec);
}

Bytes GoodJpeg() {
    Bytes pixels;
    for (int i = 0; i < 32 * 32 * 3; ++i) pixels.push_back(static_cast<std::uint8_t>(i * 13));
    return testsupport::EncodeJpeg(32, 32, 3, pixels, 90);
}

Bytes GoodBmp() {
    // Written by hand: 70 bytes in all, pixels at 54, a 40-byte header, 2 x 2 pixels, 24 bits. The
    // fields after these are zero.
    Bytes bytes = {'B', 'M', 70, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,  40,
                   0,   0,   0,  2, 0, 0, 0, 2, 0, 0, 0,  1, 0, 24, 0};
    bytes.resize(54, 0);
    for (int i = 0; i < 16; ++i) bytes.push_back(static_cast<std::uint8_t>(i));  // two rows of 6 + 2 padding
    return bytes;
}

// The standard fixes the output of mt19937 for a given seed, so a failing seed gives the same
// bytes on any platform.
Bytes Garbage(std::size_t size, unsigned seed) {
    std::mt19937 generator(seed);
    Bytes bytes(size);
    for (auto& b : bytes) b = static_cast<std::uint8_t>(generator());
    return bytes;
}

class PixmapDamagedFile : public PixmapFileTest {};

// The other tests depend on this one: if a sample didn't load undamaged, their refusals would
// prove nothing.
TEST_F(PixmapDamagedFile, GoodFilesLoad) {
    EXPECT_NE(LoadBytes(GoodPng()), nullptr);
    EXPECT_NE(LoadBytes(GoodJpeg()), nullptr);
    EXPECT_NE(LoadBytes(GoodBmp()), nullptr);
}

TEST_F(PixmapDamagedFile, TruncatedFilesGiveNone) {
    for (const auto& [kind, whole] :
         {std::pair{"png", GoodPng()}, {"jpeg", GoodJpeg()}, {"bmp", GoodBmp()}}) {
        const std::size_t size = whole.size();
        // The last two lengths lose only the tail: part of the PNG's closing checksum, the JPEG's
        // two-byte end marker or half of it, or row padding in the BMP. Even then the file must
        // not load.
        for (std::size_t length : {std::size_t{0}, std::size_t{1}, std::size_t{2}, std::size_t{3},
                                   std::size_t{8}, std::size_t{20}, size / 3, size / 2, size - 2, size - 1}) {
            const Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
            EXPECT_EQ(LoadBytes(cut), nullptr) << kind << " cut to " << length << " of " << size;
        }
    }
}

TEST_F(PixmapDamagedFile, GarbageAfterAValidSignatureGivesNone) {
    const std::vector<std::pair<const char*, Bytes>> signatures = {
        {"png", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}},
        {"jpeg", {0xFF, 0xD8, 0xFF}},
        {"bmp", {'B', 'M'}}};
    for (const auto& [kind, signature] : signatures)
        for (unsigned seed = 1; seed <= 20; ++seed) {
            Bytes bytes = signature;
            // Tails run from 50 to 1000 bytes, so the garbage ends at different points of the
            // headers.
            const Bytes tail = Garbage(seed * 50, seed);
            bytes.insert(bytes.end(), tail.begin(), tail.end());
            EXPECT_EQ(LoadBytes(bytes), nullptr) << kind << " seed " << seed;
        }
    // The same without any signature, where no format should be recognised.
    EXPECT_EQ(LoadBytes(Garbage(4000, 99)), nullptr);
}

TEST_F(PixmapDamagedFile, DamagedImageDataGivesNone) {
    // Bytes flipped in the middle of the coded data break the PNG's checksum and the JPEG's entropy code.
    for (auto [kind, bytes] : {std::pair{"png", GoodPng()}, {"jpeg", GoodJpeg()}}) {
        // XOR with a nonzero value changes each of the 16 bytes. The BMP is left out because it
        // has no checksum, and altered pixel bytes would still be a valid picture.
        for (std::size_t i = bytes.size() / 2; i < bytes.size() / 2 + 16; ++i) bytes[i] ^= 0x5A;
        EXPECT_EQ(LoadBytes(bytes), nullptr) << kind;
    }
}

// Under the sanitizers this walks every header field and length: a damaged byte anywhere may still
// decode, but never reads or writes out of bounds. In memory, as thousands of files would be slow.
TEST_F(PixmapDamagedFile, EveryDamagedByteLoadsOrFailsCleanly) {
    for (const auto& [kind, whole] :
         {std::pair{"png", GoodPng()}, {"jpeg", GoodJpeg()}, {"bmp", GoodBmp()}}) {
        for (std::size_t i = 0; i < whole.size(); ++i)
            for (std::uint8_t value :
                 {std::uint8_t{0x00}, std::uint8_t{0xFF}, static_cast<std::uint8_t>(~whole[i])}) {
                // A fresh copy each time, so just one byte is ever damaged. 0x00 or 0xFF may equal
                // the original, but the inverted value never does.
                Bytes bytes = whole;
                bytes[i] = value;
                std::string error;
                if (auto pixmap = platform::DecodeImage(bytes, error)) {
                    // When a damaged file does decode, a row of pixels must still fit in the
                    // pitch, or code walking the rows would run into the next one.
                    EXPECT_GE(pixmap->Pitch(), pixmap->Width() * platform::BytesPerPixel(pixmap->Format()))
                        << kind << " byte " << i;
                }
            }
    }
}

TEST_F(PixmapDamagedFile, MissingFileAndFolderGiveNoneAndNameThePath) {
    std::vector<std::string> lines;
    // The sink writes to a local vector, so it must be removed before the test returns. Until then
    // only EXPECT checks are used, as a failing ASSERT would leave early with the sink in place.
    platform::SetDebugSink([&](const std::string& line) { lines.push_back(line); });
    const std::string missing = (folder_.Path() / "missing.png").string();
    EXPECT_EQ(platform::Pixmap::Load(missing), nullptr);
    // A folder with a picture's name exists as a path but can't be read as a file, which is a
    // different failure from a missing one.
    std::filesystem::create_directory(folder_.Path() / "folder.png");
    EXPECT_EQ(platform::Pixmap::Load((folder_.Path() / "folder.png").string()), nullptr);
    EXPECT_EQ(LoadBytes({'B', 'M', 1}, "broken.bmp"), nullptr);
    platform::SetDebugSink(nullptr);
    // Stops here on a wrong count, since the checks below index all three lines.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find(missing), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("folder.png"), std::string::npos) << lines[1];
    EXPECT_NE(lines[2].find("broken.bmp"), std::string::npos) << lines[2];
}

}  // namespace
