#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Pixmap.h"
#include "tests/support/ImageFiles.h"
#include "tests/support/TempAppFolder.h"

// Writes image bytes into a fresh folder and loads them back as a pixmap.
class PixmapFileTest : public ::testing::Test {
  protected:
    std::shared_ptr<platform::Pixmap> LoadBytes(const std::vector<std::uint8_t>& bytes,
                                                const std::string& name = "image") {
        testsupport::WriteBytes(folder_.Path() / name, bytes);
        return platform::Pixmap::Load((folder_.Path() / name).string());
    }

    // The pixels row by row without the padding of the pitch.
    static std::vector<std::uint8_t> PackedPixels(const platform::Pixmap& pixmap) {
        std::vector<std::uint8_t> packed;
        const int rowBytes = pixmap.Width() * platform::BytesPerPixel(pixmap.Format());
        for (int y = 0; y < pixmap.Height(); ++y)
            packed.insert(packed.end(), pixmap.PixelPtr(0, y), pixmap.PixelPtr(0, y) + rowBytes);
        return packed;
    }

    testsupport::TempAppFolder folder_;
};
