/*
 * Writes the game's data files below one folder in five stages: font, models, images, theme and
 * sounds. The stages share one Output, which collects the names of the files written and keeps the
 * first error. A stage starts only while that error is empty, but a stage that has begun goes on
 * to its later files after a failed write. The font stage has to come first, because the image
 * stage opens the copied font from disk to draw the splash title.
 */
#include "tools/datagen/GameData.h"

#include "tools/datagen/Images.h"
#include "tools/datagen/ModelFile.h"
#include "tools/datagen/Models.h"
#include "tools/datagen/OggWriter.h"
#include "tools/datagen/PngWriter.h"
#include "tools/datagen/TextRenderer.h"
#include "tools/datagen/ThemeFile.h"
#include "tools/datagen/ThemeImages.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace datagen {

namespace {

namespace fs = std::filesystem;

constexpr const char* licenceFile = "fonts/gaming_korvix.LICENSE.txt";

// Writes files below the application folder and remembers what it wrote; the first failure sticks.
class Output {
public:
    // An empty error_ means success, so a message passed to Fail must not be empty.
    explicit Output(const std::string& dir) : dir_(dir) {}

    bool Failed() const { return !error_.empty(); }
    const std::string& Error() const { return error_; }
    const std::vector<std::string>& Written() const { return written_; }

    // Replaces the whole file, so a shorter result leaves no tail of an older one behind.
    void Bytes(const std::string& file, const void* data, size_t size) {
        const fs::path path = Prepare(file);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
        // A stream that failed to open stays failed through write, so no separate check of the
        // open is needed.
        Done(file, static_cast<bool>(out));
    }
    // Passes size() as the byte count, so the container's elements must be one byte wide, as in
    // std::string or a vector of uint8_t.
    template <typename Container>
    void Bytes(const std::string& file, const Container& bytes) {
        Bytes(file, bytes.data(), bytes.size());
    }
    // The same channel count goes to the canvas and to WritePng, which refuses rows whose size
    // doesn't match it.
    void Png(const std::string& file, const Canvas& canvas, int channels) {
        const fs::path path = Prepare(file);
        Done(file, WritePng(path.string(), canvas.Width(), canvas.Height(), channels, canvas.Bytes(channels)));
    }
    void Fail(const std::string& message) {
        if (error_.empty()) error_ = message;
    }

private:
    // The error code of create_directories is dropped on purpose of flow: a missing folder makes
    // the following open fail, and Done then reports the file.
    fs::path Prepare(const std::string& file) {
        const fs::path path = fs::path(dir_) / file;
        std::error_code ec;
        fs::create_directories(path.parent_path(), ec);
        return path;
    }
    void Done(const std::string& file, bool ok) {
        if (ok)
            written_.push_back(file);
        else
            Fail("cannot write " + (fs::path(dir_) / file).string());
    }

    std::string dir_;
    std::string error_;
    std::vector<std::string> written_;
};

// Returns false when the file can't be opened; an empty file counts as read and gives empty bytes.
bool ReadFile(const std::string& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// Reads both sources before writing either, so an unreadable licence text doesn't leave a font
// without its licence.
void WriteFont(Output& out, const FontSource& source) {
    std::string font, copyright;
    if (!ReadFile(source.fontFile, font)) return out.Fail("cannot read the font " + source.fontFile);
    if (!ReadFile(source.copyrightFile, copyright)) return out.Fail("cannot read the font licence " + source.copyrightFile);
    out.Bytes(gameFontFile, font);
    std::string licence =
        "NOTICE\n"
        "fonts/gaming_korvix.ttf is an unmodified copy of DejaVuSans-Bold.ttf from the Debian package\n"
        "fonts-dejavu-core, renamed to the file name the game reads. Only the file name differs; the font\n"
        "itself is unchanged. Its licence (Bitstream Vera licence; the DejaVu changes are in the public\n"
        "domain) is the package's copyright file, reproduced below.\n"
        "\n";
    licence += copyright;
    out.Bytes(licenceFile, licence);
}

void WriteModels(Output& out) {
    out.Bytes("models/body.b3d", WriteModelFile(MakeBody(false)));
    out.Bytes("models/body_hit.b3d", WriteModelFile(MakeBody(true)));
    for (const ArmPose& pose : ArmPoses()) out.Bytes(pose.file, WriteModelFile(MakeArm(pose)));
    out.Bytes("models/ring.b3d", WriteModelFile(MakeRing()));
}

void WriteImages(Output& out, const std::string& appDir) {
    out.Png("images/shade1.png", MakeShadeRamp(), 3);
    out.Png("images/shade2.png", MakeHighlightRamp(), 3);
    // The splash title is drawn with the game's own font, as copied above.
    TextRenderer text((fs::path(appDir) / gameFontFile).string());
    // Tested before the loop because every splash size draws its title with this one renderer.
    if (!text.Ok()) return out.Fail("cannot open the game font for the splash title");
    const int sizes[4][2] = {{640, 480}, {800, 600}, {1024, 768}, {1280, 1024}};
    for (const auto& size : sizes) {
        // The first size gives "splash640x480.png", directly in the application folder.
        const std::string file = "splash" + std::to_string(size[0]) + "x" + std::to_string(size[1]) + ".png";
        out.Png(file, MakeSplash(size[0], size[1], text), 3);
    }
}

void WriteTheme(Output& out) {
    out.Bytes("theme/theme.ini", ThemeFileText());
    // Four channels keep the alpha of the theme images; the ramps and splash pictures use three.
    for (const ThemeImage& image : ThemeImages()) out.Png("theme/" + image.file, DrawThemeImage(image), 4);
}

void WriteSounds(Output& out) {
    for (const Sound& sound : MakeSounds()) out.Bytes(sound.file, EncodeOggVorbis(sound.samples));
}

}  // namespace

// Sets error to an empty string on success, so a message from an earlier call doesn't survive.
// After a failure the returned list is empty, yet files already written stay on disk.
std::vector<std::string> GenerateGameData(const std::string& appDir, const FontSource& font, std::string& error) {
    Output out(appDir);
    WriteFont(out, font);
    if (!out.Failed()) WriteModels(out);
    if (!out.Failed()) WriteImages(out, appDir);
    if (!out.Failed()) WriteTheme(out);
    if (!out.Failed()) WriteSounds(out);
    error = out.Error();
    return out.Failed() ? std::vector<std::string>{} : out.Written();
}

}  // namespace datagen
