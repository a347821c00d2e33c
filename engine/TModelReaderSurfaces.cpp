// The B3D reader's vertex and triangle chunks: where a vertex chunk holds each value, and the surfaces
// built from the vertices their triangles use.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/TMesh.h"
#include "engine/TModelReader.h"
#include "engine/TSurface.h"

namespace {

// A surface addresses at most this many vertices: its triangle corners are 16-bit.
constexpr int surfaceSpan = 65536;

}  // namespace

void B3DReader::ReadVertices() {
    VertexSet set;
    set.flags = Int();
    vertices_ = set;
    const std::int32_t sets = Int(), setSize = Int();
    // Each vertex holds its sets: sizes the rest of the file cannot hold are no sizes.
    if (sets < 0 || setSize < 0 || std::int64_t{sets} * setSize > std::int64_t(Left() / 4))
        return SkipChunk();
    LayOut(set, sets, setSize);
    // The entries run up to the next tag or the end of the file; only the last can be cut short.
    set.first = pos_;
    while (MoreEntries()) {
        ++set.count;
        pos_ += std::min(set.stride, Left());
    }
    vertices_ = set;
    verticesRead_ += std::size_t(set.count);
    if (set.count == 0) return;
    // What the chunk leaves in the working values: its last vertex's.
    std::vector<std::uint8_t> padded;
    const std::uint8_t* last = VertexBytes(set.count - 1, padded);
    if (set.normalAt >= 0)
        for (int k = 0; k < 3; ++k) normal_[k] = LittleEndianFloat(last + set.normalAt + 4 * k);
    if (set.colourAt >= 0)
        for (int k = 0; k < 4; ++k) colour_[k] = LittleEndianFloat(last + set.colourAt + 4 * k);
    for (int k = 0; k < set.lastSetTaken; ++k) uvw_[k] = LittleEndianFloat(last + set.lastSetAt + 4 * k);
}

void B3DReader::LayOut(VertexSet& set, int sets, int setSize) const {
    std::size_t at = 12;
    if (set.flags & 1) set.normalAt = std::ptrdiff_t(at), at += 12;
    if (set.flags & 2) set.colourAt = std::ptrdiff_t(at), at += 16;
    std::copy(normal_, normal_ + 3, set.normal);
    std::copy(colour_, colour_ + 4, set.colour);
    // Sets of no components read nothing, however many there are.
    const int setsRead = setSize > 0 ? sets : std::min(sets, 2);
    // Component k of set s lies in the vertex when the set is that long, else it is the working value;
    // a set not read at all gives 0.
    for (int s = 0; s < 2; ++s)
        for (int k = 0; k < 2; ++k) {
            const std::size_t j = std::size_t(2 * s + k);
            if (s < setsRead && k < setSize)
                set.uvAt[j] =
                    std::ptrdiff_t(at + 4 * (std::size_t(s) * std::size_t(setSize) + std::size_t(k)));
            else
                set.uv[j] = s < setsRead ? uvw_[k] : 0.0f;
        }
    if (setsRead > 0 && setSize > 0) {
        set.lastSetAt = std::ptrdiff_t(at + 4 * std::size_t(setsRead - 1) * std::size_t(setSize));
        set.lastSetTaken = std::min(setSize, 3);
    }
    set.stride = at + 4 * std::size_t(sets) * std::size_t(setSize);
}

const std::uint8_t* B3DReader::VertexBytes(int i, std::vector<std::uint8_t>& padded) const {
    const std::size_t at = vertices_.first + std::size_t(i) * vertices_.stride;
    if (size_ - at >= vertices_.stride) return data_ + at;
    padded.assign(vertices_.stride, 0);
    std::copy(data_ + at, data_ + size_, padded.begin());
    return padded.data();
}

void B3DReader::StartSurface() { surface_ = mesh_->CreateSurface(nullptr); }

