// TTexture: loading and creating textures, the cache, the path lookup, the pixel passes, the frame grid
// and the per-texture settings. The OpenGL side is in TTextureGL.cpp.
#include "engine/TTexture.h"

#include <algorithm>
#include <cstdint>

#include "engine/TBrush.h"
#include "platform/FileSystem.h"
#include "platform/Log.h"

using platform::PixelFormat;
using platform::Pixmap;

// Turns image files or blank strips into OpenGL-backed textures and shares them through one list
// that owns a reference to each entry. Loads pass through PrepareLoad, which resolves the path,
// applies the filters, looks for an equal listed texture and only then decodes; the caller then
// cuts the image into frames or cube faces and uploads them. Creation skips the lookup and uploads
// windows of a blank strip. A load that fails after listing ends in Abandon, which undoes the
// listing. Old OpenGL names must be deleted before gltex is reassigned, since that array is the
// record of them.
std::list<std::shared_ptr<TTexture>> TTexture::tex_list;

namespace {

// Where the frames of a grid lie in an image.
struct FrameGrid {
    int frameWidth = 0, frameHeight = 0;
    int perRow = 0, rows = 0;
    int column = 0, row = 0;  // the first frame's cell
};

// The grid of `count` frames from `first` on, or false when the frames do not fit in the image.
bool PlaceFrames(const Pixmap& image, int frameWidth, int frameHeight, int first, int count,
                 FrameGrid& grid) {
    // Only 0 by 0 means the whole image; a single zero side is rejected by the next check.
    if (frameWidth == 0 && frameHeight == 0) {
        frameWidth = image.Width();
        frameHeight = image.Height();
    }
    if (frameWidth <= 0 || frameHeight <= 0 || count <= 0 || first < 0) return false;
    grid.frameWidth = frameWidth;
    grid.frameHeight = frameHeight;
    grid.perRow = image.Width() / frameWidth;
    grid.rows = image.Height() / frameHeight;
    if (grid.perRow == 0 || grid.rows == 0) return false;
    // A start past the last cell wraps to the top: in a grid of 4 by 2, frame 9 gives column 1 and
    // row (9 / 4) % 2 = 0.
    grid.column = first % grid.perRow;
    grid.row = (first / grid.perRow) % grid.rows;
    // Counting on from the first cell, the last frame's row must still be in the grid.
    const std::int64_t lastRow = grid.row + (std::int64_t{grid.column} + count - 1) / grid.perRow;
    // With 4 cells per row and 2 rows, starting at cell 3, 3 frames end in row (3 + 3 - 1) / 4 = 1
    // and fit, while 6 frames would end in row 2 and are refused. The 64-bit sum keeps a huge
    // count from overflowing.
    return lastRow < grid.rows;
}

}  // namespace

// The names go first because DeleteNames reads them from gltex, which is emptied here afterwards.
int TTexture::FreeTexture() {
    DeleteNames();
    pixmap.reset();
    gltex.clear();
    cube_pixmap = {};
    // Last: the cache may hold the only reference to this texture.
    Unlist();
    return 0;
}

// Returns an empty pointer so that a failing load can report, clean up and return in one
// statement. The settings and file name stay on the object, which lives on if the caller holds it.
std::shared_ptr<TTexture> TTexture::Abandon(const std::string& reason) {
    if (!reason.empty()) platform::DebugLog(reason + file);
    // Out of the cache nothing would free its textures any more.
    DeleteNames();
    pixmap.reset();
    Unlist();
    return nullptr;
}

void TTexture::Unlist() {
    auto it =
        std::find_if(tex_list.begin(), tex_list.end(), [this](const auto& t) { return t.get() == this; });
    if (it == tex_list.end()) return;
    // Moving the reference out of the node delays a possible destruction of this object until the
    // erase has finished. It may happen as this function returns, so a caller must not touch
    // members afterwards unless it holds its own reference.
    const std::shared_ptr<TTexture> keep = std::move(*it);
    tex_list.erase(it);
}

namespace {

// The texture to fill (a new, listed one when none is given) set up with a blank strip.
std::shared_ptr<TTexture> Blank(std::shared_ptr<TTexture> texture, std::shared_ptr<Pixmap> strip, int flags,
                                int frames) {
    // Only a new texture is listed here; one passed in keeps whatever place it has in the cache,
    // so it is not entered twice.
    if (!texture) {
        texture = std::make_shared<TTexture>();
        TTexture::tex_list.push_back(texture);
    }
    texture->pixmap = std::move(strip);
    texture->flags = flags;
    texture->no_frames = frames;
    return texture;
}

}  // namespace

