// TModel: opening a B3D file (the folder switch, the header and its fatal errors) and trimming a
// surface to the vertices its triangles use.
#include "engine/TModel.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/TMesh.h"
#include "engine/TModelReader.h"
#include "engine/TSurface.h"
#include "platform/FileStream.h"
#include "platform/FileSystem.h"
#include "platform/Log.h"

namespace {

// The bytes of a whole file, read once into one buffer that the reader parses in place.
struct FileBytes {
    std::unique_ptr<std::uint8_t[]> data;
    std::size_t size = 0;
};

// The whole file, or false when it cannot be opened for reading.
bool ReadWholeFile(const std::string& path, FileBytes& bytes) {
    auto stream = platform::OpenFile(path, platform::FileMode::Read);
    if (!stream) return false;
    const auto size = static_cast<std::size_t>(std::max<std::int64_t>(stream->Size(), 0));
    // Not zero-filled first: the read writes every byte it counts.
    bytes.data = std::make_unique_for_overwrite<std::uint8_t[]>(size);
    bytes.size = stream->Read(bytes.data.get(), size);
    return true;
}

// The text before the path's last "/" or "\", whichever comes last.
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::int32_t LittleEndianInt(const FileBytes& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4 && at + i < bytes.size; ++i)
        value |= std::uint32_t{bytes.data[at + i]} << (8 * i);
    return static_cast<std::int32_t>(value);
}

}  // namespace

TMesh* TModel::LoadAnimB3D(const std::string& file, TEntity* parent) {
    FileBytes bytes;
    if (!ReadWholeFile(file, bytes)) platform::Fatal("File not found");
    const std::string saved = platform::CurrentDir();
    const std::string folder = FolderOf(file);
    if (!folder.empty()) platform::ChangeDir(folder);
    const std::string tag(reinterpret_cast<const char*>(bytes.data.get()),
                          std::min<std::size_t>(4, bytes.size));
    if (tag != "BB3D") platform::Fatal("Invalid b3d file");
    if (LittleEndianInt(bytes, 8) / 100 > 0) platform::Fatal("Invalid b3d file version");
    TEntity* root = B3DReader(bytes.data.get(), bytes.size, parent).Read();
    platform::ChangeDir(saved);
    return dynamic_cast<TMesh*>(root);
}

int TModel::TrimVerts(TSurface& surface) {
    if (surface.no_tris == 0) return 0;
    const int a = surface.vmin, b = surface.vmax;
    if (a > b || a < 0) return 0;
    const auto n = static_cast<std::size_t>(b - a + 1);
    auto cut = [&](std::vector<float>& array, std::size_t group) {
        std::vector<float> kept(n * group, 0.0f);
        const std::size_t from = std::size_t(a) * group;
        for (std::size_t i = 0; i < kept.size() && from + i < array.size(); ++i) kept[i] = array[from + i];
        array = std::move(kept);
    };
    cut(surface.vert_coords, 3);
    cut(surface.vert_norm, 3);
    cut(surface.vert_col, 4);
    cut(surface.vert_tex_coords0, 2);
    cut(surface.vert_tex_coords1, 2);
    for (std::uint16_t& corner : surface.tris) corner = static_cast<std::uint16_t>(corner - a);
    surface.no_verts = surface.vert_array_size = static_cast<int>(n);
    surface.reset_vbo = TSurface::dirtyAll;
    return 0;
}