void B3DReader::FinishSurface() {
    if (!surface_) return;
    TSurface& s = *surface_;
    surface_ = nullptr;
    const std::size_t corners = s.tris.size();
    const std::size_t kept = corners == 0 ? 0 : std::size_t(s.vmax - s.vmin + 1);
    // Surfaces overlapping without end could copy the vertices over and over: the kept vertices stay
    // within a bound of those read.
    if (corners == 0 || verticesKept_ + kept > 16 * verticesRead_ + surfaceSpan) {
        std::vector<std::uint16_t>().swap(s.tris);
        return;
    }
    verticesKept_ += kept;
    s.vert_coords.resize(3 * kept);
    s.vert_norm.resize(3 * kept);
    s.vert_col.resize(4 * kept);
    s.vert_tex_coords0.resize(2 * kept);
    s.vert_tex_coords1.resize(2 * kept);
    // Numbers past the vertex set's end (none: the triangles were checked) would keep zeros. The
    // layout is copied so that the stores into the arrays cannot alias it.
    const VertexSet set = vertices_;
    auto value = [&set](const std::uint8_t* p, int j) {
        return set.uvAt[j] >= 0 ? LittleEndianFloat(p + set.uvAt[j]) : set.uv[j];
    };
    std::vector<std::uint8_t> padded;
    const int end = std::min(s.vmax + 1, set.count);
    // Vertices whose whole entry the file holds: all but perhaps the last.
    const std::size_t whole = (size_ - set.first) / set.stride;
    for (int i = s.vmin; i < end; ++i) {
        const std::uint8_t* p =
            std::size_t(i) < whole ? data_ + set.first + std::size_t(i) * set.stride : VertexBytes(i, padded);
        const auto n = std::size_t(i - s.vmin);
        float* coords = &s.vert_coords[3 * n];
        coords[0] = LittleEndianFloat(p), coords[1] = LittleEndianFloat(p + 4),
        coords[2] = -LittleEndianFloat(p + 8);
        float* norm = &s.vert_norm[3 * n];
        if (set.normalAt >= 0) {
            const std::uint8_t* n3 = p + set.normalAt;
            norm[0] = LittleEndianFloat(n3), norm[1] = LittleEndianFloat(n3 + 4),
            norm[2] = -LittleEndianFloat(n3 + 8);
        } else {
            norm[0] = set.normal[0], norm[1] = set.normal[1], norm[2] = -set.normal[2];
        }
        // As VertexColor stores what it is given 0..255.
        float* col = &s.vert_col[4 * n];
        const bool own = set.colourAt >= 0;
        const std::uint8_t* q = own ? p + set.colourAt : p;
        col[0] = (own ? LittleEndianFloat(q) : set.colour[0]) * 255.0f / 255.0f;
        col[1] = (own ? LittleEndianFloat(q + 4) : set.colour[1]) * 255.0f / 255.0f;
        col[2] = (own ? LittleEndianFloat(q + 8) : set.colour[2]) * 255.0f / 255.0f;
        col[3] = own ? LittleEndianFloat(q + 12) : set.colour[3];
        float* tex0 = &s.vert_tex_coords0[2 * n];
        float* tex1 = &s.vert_tex_coords1[2 * n];
        tex0[0] = value(p, 0), tex0[1] = value(p, 1);
        tex1[0] = value(p, 2), tex1[1] = value(p, 3);
    }
    s.no_verts = s.vert_array_size = static_cast<int>(kept);
    // The corners were stored as read: renumbered from vmin now, in 16 bits as the span allows.
    const auto low = static_cast<std::uint16_t>(s.vmin);
    for (std::uint16_t& corner : s.tris) corner = static_cast<std::uint16_t>(corner - low);
    s.no_tris = static_cast<int>(corners / 3);
    s.tri_array_size = s.no_tris + 1;
    s.tris.resize(3 * std::size_t(s.tri_array_size), 0);
    s.reset_vbo = TSurface::dirtyAll;
}

void B3DReader::ReadTriangles() {
    const std::int32_t brushId = Int();
    if (!mesh_) {
        while (MoreEntries()) Int();
        return;
    }
    if (previousTag_ != Tag::TRIS || brushId != trisBrush_ || !surface_) {
        FinishSurface();
        StartSurface();
    }
    trisBrush_ = brushId;
    TSurface& s = *surface_;
    // Room for the triangles the chunk says it holds, as far as the file holds them (a last one cut
    // short included); more when the size says too little. Growing by at least doubling, so that many
    // small chunks of one surface cost no more than one; cut to those kept afterwards.
    const std::size_t said = chunkSize_ >= 4 ? std::size_t(chunkSize_) - 4 : Left();
    std::size_t used = s.tris.size();
    const std::size_t need = used + 3 * ((std::min(said, Left()) + 11) / 12);
    if (need > s.tris.capacity()) s.tris.reserve(std::max(need, 2 * s.tris.capacity()));
    s.tris.resize(need);
    const int count = vertices_.count;
    int low = s.vmin, high = s.vmax;
    auto take = [&](int a, int b, int c) {
        if (std::min({a, b, c}) < 0 || std::max({a, b, c}) >= count) return;
        const int newLow = std::min({low, a, b, c}), newHigh = std::max({high, a, b, c});
        if (newHigh - newLow >= surfaceSpan) return;
        low = newLow, high = newHigh;
        // Stored reversed, as AddTriangle stores them.
        std::uint16_t* kept = s.tris.data() + used;
        kept[0] = static_cast<std::uint16_t>(c), kept[1] = static_cast<std::uint16_t>(b);
        kept[2] = static_cast<std::uint16_t>(a), used += 3;
    };
    // Whole entries straight from the buffer; a last one cut short by the end of the file reads zeros.
    auto room = [&] {
        if (s.tris.size() - used < 3) s.tris.resize(std::max(2 * s.tris.size(), used + 3));
    };
    for (; Left() >= 12 && PeekTag() == Tag::None; pos_ += 12) {
        const std::uint8_t* at = data_ + pos_;
        room();
        take(int(LittleEndian(at)), int(LittleEndian(at + 4)), int(LittleEndian(at + 8)));
    }
    while (MoreEntries()) {
        const int a = Int(), b = Int(), c = Int();
        room();
        take(a, b, c);
    }
    s.tris.resize(used);
    s.vmin = low, s.vmax = high;
    if (auto brush = BrushById(meshBrush_)) mesh_->PaintEntity(brush);
    if (auto brush = BrushById(brushId)) s.PaintSurface(brush);
    if (PeekTag() != Tag::TRIS) {
        FinishSurface();
        if (!(vertices_.flags & 1)) mesh_->UpdateNormals();
    }
}