std::shared_ptr<TTexture> TTexture::CreateTexture(int w, int h, int newFlags, int frames,
                                                  std::shared_ptr<TTexture> texture) {
    // The cube-map path comes before the checks because it ignores the frame count.
    if (newFlags & flagCubeMap) return CreateCubeMapTexture(w, h, newFlags, std::move(texture));
    // The division tests that w * frames, the width of the strip, fits in an int without computing
    // the product.
    if (w <= 0 || h <= 0 || frames <= 0 || w > INT32_MAX / frames) return nullptr;
    auto strip = Pixmap::Create(w * frames, h, PixelFormat::RGBA8888);
    if (!strip) return nullptr;
    // Done only once the strip exists, so a failed allocation leaves a passed-in texture as it
    // was.
    if (texture) texture->DeleteNames();
    texture = Blank(std::move(texture), strip, newFlags, frames);
    texture->gltex.assign(static_cast<std::size_t>(frames), 0);
    for (int i = 0; i < frames; ++i) texture->UploadFrame(i, strip->Window(i * w, 0, w, h));
    return texture;
}

std::shared_ptr<TTexture> TTexture::CreateCubeMapTexture(int w, int h, int newFlags,
                                                         std::shared_ptr<TTexture> texture) {
    if (w <= 0 || h <= 0 || w > INT32_MAX / cubeFaces) return nullptr;
    auto strip = Pixmap::Create(w * cubeFaces, h, PixelFormat::RGBA8888);
    if (!strip) return nullptr;
    if (texture) texture->DeleteNames();
    texture = Blank(std::move(texture), strip, newFlags, 1);
    texture->UploadCubeMap(strip, w);
    return texture;
}

std::shared_ptr<TTexture> TTexture::LoadTexture(const std::string& path, int newFlags,
                                                std::shared_ptr<TTexture> texture) {
    return LoadAnimTexture(path, newFlags, 0, 0, 0, 1, std::move(texture));
}

std::shared_ptr<TTexture> TTexture::PrepareLoad(std::string path, int newFlags,
                                                std::shared_ptr<TTexture> texture, bool& cached) {
    cached = false;
    if (!texture) texture = std::make_shared<TTexture>();
    if (FileFind(path) == 0) return nullptr;
    texture->file = path;
    texture->file_abs = FileAbs(path);
    texture->flags = newFlags;
    // The filters must run before the cache lookup, because flags are part of the key; otherwise a
    // filtered texture would not match its own listed entry.
    texture->FilterFlags();

    if (auto listed = texture->TexInList()) {
        // Finding the texture itself means a reload in place: it is already listed, so it goes on
        // to decoding without a second entry.
        if (listed != texture) {
            cached = true;
            return listed;
        }
    } else {
        tex_list.push_back(texture);
    }

    // The decoder names the file when it cannot read it.
    auto image = Pixmap::Load(path);
    if (!image) return texture->Abandon("");
    // Read before the conversion, since the RGBA result has an alpha channel whether or not the
    // file had one. An image with its own alpha keeps it.
    const bool hadAlpha = platform::HasAlpha(image->Format());
    if (image->Format() != PixelFormat::RGBA8888) image = image->Convert(PixelFormat::RGBA8888);
    if ((texture->flags & flagAlpha) && !hadAlpha) image = ApplyAlpha(image);
    if (texture->flags & flagMasked) image = image->MaskColor(0x000000);
    if (!image) return texture->Abandon("ERROR: Cannot convert texture: ");
    // A texture loaded afresh in place lets go of the textures of its last load.
    texture->DeleteNames();
    texture->pixmap = image;
    return texture;
}

std::shared_ptr<TTexture> TTexture::LoadAnimTexture(const std::string& path, int newFlags, int frameWidth,
                                                    int frameHeight, int firstFrame, int frameCount,
                                                    std::shared_ptr<TTexture> texture) {
    if (newFlags & flagCubeMap) return LoadCubeMapTexture(path, newFlags, std::move(texture));
    bool cached = false;
    texture = PrepareLoad(path, newFlags, std::move(texture), cached);
    // A cached texture is returned with the frames it already has; the grid arguments are not
    // applied to it.
    if (!texture || cached) return texture;

    FrameGrid grid;
    if (!PlaceFrames(*texture->pixmap, frameWidth, frameHeight, firstFrame, frameCount, grid))
        return texture->Abandon("ERROR: Texture frames outside the image: ");
    texture->no_frames = frameCount;
    // UploadFrame writes its name at an index, so the slots must exist first. PrepareLoad has
    // already deleted the earlier names.
    texture->gltex.assign(static_cast<std::size_t>(frameCount), 0);
    int column = grid.column, row = grid.row;
    for (int i = 0; i < frameCount; ++i) {
        texture->UploadFrame(i, texture->pixmap->Window(column * grid.frameWidth, row * grid.frameHeight,
                                                        grid.frameWidth, grid.frameHeight));
        // Frames run left to right, then down: from column 3 of a grid 4 wide, the cells are (3,
        // 0), (0, 1), (1, 1). PlaceFrames has ensured that row stays inside the image.
        if (++column == grid.perRow) {
            column = 0;
            ++row;
        }
    }
    return texture;
}

