/*
 * Lets a test paint a small PNG from a function of x and y, load it through the engine and compare
 * the texels that GL then holds. SetUp and TearDown bracket each test, so files, filters and
 * caught debug lines don't carry over to the next one. The texel readers talk to GL directly and
 * need the window that the base SetUp opens.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/TTexture.h"
#include "engine/TTextureFilter.h"
#include "engine/commands/TextureCommands.h"
#include "platform/Log.h"
#include "tests/engine/RenderFixture.h"
#include "tests/support/ImageFiles.h"
#include "tests/support/TempAppFolder.h"

// One texel or pixel, 0-255 per channel.
struct Texel {
    int r = 0, g = 0, b = 0, a = 255;
    friend bool operator==(const Texel&, const Texel&) = default;
};

inline std::ostream& operator<<(std::ostream& os, const Texel& t) {
    return os << "(" << t.r << ", " << t.g << ", " << t.b << ", " << t.a << ")";
}

// The engine window in a fresh temporary folder, with no texture filters and the debug lines caught.
class TextureWindow : public RenderScene {
  protected:
    using Colour = std::function<Texel(int x, int y)>;

    void SetUp() override {
        RenderScene::SetUp();
        folder = std::make_unique<testsupport::TempAppFolder>();
        ClearTextureFilters();
        // The sink holds `this`, so TearDown must remove it before the fixture and its
        // `debugLines` are gone. Lines logged during the base SetUp come too early to be caught.
        platform::SetDebugSink([this](const std::string& line) { debugLines.push_back(line); });
    }

    // The sink goes first, so lines logged during teardown are not recorded; the folder goes last,
    // after the scene that may have used its files.
    void TearDown() override {
        platform::SetDebugSink(nullptr);
        RenderScene::TearDown();
        ClearTextureFilters();
        folder.reset();
    }

    // Writes a PNG of RGBA (alpha true) or RGB pixels given by `colour`.
    static void WritePng(const std::string& path, int w, int h, const Colour& colour, bool alpha = false) {
        testsupport::PngSpec spec;
        spec.width = w;
        spec.height = h;
        spec.colorType = alpha ? 6 : 2;  // PNG colour types RGBA and RGB
        // Rows are packed without padding, top row first: 8x8 gives 192 bytes as RGB and 256 as
        // RGBA.
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const Texel t = colour(x, y);
                // The cast keeps the low eight bits, so a channel of 256 would be written as 0.
                spec.rows.push_back(static_cast<std::uint8_t>(t.r));
                spec.rows.push_back(static_cast<std::uint8_t>(t.g));
                spec.rows.push_back(static_cast<std::uint8_t>(t.b));
                if (alpha) spec.rows.push_back(static_cast<std::uint8_t>(t.a));
            }
        }
        testsupport::WriteBytes(path, testsupport::EncodePng(spec));
    }

    static void WritePlainPng(const std::string& path, int w = 4, int h = 4, Texel c = {200, 100, 50, 255}) {
        WritePng(path, w, h, [c](int, int) { return c; });
    }

    // The texels of one level of a 2D texture (or of a cube face target), row by row from the top.
    static std::vector<Texel> Texels(unsigned name, int level, int& w, int& h,
                                     unsigned target = GL_TEXTURE_2D) {
        // GL binds a cube map as a whole, while the level queries below name a single face.
        const GLenum bindTarget = target == GL_TEXTURE_2D ? GL_TEXTURE_2D : GL_TEXTURE_CUBE_MAP;
        glBindTexture(bindTarget, name);
        glGetTexLevelParameteriv(target, level, GL_TEXTURE_WIDTH, &w);
        glGetTexLevelParameteriv(target, level, GL_TEXTURE_HEIGHT, &h);
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(4 * w * h));
        // Rows must be packed tightly to fit 4 * w * h bytes; an alignment of 8 would pad a
        // one-texel row from 4 bytes to 8.
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glGetTexImage(target, level, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
        std::vector<Texel> texels;
        for (std::size_t i = 0; i + 3 < bytes.size(); i += 4)
            texels.push_back(Texel{bytes[i], bytes[i + 1], bytes[i + 2], bytes[i + 3]});
        return texels;
    }

    static std::vector<Texel> Texels(unsigned name, int level = 0) {
        int w = 0, h = 0;
        return Texels(name, level, w, h);
    }

    // Matches whole lines exactly; a part of a line does not count.
    bool Logged(const std::string& line) const {
        for (const auto& l : debugLines)
            if (l == line) return true;
        return false;
    }

    std::unique_ptr<testsupport::TempAppFolder> folder;
    std::vector<std::string> debugLines;
};
