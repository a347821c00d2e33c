/*
 * Tests the surface class as plain data: how vertices and triangles are stored, how the arrays
 * grow, which operations mark what as changed, and how bad numbers are handled. A typical test
 * builds a TSurface on the stack, calls a few methods, then checks both the accessors and the
 * public arrays, because the two differ in the sign of z, the colour scale and the order of
 * corners. The dirty bits in reset_vbo start fully set and later operations only add to them, so a
 * test that wants to see one operation's effect must clear them first. The last test goes through
 * the free command functions instead, including calls with no surface.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/TBrush.h"
#include "engine/TSurface.h"
#include "engine/TTexture.h"
#include "engine/commands/SurfaceCommands.h"
#include "tests/engine/BrushExpect.h"

namespace {

// A surface holding one triangle over three vertices, with its dirty bits cleared.
struct OneTriangle {
    TSurface s;
    // Three vertices leave a capacity of 4, so the arrays have room behind the last vertex; the
    // out-of-range test relies on that.
    OneTriangle() {
        s.AddVertex(0, 0, 0, 0, 0, 0);
        s.AddVertex(0, 1, 0, 0, 0, 0);
        s.AddVertex(1, 1, 0, 0, 0, 0);
        s.AddTriangle(0, 1, 2);
        // Has to come after the additions. A new surface starts at -1 and additions only OR bits
        // in, so without this each row of the operation table would read -1.
        s.reset_vbo = 0;
    }
};

// The capacities start at 1 while the arrays are still empty, so a capacity is not the length of
// an array. CompareBrushes answers 1 for brushes that match, not 0 as a sorting comparison would.
TEST(Surface, NewSurfaceIsEmptyAndFullyDirty) {
    TSurface s;
    EXPECT_EQ(s.CountVertices(), 0);
    EXPECT_EQ(s.CountTriangles(), 0);
    EXPECT_EQ(s.reset_vbo, TSurface::dirtyAll);
    EXPECT_EQ(s.vert_array_size, 1);
    EXPECT_EQ(s.tri_array_size, 1);
    EXPECT_EQ(s.vmin, 1000000);
    EXPECT_EQ(s.vmax, 0);
    EXPECT_EQ(s.alpha_enable, 0);
    EXPECT_TRUE(s.vert_coords.empty());
    EXPECT_TRUE(s.tris.empty());
    EXPECT_TRUE(s.vert_bone1_no.empty());
    for (unsigned id : s.vbo_id) EXPECT_EQ(id, 0u);
    ASSERT_NE(s.brush, nullptr);
    EXPECT_EQ(TBrush::CompareBrushes(s.brush, std::make_shared<TBrush>()), 1);
}

struct DirtyRow {
    std::string operation;
    std::function<void(TSurface&)> run;
    // Compared with the whole of reset_vbo, not masked, so a bit too many fails just as a missing
    // one does.
    int expected;
};

// The rows show the meaning of the bits: 1 coordinates, 2 texture coordinates, 4 normals, 8
// colours, 16 triangles. AddVertex therefore gives 15 and AddTriangle 1 + 2 + 16 = 19, while -1
// has every bit set. Painting gives 0 because the brush is not part of the arrays. A texture set
// that does not exist still sets bit 2, although nothing is stored for it.
TEST(Surface, DirtyBitsFollowTheOperationTable) {
    const std::vector<DirtyRow> rows = {
        {"AddVertex", [](TSurface& s) { s.AddVertex(1, 2, 3, 0, 0, 0); }, 1 | 2 | 4 | 8},
        {"AddTriangle", [](TSurface& s) { s.AddTriangle(0, 1, 2); }, 1 | 2 | 16},
        {"VertexCoords", [](TSurface& s) { s.VertexCoords(1, 5, 5, 5); }, 1},
        {"VertexTexCoords set 0", [](TSurface& s) { s.VertexTexCoords(1, .5f, .5f, 0, 0); }, 2},
        {"VertexTexCoords set 1", [](TSurface& s) { s.VertexTexCoords(1, .5f, .5f, 0, 1); }, 2},
        {"VertexTexCoords set 7", [](TSurface& s) { s.VertexTexCoords(1, .5f, .5f, 0, 7); }, 2},
        {"VertexNormal", [](TSurface& s) { s.VertexNormal(1, 0, 1, 0); }, 4},
        {"VertexColor", [](TSurface& s) { s.VertexColor(1, 10, 20, 30, 1); }, 8},
        {"ClearSurface(0, 0)", [](TSurface& s) { s.ClearSurface(0, 0); }, -1},
        {"ClearSurface(1, 1)", [](TSurface& s) { s.ClearSurface(1, 1); }, -1},
        {"PaintSurface", [](TSurface& s) { s.PaintSurface(TBrush::CreateBrush(1, 2, 3)); }, 0},
        {"readers",
         [](TSurface& s) {
             s.VertexX(1), s.VertexZ(1), s.VertexRed(1), s.VertexAlpha(1), s.VertexNZ(1), s.VertexU(1, 0);
         },
         0},
        {"TriangleVertex", [](TSurface& s) { s.TriangleVertex(0, 1); }, 0},
        {"TriangleNX/NY/NZ", [](TSurface& s) { s.TriangleNX(0), s.TriangleNY(0), s.TriangleNZ(0); }, 0},
        {"Copy (the source)", [](TSurface& s) { s.Copy(); }, 0},
        {"UpdateNormals", [](TSurface& s) { s.UpdateNormals(); }, 0},
    };
    for (const auto& row : rows) {
        // A new surface for each row, since bits add up and the ClearSurface(1, 1) row would leave
        // nothing for the rows after it.
        OneTriangle t;
        row.run(t.s);
        EXPECT_EQ(t.s.reset_vbo, row.expected) << row.operation;
    }
}

// ORing any bit into -1 gives -1 again, so the later, narrower operations cannot make a full
// rebuild look like a partial one.
TEST(Surface, CopyIsFullyDirtyAndEveryBitKeepsMinusOne) {
    OneTriangle t;
    EXPECT_EQ(t.s.Copy()->reset_vbo, TSurface::dirtyAll);
    t.s.ClearSurface(0, 0);
    t.s.VertexNormal(0, 1, 0, 0);
    t.s.AddTriangle(0, 1, 2);
    EXPECT_EQ(t.s.reset_vbo, TSurface::dirtyAll);
}

// The capacity must end up strictly greater than the count: at 3 vertices 4 is enough, at 4 it is
// not and becomes 8. AddVertex returns the index of the new vertex, hence the comparison with the
// value before the increment.
TEST(Surface, VertexCapacityDoublesPastTheCount) {
    // Vertex count after each AddVertex -> capacity, worked out from "double until greater".
    const std::vector<std::pair<int, int>> expected = {{1, 2}, {2, 4},  {3, 4},  {4, 8},  {5, 8},
                                                       {7, 8}, {8, 16}, {9, 16}, {16, 32}};
    TSurface s;
    int added = 0;
    for (const auto& [count, capacity] : expected) {
        while (added < count) EXPECT_EQ(s.AddVertex(1, 1, 1, 0, 0, 0), added++);
        EXPECT_EQ(s.vert_array_size, capacity) << count << " vertices";
        // The arrays may be one element short of the capacity, so only a lower bound is checked:
        // with 4 vertices and capacity 8, at least 3 * 7 = 21 coordinates.
        EXPECT_GE(s.vert_coords.size(), 3u * (capacity - 1));
        EXPECT_GE(s.vert_norm.size(), 3u * (capacity - 1));
        EXPECT_GE(s.vert_tex_coords0.size(), 2u * (capacity - 1));
        EXPECT_GE(s.vert_tex_coords1.size(), 2u * (capacity - 1));
        EXPECT_GE(s.vert_col.size(), 4u * (capacity - 1));
    }
}

// The same doubling rule as for vertices, but AddTriangle returns the new count, not an index, so
// the first call gives 1 and the comparison uses the value after the increment.
TEST(Surface, TriangleCapacityDoublesPastTheCount) {
    const std::vector<std::pair<int, int>> expected = {{1, 2}, {2, 4}, {3, 4}, {4, 8}, {8, 16}, {17, 32}};
    TSurface s;
    int added = 0;
    for (const auto& [count, capacity] : expected) {
        while (added < count) EXPECT_EQ(s.AddTriangle(0, 0, 0), ++added);
        EXPECT_EQ(s.tri_array_size, capacity) << count << " triangles";
        EXPECT_GE(s.tris.size(), 3u * (capacity - 1));
    }
}

// Growing by n at once leaves the counts, capacities and array lengths that n single additions leave,
// from an empty surface, one that already holds some, and one whose capacity was trimmed to nothing.
TEST(Surface, GrowingByManyAtOnceMatchesAddingOneByOne) {
    struct Case {
        // capacityBefore is written over the capacity that the first additions left. For most rows
        // it is the same number (5 vertices give 8); the rows with 0 stand for a trimmed surface.
        int before, capacityBefore, grow;
    };
    for (const Case& c : std::vector<Case>{{0, 1, 1},
                                           {0, 1, 2},
                                           {0, 1, 7},
                                           {0, 1, 8},
                                           {3, 4, 1},
                                           {3, 4, 5},
                                           {5, 8, 300},
                                           {0, 0, 3},
                                           {2, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.before << " then " << c.grow);
        TSurface one, many;
        for (TSurface* s : {&one, &many}) {
            for (int i = 0; i < c.before; ++i) s->AddVertex(1, 2, 3, 0, 0, 0), s->AddTriangle(0, 1, 2);
            s->vert_array_size = s->tri_array_size = c.capacityBefore;
            // Cleared on both, so that the later comparison sees only the bits set by growing.
            // Growing by 0 must then set none, as the last row checks.
            s->reset_vbo = 0;
        }
        for (int i = 0; i < c.grow; ++i) one.AddVertex(0, 0, 0, 0, 0, 0), one.AddTriangle(0, 0, 0);
        // Both grow calls return the count before growing, which is the index of the first new
        // element. For triangles this differs from AddTriangle, which returns the count
        // afterwards.
        EXPECT_EQ(many.GrowVertices(c.grow), c.before);
        EXPECT_EQ(many.GrowTriangles(c.grow), c.before);
        EXPECT_EQ(many.CountVertices(), one.CountVertices());
        EXPECT_EQ(many.CountTriangles(), one.CountTriangles());
        // With 5 elements and 300 more, both ways must double from 8 up to 512, the first doubling
        // above 305.
        EXPECT_EQ(many.vert_array_size, one.vert_array_size);
        EXPECT_EQ(many.tri_array_size, one.tri_array_size);
        EXPECT_EQ(many.reset_vbo, one.reset_vbo);
        // Only the lengths are compared. The contents may differ, since AddVertex also fills in
        // values such as the white colour.
        for (auto array : {&TSurface::vert_coords, &TSurface::vert_norm, &TSurface::vert_col,
                           &TSurface::vert_tex_coords0, &TSurface::vert_tex_coords1})
            EXPECT_EQ((many.*array).size(), (one.*array).size());
        EXPECT_EQ(many.tris.size(), one.tris.size());
    }
}

TEST(Surface, CapacitiesTrimmedToNothingGrowAgain) {
    // A reader that trims empty arrays leaves capacity 0, which doubling alone would never leave.
    TSurface s;
    s.vert_array_size = 0;
    s.tri_array_size = 0;
    EXPECT_EQ(s.AddVertex(1, 2, 3, 0, 0, 0), 0);
    // The same capacity as a first addition to an untrimmed surface gives: 1 would not be greater
    // than the count of 1.
    EXPECT_EQ(s.vert_array_size, 2);
    EXPECT_EQ(s.VertexZ(0), 3.0f);
    EXPECT_EQ(s.AddTriangle(0, 0, 0), 1);
    EXPECT_EQ(s.tri_array_size, 2);
}

TEST(Surface, GrownArraysAreZeroFilled) {
    TSurface s;
    for (int i = 0; i < 5; ++i) s.AddVertex(9, 9, 9, 9, 9, 9);
    // Normals and texture set 1 are never written by AddVertex.
    for (float n : s.vert_norm) EXPECT_EQ(n, 0.0f);
    for (float uv : s.vert_tex_coords1) EXPECT_EQ(uv, 0.0f);
    // Five vertices use 15 coordinates; whatever lies behind them is spare capacity and must be
    // zero rather than a leftover of the 9s.
    for (std::size_t i = 3 * 5; i < s.vert_coords.size(); ++i) EXPECT_EQ(s.vert_coords[i], 0.0f);
}

// Storage differs from the interface in three ways: z is negated for coordinates and normals, red,
// green and blue are divided by 255, and alpha is kept as given. The accessors undo this, so a
// value written through them reads back unchanged.
TEST(Surface, VerticesAreStoredInOpenGLForm) {
    TSurface s;
    // The last argument, 9, is the third texture coordinate. It is not stored, so VertexW reads 0
    // below.
    const int v = s.AddVertex(1, 2, 3, 0.25f, 0.5f, 9);
    EXPECT_EQ(v, 0);
    EXPECT_EQ(s.vert_coords[0], 1.0f);
    EXPECT_EQ(s.vert_coords[1], 2.0f);
    EXPECT_EQ(s.vert_coords[2], -3.0f);
    EXPECT_EQ(s.vert_tex_coords0[0], 0.25f);
    EXPECT_EQ(s.vert_tex_coords0[1], 0.5f);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(s.vert_col[i], 1.0f);
    EXPECT_EQ(s.VertexZ(v), 3.0f);
    EXPECT_EQ(s.VertexU(v, 0), 0.25f);
    EXPECT_EQ(s.VertexV(v, 0), 0.5f);
    EXPECT_EQ(s.VertexU(v, 1), 0.0f);
    EXPECT_EQ(s.VertexW(v, 0), 0.0f);
    EXPECT_EQ(s.VertexRed(v), 255.0f);
    EXPECT_EQ(s.VertexGreen(v), 255.0f);
    EXPECT_EQ(s.VertexBlue(v), 255.0f);
    EXPECT_EQ(s.VertexAlpha(v), 1.0f);

    s.VertexNormal(v, 0, 0, 1);
    EXPECT_EQ(s.vert_norm[2], -1.0f);
    EXPECT_EQ(s.VertexNZ(v), 1.0f);

    s.VertexColor(v, 255, 127.5f, 0, 0.5f);
    EXPECT_EQ(s.vert_col[0], 1.0f);
    // 127.5 / 255 is exactly 0.5, which is why an exact comparison works here and on the way back.
    EXPECT_EQ(s.vert_col[1], 0.5f);
    EXPECT_EQ(s.vert_col[2], 0.0f);
    EXPECT_EQ(s.vert_col[3], 0.5f);
    EXPECT_EQ(s.VertexRed(v), 255.0f);
    EXPECT_EQ(s.VertexGreen(v), 127.5f);
    EXPECT_EQ(s.VertexBlue(v), 0.0f);
    EXPECT_EQ(s.VertexAlpha(v), 0.5f);

    s.VertexCoords(v, -4, 5, -6);
    EXPECT_EQ(s.vert_coords[2], 6.0f);
    EXPECT_EQ(s.VertexX(v), -4.0f);
    EXPECT_EQ(s.VertexY(v), 5.0f);
    EXPECT_EQ(s.VertexZ(v), -6.0f);

    s.VertexTexCoords(v, 0.75f, 0.125f, 3, 1);
    EXPECT_EQ(s.vert_tex_coords1[0], 0.75f);
    EXPECT_EQ(s.vert_tex_coords1[1], 0.125f);
    EXPECT_EQ(s.VertexU(v, 1), 0.75f);
    EXPECT_EQ(s.VertexV(v, 1), 0.125f);
    EXPECT_EQ(s.VertexW(v, 1), 0.0f);
    s.VertexTexCoords(v, 0.9f, 0.9f, 0, 2);  // no such set: nothing stored
    EXPECT_EQ(s.VertexU(v, 0), 0.25f);
    EXPECT_EQ(s.VertexU(v, 1), 0.75f);
    EXPECT_EQ(s.VertexU(v, 2), 0.0f);
    EXPECT_EQ(s.VertexV(v, 2), 0.0f);
}

// Negating z mirrors the geometry and so flips the winding; storing the corners backwards turns it
// round again. Corner c of triangle t sits at tris[3 * t + 2 - c], and TriangleVertex hides this
// from callers.
TEST(Surface, TrianglesAreStoredReversed) {
    TSurface s;
    EXPECT_EQ(s.AddTriangle(0, 1, 2), 1);
    EXPECT_EQ(s.tris[0], 2);
    EXPECT_EQ(s.tris[1], 1);
    EXPECT_EQ(s.tris[2], 0);
    EXPECT_EQ(s.TriangleVertex(0, 0), 0);
    EXPECT_EQ(s.TriangleVertex(0, 1), 1);
    EXPECT_EQ(s.TriangleVertex(0, 2), 2);
}

// Corners are cut to 16 bits without an error: 65537 becomes 1, -1 becomes 65535 and 70000 becomes
// 4464. A surface therefore cannot address a vertex above 65535.
TEST(Surface, TriangleCornersKeepTheirLow16Bits) {
    TSurface s;
    s.AddTriangle(65537, 0, 65535);
    s.AddTriangle(-1, 70000, 3);
    EXPECT_EQ(s.TriangleVertex(0, 0), 1);
    EXPECT_EQ(s.TriangleVertex(0, 2), 65535);
    EXPECT_EQ(s.TriangleVertex(1, 0), 65535);
    EXPECT_EQ(s.TriangleVertex(1, 1), 70000 - 65536);
}

// The edges are (0, 2, 0) and (2, 0, 0), whose cross product is (0, 0, -4). The result is not
// normalised: its length is twice the triangle's area of 2. It uses the interface's z, not the
// negated one in storage.
TEST(Surface, FaceNormalIsTheCrossOfTheEdgesInInterfaceForm) {
    TSurface s;
    s.AddVertex(-1, -1, -1, 0, 0, 0);
    s.AddVertex(-1, 1, -1, 0, 0, 0);
    s.AddVertex(1, 1, -1, 0, 0, 0);
    s.AddTriangle(0, 1, 2);
    EXPECT_EQ(s.TriangleNX(0), 0.0f);
    EXPECT_EQ(s.TriangleNY(0), 0.0f);
    EXPECT_EQ(s.TriangleNZ(0), -4.0f);
}

// A blended surface ranks above a plain one, so sorting in ascending order puts it last, after the
// opaque surfaces it has to blend with. Comparing with no surface counts as equal.
TEST(Surface, CompareOrdersByBlending) {
    TSurface blended, plain, plain2;
    blended.alpha_enable = 1;
    EXPECT_EQ(blended.Compare(&plain), 1);
    EXPECT_EQ(plain.Compare(&blended), -1);
    EXPECT_EQ(plain.Compare(&plain2), 0);
    EXPECT_EQ(blended.Compare(nullptr), 0);
}

// The first flag empties the vertices, the second the triangles, and each resets only its own
// capacity to 1. All bits become dirty whatever the flags, even with both 0.
TEST(Surface, ClearSurfaceEmptiesWhatItIsAskedTo) {
    OneTriangle t;
    t.s.vert_bone1_no = {1, 2, 3};
    t.s.ClearSurface(0, 1);
    EXPECT_EQ(t.s.CountTriangles(), 0);
    EXPECT_TRUE(t.s.tris.empty());
    EXPECT_EQ(t.s.tri_array_size, 1);
    EXPECT_EQ(t.s.CountVertices(), 3);
    EXPECT_EQ(t.s.reset_vbo, TSurface::dirtyAll);

    t.s.ClearSurface(1, 0);
    EXPECT_EQ(t.s.CountVertices(), 0);
    EXPECT_EQ(t.s.vert_array_size, 1);
    EXPECT_TRUE(t.s.vert_coords.empty());
    EXPECT_TRUE(t.s.vert_tex_coords0.empty());
    EXPECT_TRUE(t.s.vert_tex_coords1.empty());
    EXPECT_TRUE(t.s.vert_norm.empty());
    EXPECT_TRUE(t.s.vert_col.empty());
    EXPECT_EQ(t.s.vert_bone1_no.size(), 3u);  // bone arrays are the model reader's

    OneTriangle u;
    const auto coords = u.s.vert_coords;
    u.s.ClearSurface(0, 0);
    EXPECT_EQ(u.s.vert_coords, coords);
    EXPECT_EQ(u.s.CountTriangles(), 1);
    EXPECT_EQ(u.s.reset_vbo, TSurface::dirtyAll);
}

// Numbering starts again at 0, and the capacity grows from the reset value of 1 to 2 rather than
// going on from the old 4.
TEST(Surface, ClearedVerticesCanBeAddedAgain) {
    OneTriangle t;
    t.s.ClearSurface(1, 0);
    EXPECT_EQ(t.s.AddVertex(7, 8, 9, 0, 0, 0), 0);
    EXPECT_EQ(t.s.VertexX(0), 7.0f);
    EXPECT_EQ(t.s.vert_array_size, 2);
}

TSurface& WithTriangles(TSurface& s, const std::vector<std::array<int, 3>>& triangles) {
    for (const auto& t : triangles) s.AddTriangle(t[0], t[1], t[2]);
    return s;
}

// Reads through TriangleVertex, so the expected lists in the tests are written in the order passed
// to AddTriangle, not in the reversed order of storage.
std::vector<std::array<int, 3>> Corners(const TSurface& s) {
    std::vector<std::array<int, 3>> corners;
    for (int i = 0; i < s.CountTriangles(); ++i) {
        corners.push_back({s.TriangleVertex(i, 0), s.TriangleVertex(i, 1), s.TriangleVertex(i, 2)});
    }
    return corners;
}

TEST(Surface, RemoveTriKeepsTheOthersInOrderAndWinding) {
    TSurface s;
    WithTriangles(s, {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}});
    // A new surface is already fully dirty; without clearing, the check below would pass even if
    // RemoveTri marked nothing.
    s.reset_vbo = 0;
    TSurface::RemoveTri(&s, 1);
    const std::vector<std::array<int, 3>> expected = {{0, 1, 2}, {6, 7, 8}};
    EXPECT_EQ(Corners(s), expected);
    EXPECT_EQ(s.reset_vbo, TSurface::dirtyAll);
}

// Covers a negative number, the first one past the end (3) and one far beyond. The surface is
// marked fully dirty even though no triangle goes, and passing no surface returns 0.
TEST(Surface, RemoveTriOutOfRangeRemovesNothingButRebuilds) {
    for (int triangle : {-1, 3, 100}) {
        TSurface s;
        WithTriangles(s, {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}});
        s.reset_vbo = 0;
        TSurface::RemoveTri(&s, triangle);
        const std::vector<std::array<int, 3>> expected = {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}};
        EXPECT_EQ(Corners(s), expected) << triangle;
        EXPECT_EQ(s.reset_vbo, TSurface::dirtyAll);
    }
    EXPECT_EQ(TSurface::RemoveTri(nullptr, 0), 0);
}

// The triangle uses vertices 3, 1 and 2, so vertex 0 is dropped and 1, 2, 3 become 0, 1, 2. The
// survivors keep their old order, not the order in which the corners name them, so the corners 3,
// 1, 2 become 2, 0, 1.
TEST(Surface, RemoveVertsRenumbersTheUsedVertices) {
    TSurface s;
    for (int v = 0; v < 4; ++v) {
        // Each attribute is a different multiple of the vertex number, so a vertex moved with the
        // wrong data, or an array left behind, shows up below.
        s.AddVertex(v, 10.0f * v, 100.0f * v, 0, 0, 0);
        s.VertexNormal(v, 0.1f * v, 0.2f * v, 0.3f * v);
        s.VertexColor(v, 10.0f * v, 20.0f * v, 30.0f * v, 0.25f * v);
        s.VertexTexCoords(v, 0.125f * v, 0.0625f * v, 0, 0);
        s.VertexTexCoords(v, 0.5f * v, 0.25f * v, 0, 1);
    }
    // Only the first and the last bone sets are filled: the filled ones must be compacted along
    // with the vertices, and the ones between must not be touched.
    s.vert_bone1_no = {10, 11, 12, 13};
    s.vert_weight1 = {0.0f, 0.1f, 0.2f, 0.3f};
    s.vert_bone4_no = {40, 41, 42, 43};
    s.vert_weight4 = {1.0f, 0.9f, 0.8f, 0.7f};
    s.AddTriangle(3, 1, 2);

    TSurface::RemoveVerts(&s);

    ASSERT_EQ(s.CountVertices(), 3);
    const std::vector<std::array<int, 3>> expected = {{2, 0, 1}};
    EXPECT_EQ(Corners(s), expected);
    for (int k = 0; k < 3; ++k) {
        const float old = k + 1.0f;  // the old vertex number
        EXPECT_FLOAT_EQ(s.VertexX(k), old);
        EXPECT_FLOAT_EQ(s.VertexY(k), 10 * old);
        EXPECT_FLOAT_EQ(s.VertexZ(k), 100 * old);
        EXPECT_FLOAT_EQ(s.VertexNX(k), 0.1f * old);
        EXPECT_FLOAT_EQ(s.VertexNY(k), 0.2f * old);
        EXPECT_FLOAT_EQ(s.VertexNZ(k), 0.3f * old);
        EXPECT_FLOAT_EQ(s.VertexRed(k), 10 * old);
        EXPECT_FLOAT_EQ(s.VertexGreen(k), 20 * old);
        EXPECT_FLOAT_EQ(s.VertexBlue(k), 30 * old);
        EXPECT_FLOAT_EQ(s.VertexAlpha(k), 0.25f * old);
        EXPECT_FLOAT_EQ(s.VertexU(k, 0), 0.125f * old);
        EXPECT_FLOAT_EQ(s.VertexV(k, 0), 0.0625f * old);
        EXPECT_FLOAT_EQ(s.VertexU(k, 1), 0.5f * old);
        EXPECT_FLOAT_EQ(s.VertexV(k, 1), 0.25f * old);
    }
    EXPECT_EQ(s.vert_bone1_no, (std::vector<int>{11, 12, 13}));
    EXPECT_EQ(s.vert_bone4_no, (std::vector<int>{41, 42, 43}));
    EXPECT_EQ(s.vert_weight1, (std::vector<float>{0.1f, 0.2f, 0.3f}));
    EXPECT_EQ(s.vert_weight4, (std::vector<float>{0.9f, 0.8f, 0.7f}));
    EXPECT_TRUE(s.vert_bone2_no.empty());  // empty arrays stay empty
}

// Vertex 0 is unused and goes, so 2 becomes 1 and 1 becomes 0. Corner 9 has no vertex to map to
// and keeps its number; it still names nothing, so the surface stays undrawable.
TEST(Surface, RemoveVertsKeepsACornerThatNamesAMissingVertex) {
    TSurface s;
    for (int v = 0; v < 3; ++v) s.AddVertex(v, 0, 0, 0, 0, 0);
    s.AddTriangle(2, 9, 1);
    TSurface::RemoveVerts(&s);
    EXPECT_EQ(s.CountVertices(), 2);
    const std::vector<std::array<int, 3>> expected = {{1, 9, 0}};
    EXPECT_EQ(Corners(s), expected);
    EXPECT_FALSE(s.Drawable());
    EXPECT_EQ(TSurface::RemoveVerts(nullptr), 0);
}

TEST(Surface, CopyIsEqualButIndependent) {
    OneTriangle t;
    t.s.VertexColor(1, 10, 20, 30, 0.5f);
    t.s.VertexNormal(2, 0, 1, 0);
    t.s.VertexTexCoords(0, 0.5f, 0.25f, 0, 0);
    t.s.VertexTexCoords(1, 0.75f, 0.125f, 0, 1);
    // Each bone and weight array gets its own values, so copying one into the place of another
    // would be noticed.
    t.s.vert_bone1_no = {4, 5, 6};
    t.s.vert_bone2_no = {1, 2, 3};
    t.s.vert_bone3_no = {7, 8, 9};
    t.s.vert_bone4_no = {3, 2, 1};
    t.s.vert_weight1 = {0.75f, 0.5f, 0.25f};
    t.s.vert_weight2 = {0.125f, 0.25f, 0.5f};
    t.s.vert_weight3 = {0.5f, 0.25f, 0.125f};
    t.s.vert_weight4 = {0.0625f, 0.125f, 0.25f};
    // 40 and 30 are not capacities that doubling from 1 can reach, so finding them in the copy
    // proves they were carried over and not worked out again.
    t.s.vert_array_size = 40;
    t.s.tri_array_size = 30;
    t.s.brush->BrushColor(255, 0, 0);
    t.s.vmin = 4;
    t.s.vmax = 9;
    t.s.vbo_enabled = 1;
    // Made-up buffer numbers. The copy must start with zeros, as two surfaces sharing one set of
    // buffers would overwrite each other's data.
    t.s.vbo_id = {1, 2, 3, 4, 5, 6};
    t.s.alpha_enable = 1;

    auto copy = t.s.Copy();
    EXPECT_EQ(copy->CountVertices(), 3);
    EXPECT_EQ(copy->CountTriangles(), 1);
    EXPECT_EQ(copy->tris, t.s.tris);
    EXPECT_EQ(copy->vert_coords, t.s.vert_coords);
    EXPECT_EQ(copy->vert_col, t.s.vert_col);
    EXPECT_EQ(copy->vert_norm, t.s.vert_norm);
    EXPECT_EQ(copy->vert_tex_coords0, t.s.vert_tex_coords0);
    EXPECT_EQ(copy->vert_tex_coords1, t.s.vert_tex_coords1);
    EXPECT_EQ(copy->vert_bone1_no, t.s.vert_bone1_no);
    EXPECT_EQ(copy->vert_bone2_no, t.s.vert_bone2_no);
    EXPECT_EQ(copy->vert_bone3_no, t.s.vert_bone3_no);
    EXPECT_EQ(copy->vert_bone4_no, t.s.vert_bone4_no);
    EXPECT_EQ(copy->vert_weight1, t.s.vert_weight1);
    EXPECT_EQ(copy->vert_weight2, t.s.vert_weight2);
    EXPECT_EQ(copy->vert_weight3, t.s.vert_weight3);
    EXPECT_EQ(copy->vert_weight4, t.s.vert_weight4);
    EXPECT_EQ(copy->vert_array_size, t.s.vert_array_size);
    EXPECT_EQ(copy->tri_array_size, t.s.tri_array_size);
    EXPECT_EQ(copy->vmin, 4);
    EXPECT_EQ(copy->vmax, 9);
    EXPECT_EQ(copy->vbo_enabled, 1);
    for (unsigned id : copy->vbo_id) EXPECT_EQ(id, 0u);
    EXPECT_EQ(copy->reset_vbo, TSurface::dirtyAll);
    // Not carried over, although the source has it set to 1.
    EXPECT_EQ(copy->alpha_enable, 0);
    // A separate brush object with equal contents; recolouring the copy's brush further down must
    // leave the source's alone.
    ASSERT_NE(copy->brush, t.s.brush);
    EXPECT_EQ(TBrush::CompareBrushes(copy->brush, t.s.brush), 1);

    copy->VertexCoords(0, 5, 5, 5);
    copy->AddTriangle(2, 1, 0);
    copy->brush->BrushColor(0, 255, 0);
    EXPECT_EQ(t.s.VertexX(0), 0.0f);
    EXPECT_EQ(t.s.CountTriangles(), 1);
    EXPECT_EQ(t.s.brush->green, 0.0f);
    // Takes the made-up buffer numbers away again before the surface is destroyed, so that nothing
    // can mistake them for real buffers.
    t.s.vbo_id = {};
}

// Copying must cope with a source that has no brush, and the copy still ends up with one, equal to
// a default brush.
TEST(Surface, CopyOfASurfaceWithoutBrushKeepsANewBrush) {
    TSurface s;
    s.brush = nullptr;
    auto copy = s.Copy();
    ASSERT_NE(copy->brush, nullptr);
    EXPECT_EQ(TBrush::CompareBrushes(copy->brush, std::make_shared<TBrush>()), 1);
}

TEST(Surface, NumbersOutOfRangeReadZeroAndWriteNothing) {
    OneTriangle t;
    // Puts values other than zero into the normals and the second texture set, so that a read
    // landing on the wrong element does not pass as the expected 0.
    t.s.VertexNormal(0, 1, 2, 3);
    t.s.VertexTexCoords(2, 1, 1, 0, 1);
    t.s.reset_vbo = 0;
    const auto before = std::vector<std::vector<float>>{t.s.vert_coords, t.s.vert_norm, t.s.vert_col,
                                                        t.s.vert_tex_coords0, t.s.vert_tex_coords1};
    const auto tris = t.s.tris;
    // 3 is one past the last vertex; the spare capacity behind it must not be reachable either.
    for (int v : {-1, 3, 4, 1000, -100000}) {
        t.s.VertexCoords(v, 9, 9, 9);
        t.s.VertexColor(v, 9, 9, 9, 9);
        t.s.VertexNormal(v, 9, 9, 9);
        t.s.VertexTexCoords(v, 9, 9, 9, 0);
        t.s.VertexTexCoords(v, 9, 9, 9, 1);
        for (float value : {t.s.VertexX(v), t.s.VertexY(v), t.s.VertexZ(v), t.s.VertexRed(v),
                            t.s.VertexGreen(v), t.s.VertexBlue(v), t.s.VertexAlpha(v), t.s.VertexNX(v),
                            t.s.VertexNY(v), t.s.VertexNZ(v), t.s.VertexU(v, 0), t.s.VertexV(v, 0),
                            t.s.VertexU(v, 1), t.s.VertexV(v, 1), t.s.VertexW(v, 0)}) {
            EXPECT_EQ(value, 0.0f) << "vertex " << v;
        }
    }
    // With the reversed storage, corner -1 of triangle 0 would fall on element 3 and corner 3 on
    // element -1. Checking only the resulting position would let the first through when there is
    // spare capacity, so the corner itself must be within 0 to 2.
    for (auto [triangle, corner] :
         std::vector<std::pair<int, int>>{{-1, 0}, {1, 0}, {0, -1}, {0, 3}, {5, 9}}) {
        EXPECT_EQ(t.s.TriangleVertex(triangle, corner), 0) << triangle << "/" << corner;
    }
    for (int triangle : {-1, 1, 50}) {
        EXPECT_EQ(t.s.TriangleNX(triangle), 0.0f);
        EXPECT_EQ(t.s.TriangleNY(triangle), 0.0f);
        EXPECT_EQ(t.s.TriangleNZ(triangle), 0.0f);
    }
    const auto after = std::vector<std::vector<float>>{t.s.vert_coords, t.s.vert_norm, t.s.vert_col,
                                                       t.s.vert_tex_coords0, t.s.vert_tex_coords1};
    // Compares lengths as well as contents, so a refused write must not enlarge an array either.
    EXPECT_EQ(after, before);
    EXPECT_EQ(t.s.tris, tris);
    // A write to a vertex that does not exist sets no dirty bit, unlike a write to a missing
    // texture set of an existing vertex.
    EXPECT_EQ(t.s.reset_vbo, 0);
}

TEST(Surface, ShortenedArraysAreNeverReadOrWrittenPastTheirEnd) {
    // Arrays written directly may be shorter than the count says.
    OneTriangle t;
    // Leaves the normal of vertex 0 only, while the count still says 3. Every access must
    // therefore check the array's real length as well as the count.
    t.s.vert_norm.resize(3);
    t.s.vert_col.clear();
    EXPECT_EQ(t.s.VertexNX(2), 0.0f);
    EXPECT_EQ(t.s.VertexRed(0), 0.0f);
    t.s.VertexNormal(2, 1, 1, 1);
    t.s.VertexColor(1, 1, 1, 1, 1);
    EXPECT_EQ(t.s.vert_norm.size(), 3u);
    EXPECT_TRUE(t.s.vert_col.empty());
    // Drawable also requires the arrays to be long enough for the count, not just valid corners.
    EXPECT_FALSE(t.s.Drawable());
    t.s.AddVertex(1, 1, 1, 0, 0, 0);  // growing restores every array
    EXPECT_EQ(t.s.VertexRed(3), 255.0f);
    EXPECT_TRUE(t.s.Drawable());
}

// Corners are not checked when a triangle is added, so triangles may come before their vertices.
// Drawable judges the present state: adding the third vertex makes corner 2 valid, and clearing
// the vertices while keeping the triangle makes it invalid again. An empty surface counts as
// drawable.
TEST(Surface, ATriangleNamingAMissingVertexIsKeptButNotDrawable) {
    TSurface s;
    EXPECT_TRUE(s.Drawable());
    s.AddVertex(0, 0, 0, 0, 0, 0);
    s.AddVertex(1, 0, 0, 0, 0, 0);
    s.AddTriangle(0, 1, 2);
    EXPECT_EQ(s.CountTriangles(), 1);
    EXPECT_EQ(s.TriangleVertex(0, 2), 2);
    EXPECT_FALSE(s.Drawable());
    s.AddVertex(1, 1, 0, 0, 0, 0);
    EXPECT_TRUE(s.Drawable());
    s.ClearSurface(1, 0);
    EXPECT_FALSE(s.Drawable());
}

TEST(Surface, PaintSurfaceCopiesAllButTheFrame) {
    TSurface s;
    // A frame other than the default, to show that painting leaves it alone, and a texture already
    // in a slot, so that painting does not start from an empty brush.
    s.brush->tex_frame = 4;
    s.brush->tex[6] = std::make_shared<TTexture>();
    const auto own = s.brush;
    const auto paint = brushexpect::PaintBrush();
    s.PaintSurface(paint);
    // Painting writes into the surface's own brush instead of replacing it, so others holding that
    // brush see the change and the brush painted with stays separate.
    EXPECT_EQ(s.brush, own);
    brushexpect::ExpectPaintedWith(*s.brush, *paint, 4);

    s.brush = nullptr;  // a surface without a brush gets a new one first
    s.PaintSurface(paint);
    ASSERT_NE(s.brush, nullptr);
    EXPECT_NE(s.brush, paint);
    // The frame is 0 this time: the old brush with its 4 is gone and the new one starts from the
    // default.
    brushexpect::ExpectPaintedWith(*s.brush, *paint, 0);

    // Painting with no brush changes nothing, so the result of the previous painting must still be
    // there.
    s.PaintSurface(nullptr);
    brushexpect::ExpectPaintedWith(*s.brush, *paint, 0);
}

TEST(SurfaceCommands, ForwardAndToleratePassingNoSurface) {
    TSurface s;
    EXPECT_EQ(AddVertex(&s, 1, 2, 3, 0.5f, 0.25f, 0), 0);
    EXPECT_EQ(AddVertex(&s, 4, 5, 6, 0, 0, 0), 1);
    EXPECT_EQ(AddVertex(&s, 7, 8, 9, 0, 0, 0), 2);
    EXPECT_EQ(AddTriangle(&s, 0, 1, 2), 1);
    VertexColor(&s, 1, 51, 102, 153, 0.5f);
    VertexNormal(&s, 1, 0, 0, 1);
    VertexTexCoords(&s, 1, 0.5f, 0.75f, 0, 1);
    VertexCoords(&s, 2, -1, -2, -3);
    EXPECT_EQ(CountVertices(&s), 3);
    EXPECT_EQ(CountTriangles(&s), 1);
    EXPECT_EQ(VertexZ(&s, 0), 3.0f);
    EXPECT_EQ(VertexX(&s, 2), -1.0f);
    EXPECT_EQ(VertexY(&s, 2), -2.0f);
    // Compared with a tolerance because 102 / 255 is not exact in binary, so scaling there and
    // back may be slightly off. The 0.5 of alpha is not scaled and can be compared exactly.
    EXPECT_FLOAT_EQ(VertexGreen(&s, 1), 102.0f);
    EXPECT_EQ(VertexAlpha(&s, 1), 0.5f);
    EXPECT_EQ(VertexNZ(&s, 1), 1.0f);
    EXPECT_EQ(VertexU(&s, 1, 1), 0.5f);
    EXPECT_EQ(VertexV(&s, 0, 0), 0.25f);
    EXPECT_EQ(TriangleVertex(&s, 0, 2), 2);
    ClearSurface(&s, 0, 1);
    EXPECT_EQ(CountTriangles(&s), 0);

    // With no surface each command returns 0. For AddVertex that is also the index of a first
    // vertex, so the result alone does not tell a caller that nothing was added; for AddTriangle
    // it does, as a successful call returns at least 1.
    EXPECT_EQ(AddVertex(nullptr, 1, 2, 3, 0, 0, 0), 0);
    EXPECT_EQ(AddTriangle(nullptr, 0, 1, 2), 0);
    EXPECT_EQ(CountVertices(nullptr), 0);
    EXPECT_EQ(VertexX(nullptr, 0), 0.0f);
    EXPECT_EQ(PaintSurface(nullptr, TBrush::CreateBrush(1, 1, 1)), 0);
}

}  // namespace