std::shared_ptr<TTexture> TTexture::LoadCubeMapTexture(const std::string& path, int newFlags,
                                                       std::shared_ptr<TTexture> texture) {
    bool cached = false;
    texture = PrepareLoad(path, newFlags, std::move(texture), cached);
    if (!texture || cached) return texture;
    // Columns left over are not used: a strip 770 wide gives faces of 128, and the last 2 columns
    // are skipped.
    const int faceWidth = texture->pixmap->Width() / cubeFaces;
    if (faceWidth == 0) return texture->Abandon("ERROR: Cube map strip narrower than six faces: ");
    texture->no_frames = 1;
    texture->UploadCubeMap(texture->pixmap, faceWidth);
    return texture;
}

int TTexture::TextureBlend(int newBlend) {
    blend = newBlend;
    return 0;
}

// Unlike the blend mode, the UV set is not compared by TexInList, so changing it leaves the cache
// key alone.
int TTexture::TextureCoords(int set) {
    coords = set;
    return 0;
}

int TTexture::ScaleTexture(float u, float v) {
    // A requested scale of 2 is stored as 0.5.
    u_scale = 1.0f / u;
    v_scale = 1.0f / v;
    return 0;
}

int TTexture::PositionTexture(float u, float v) {
    u_pos = -u;
    v_pos = -v;
    return 0;
}

int TTexture::RotateTexture(float degrees) {
    angle = degrees;
    return 0;
}

std::shared_ptr<TTexture> TTexture::GetBrushTexture(const std::shared_ptr<TBrush>& brush, int index) {
    if (!brush || index < 0 || index >= TBrush::slotCount) return nullptr;
    return brush->tex[static_cast<std::size_t>(index)];
}

// Stored unchecked; BackBufferToTex tests the range and copies nothing for a face outside 0..5.
int TTexture::SetCubeFace(int face) {
    cube_face = face;
    return 0;
}

int TTexture::SetCubeMode(int mode) {
    cube_mode = mode;
    return 0;
}

int TTexture::MipmapWidth(int level) const {
    if (level < 0 || level > no_mipmaps) return 0;
    // The shorter side reaches 1 first and stays there: a 64 by 16 texture has height 1 at level
    // 5, where the shift alone would give 0.
    return std::max(1, width >> level);
}

int TTexture::MipmapHeight(int level) const {
    if (level < 0 || level > no_mipmaps) return 0;
    return std::max(1, height >> level);
}

int TTexture::FileFind(std::string& path) {
    if (platform::FileType(path) != 0) return 1;
    // When no separator is found, npos + 1 wraps to 0 and the whole name is kept. The two cuts
    // together handle mixed separators: "a\b/c.png" becomes "b/c.png", then "c.png".
    std::string bare = path.substr(path.find_last_of('\\') + 1);
    bare = bare.substr(bare.find_last_of('/') + 1);
    path = bare;
    if (platform::FileType(bare) != 0) return 1;
    platform::DebugLog("ERROR: Cannot find texture: " + bare);
    return 0;
}

std::string TTexture::FileAbs(const std::string& path) {
    // A colon anywhere, as in a drive prefix, or a leading "/" counts as absolute.
    const bool absolute = path.find(':') != std::string::npos || (!path.empty() && path[0] == '/');
    return platform::ForwardSlashes(absolute ? path : platform::CurrentDir() + "/" + path);
}

std::shared_ptr<TTexture> TTexture::TexInList() const {
    for (const auto& t : tex_list) {
        // The floats are compared exactly, which works because equal requests store equal values.
        // A fresh texture carries the default settings, so it matches only entries that still have
        // them.
        if (t->file == file && t->flags == flags && t->blend == blend && t->u_scale == u_scale &&
            t->v_scale == v_scale && t->u_pos == u_pos && t->v_pos == v_pos && t->angle == angle)
            return t;
    }
    return nullptr;
}

std::shared_ptr<Pixmap> TTexture::AdjustPixmap(const std::shared_ptr<Pixmap>& source) {
    const int w = Pow2Size(source->Width()), h = Pow2Size(source->Height());
    if (w == source->Width() && h == source->Height()) return source;
    return source->Resize(w, h);
}

// Gives 128 for 100 and 1 for zero or negative input. Doubling stops at 2 to the 30th, since one
// more step would overflow an int.
int TTexture::Pow2Size(int n) {
    int size = 1;
    while (size < n && size < (1 << 30)) size *= 2;
    return size;
}

std::shared_ptr<Pixmap> TTexture::ApplyAlpha(const std::shared_ptr<Pixmap>& source) {
    auto result = source->Convert(PixelFormat::RGBA8888);
    if (!result) return nullptr;
    for (int y = 0; y < result->Height(); ++y) {
        // The pointer is fetched anew for each row, so the loop does not depend on rows being
        // packed without padding. The sum is taken as int and cannot wrap: 30, 60 and 90 give
        // alpha 60.
        std::uint8_t* p = result->PixelPtr(0, y);
        for (int x = 0; x < result->Width(); ++x, p += 4)
            p[3] = static_cast<std::uint8_t>((p[0] + p[1] + p[2]) / 3);
    }
    return result;
}
