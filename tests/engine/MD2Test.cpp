// MD2 files written by the test: what the reader builds, the morph blend and the play modes, and files
// that lie about their contents.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/MD2Normals.h"
#include "engine/TMD2Animation.h"
#include "engine/TMesh.h"
#include "engine/TSurface.h"
#include "engine/commands/GlobalCommands.h"
#include "platform/Log.h"
#include "tests/engine/SceneTest.h"

namespace {

// Four single bytes without padding, so that Bytes can write a vertex as one block of 4. The
// position is packed: a coordinate is its byte times the frame's scale plus the frame's offset.
// The last byte is an index into the table of normals.
struct Md2Vertex {
    std::uint8_t x, y, z, normal;
};
// Holds a vector, so it cannot be written as one block; Bytes writes its parts one after the
// other.
struct Md2Frame {
    float scale[3], trans[3];
    std::vector<Md2Vertex> verts;
};
// Corner by corner, an index into the frame's vertices and one into the texture coordinates, 12
// bytes in all.
struct Md2Tri {
    std::uint16_t v[3], t[3];
};

// An MD2 file in memory: header, texture coordinates, triangles and frames back to back.
struct Md2File {
    std::int32_t skinWidth = 256, skinHeight = 128;
    // In pixels of the skin: 64 on a width of 256 gives u = 0.25.
    std::vector<std::array<std::uint16_t, 2>> st;
    std::vector<Md2Tri> tris;
    // All frames need the same number of vertices, because Header takes the count and the frame
    // size from the first.
    std::vector<Md2Frame> frames;

    // Works out counts and offsets that agree with the contents. The header is 17 values of 4
    // bytes, hence the first offset of 68. For TwoFrames the triangles start at 68 + 4 * 3 = 80,
    // the frames at 80 + 12 * 2 = 104, a frame takes 40 + 4 * 4 = 56 bytes and the file ends at
    // 216.
    std::vector<std::int32_t> Header() const {
        const auto nv = static_cast<std::int32_t>(frames.empty() ? 0 : frames[0].verts.size());
        const std::int32_t ofsSt = 68, ofsTris = ofsSt + 4 * static_cast<std::int32_t>(st.size());
        const std::int32_t ofsFrames = ofsTris + 12 * static_cast<std::int32_t>(tris.size());
        const std::int32_t frameSize = 40 + 4 * nv;
        const std::int32_t end = ofsFrames + frameSize * static_cast<std::int32_t>(frames.size());
        return {844121161, 8, skinWidth, skinHeight, frameSize, 0, nv, static_cast<std::int32_t>(st.size()),
                static_cast<std::int32_t>(tris.size()), 0, static_cast<std::int32_t>(frames.size()), ofsSt, ofsSt,
                ofsTris, ofsFrames, end, end};
    }

    // Takes the header as an argument, so that a test can change one entry and keep the contents
    // as they were. The parts follow in the order Header assumes; changing that order or a size
    // here means changing the offsets there.
    std::vector<char> Bytes(const std::vector<std::int32_t>& header) const {
        std::vector<char> out;
        const auto put = [&](const void* p, std::size_t n) {
            const char* c = static_cast<const char*>(p);
            out.insert(out.end(), c, c + n);
        };
        for (std::int32_t h : header) put(&h, 4);
        for (const auto& s : st) put(s.data(), 4);
        for (const Md2Tri& t : tris) {
            put(t.v, 6);
            put(t.t, 6);
        }
        for (const Md2Frame& f : frames) {
            put(f.scale, 12);
            put(f.trans, 12);
            // Zeros fill the array behind the name. With scale and offset, 12 bytes each, these 16
            // make the 40 bytes that Header counts before a frame's vertices.
            const char name[16] = "walk";
            put(name, 16);
            for (const Md2Vertex& v : f.verts) put(&v, 4);
        }
        return out;
    }
};

// Two frames of four vertices and two triangles; frame 0 decodes (3, 0, 255) with scale 2 and offset
// (-10, 0, 5) to (-4, 0, 515).
Md2File TwoFrames() {
    Md2File f;
    f.st = {{64, 32}, {128, 64}, {256, 128}};
    // Vertices 1 and 2 are shared by both triangles with the same texture coordinates, while
    // vertex 3 takes coordinate 0, which vertex 0 uses too.
    f.tris = {{{0, 1, 2}, {0, 1, 2}}, {{2, 1, 3}, {2, 1, 0}}};
    f.frames.push_back({{2, 2, 2}, {-10, 0, 5}, {{3, 0, 255, 0}, {0, 0, 0, 1}, {10, 0, 0, 5}, {0, 10, 0, 161}}});
    f.frames.push_back({{1, 1, 1}, {0, 0, 0}, {{0, 0, 0, 2}, {2, 0, 0, 3}, {0, 2, 0, 4}, {2, 2, 0, 6}}});
    return f;
}

class MD2 : public SceneTest {
  protected:
    // The test's name is part of the file name, so that tests of this fixture do not write over
    // each other's file.
    std::string path = (std::filesystem::temp_directory_path() /
                        ("c16-md2-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                         ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".md2"))
                           .string();

    void TearDown() override {
        // Removing a file that was never written is no error, so tests that load nothing pass
        // through here as well.
        std::filesystem::remove(path);
        SceneTest::TearDown();
    }

    TMesh* Load(const std::vector<char>& bytes) {
        // The stream is a temporary: it is flushed and closed at the end of this statement, before
        // the loader opens the file.
        std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // The loader writes to standard output. The text is caught and kept in printed until the
        // next Load replaces it.
        testing::internal::CaptureStdout();
        TMesh* mesh = TMesh::LoadMD2(path);
        printed = testing::internal::GetCapturedStdout();
        return mesh;
    }
    TMesh* Load(const Md2File& f) { return Load(f.Bytes(f.Header())); }

    std::string printed;
};

void ExpectPosition(const TSurface* s, int v, float x, float y, float z) {
    EXPECT_FLOAT_EQ(s->VertexX(v), x) << "vertex " << v;
    EXPECT_FLOAT_EQ(s->VertexY(v), y) << "vertex " << v;
    EXPECT_FLOAT_EQ(s->VertexZ(v), z) << "vertex " << v;
}

}  // namespace

TEST(MD2Normals, TheTableRunsFromItsPublishedFirstToItsLastEntry) {
    EXPECT_FLOAT_EQ(anorms[0], -0.525731f);
    EXPECT_FLOAT_EQ(anorms[2], 0.850651f);
    // A normal takes three floats, so normal n starts at 3 * n. The last one, 161, is the highest
    // index a file may use.
    EXPECT_FLOAT_EQ(anorms[3 * 161], -0.688191f);
    EXPECT_FLOAT_EQ(anorms[3 * 161 + 2], -0.425325f);
}

TEST_F(MD2, TwoFramesLoadWithPositionsTexCoordsNormalsAndTriangleOrder) {
    TMesh* mesh = Load(TwoFrames());
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->ismd2, 1);
    EXPECT_EQ(mesh->md2_framenumber, 2);
    EXPECT_EQ(mesh->anim_seqs_last[0], 1);
    EXPECT_EQ(mesh->GetParent(), nullptr);
    ASSERT_EQ(mesh->CountSurfaces(), 1);
    // The surface that is drawn is separate from md2_surfaces, which holds one surface per frame
    // of the file. Both are numbered from 1.
    const TSurface* drawn = mesh->GetSurface(1);
    ASSERT_EQ(drawn->CountVertices(), 4);
    ASSERT_EQ(drawn->CountTriangles(), 2);
    // Frame 0 is shown right after loading. Vertex 3 below is stored as (0, 10, 0), which scale 2
    // and the offset (-10, 0, 5) turn into (-10, 20, 5).
    ExpectPosition(drawn, 0, -4, 0, 515);
    ExpectPosition(drawn, 3, -10, 20, 5);
    // The file's triangle (2, 1, 3) is added reversed: corner 0 is vertex 3.
    EXPECT_EQ(drawn->TriangleVertex(1, 0), 3);
    EXPECT_EQ(drawn->TriangleVertex(1, 2), 2);
    // Per vertex, the last corner naming it wins: vertex 3 takes (64, 32) / (256, 128).
    EXPECT_FLOAT_EQ(drawn->VertexU(0, 0), 0.25f);
    EXPECT_FLOAT_EQ(drawn->VertexV(0, 0), 0.25f);
    EXPECT_FLOAT_EQ(drawn->VertexU(2, 0), 1);
    EXPECT_FLOAT_EQ(drawn->VertexU(3, 0), 0.25f);
    ASSERT_EQ(mesh->md2_surfaces.size(), 2u);
    EXPECT_EQ(mesh->Getmd2Surface(0), nullptr);
    EXPECT_EQ(mesh->Getmd2Surface(3), nullptr);
    const TSurface* second = mesh->Getmd2Surface(2);
    ExpectPosition(second, 3, 2, 2, 0);
    // Vertex 3 has normal 6 in the second frame and normal 161 in the first, so a mix-up of the
    // frames shows in these two lines.
    EXPECT_FLOAT_EQ(second->VertexNX(3), anorms[3 * 6]);
    EXPECT_FLOAT_EQ(mesh->Getmd2Surface(1)->VertexNZ(3), anorms[3 * 161 + 2]);
    EXPECT_EQ(second->TriangleVertex(0, 0), 2);
    // One line per triangle, the count of every triangle added, and the time.
    EXPECT_NE(printed.find("2 : 1 : 3\n"), std::string::npos);
    // Two triangles on the drawn surface and on both frame surfaces make 6.
    EXPECT_NE(printed.find("\n6\n"), std::string::npos);
    EXPECT_NE(printed.find("Loading Time: "), std::string::npos);
}

TEST_F(MD2, HalfwayBetweenFramesGivesTheMeanPositionsAndNegativeTimesShowFrameZero) {
    TMesh* mesh = Load(TwoFrames());
    ASSERT_NE(mesh, nullptr);
    mesh->md2_time = 0.5f;
    // Blends the two frames around md2_time into the drawn surface. For vertex 3, halfway between
    // (-10, 20, 5) and (2, 2, 0) is (-4, 11, 2.5).
    mesh->SetMD2Frame();
    const TSurface* drawn = mesh->GetSurface(1);
    ExpectPosition(drawn, 0, -2, 0, 257.5f);
    ExpectPosition(drawn, 3, -4, 11, 2.5f);
    // The blended normal is the plain mean of the two and is not brought back to length 1.
    EXPECT_FLOAT_EQ(drawn->VertexNX(3), (anorms[3 * 161] + anorms[3 * 6]) / 2);
    for (const float time : {-1.0f, -3.5f, NAN}) {
        SCOPED_TRACE(time);
        mesh->md2_time = time;
        mesh->SetMD2Frame();
        ExpectPosition(drawn, 0, -4, 0, 515);
    }
}

TEST_F(MD2, ASkinSizeOfZeroGivesTextureCoordinatesZero) {
    Md2File f = TwoFrames();
    // The texture coordinates are divided by the skin size, and vertex 2 has (256, 128), so
    // without a rule for zero the division would give infinity.
    f.skinWidth = 0;
    f.skinHeight = 0;
    TMesh* mesh = Load(f);
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->GetSurface(1)->VertexU(2, 0), 0);
    EXPECT_EQ(mesh->GetSurface(1)->VertexV(2, 0), 0);
}

TEST_F(MD2, MalformedFilesGiveNoMeshAndOneDebugLineNamingTheFile) {
    const Md2File good = TwoFrames();
    const std::vector<std::int32_t> header = good.Header();
    const std::vector<char> bytes = good.Bytes(header);
    struct Case {
        const char* what;
        std::vector<char> bytes;
    };
    std::vector<Case> cases;
    // The file is 216 bytes long: 0 is an empty file, 40 and 67 end inside the header, 90 inside
    // the first triangle, and the last cut lacks a single byte.
    for (std::size_t cut : {std::size_t{0}, std::size_t{40}, std::size_t{67}, std::size_t{90}, bytes.size() - 1})
        cases.push_back({"truncated", std::vector<char>(bytes.begin(), bytes.begin() + static_cast<long>(cut))});
    // Changes one entry in a copy of the good header, so each of these cases is wrong in one
    // place.
    const auto withHeader = [&](int entry, std::int32_t value) {
        auto h = header;
        h[entry] = value;
        return good.Bytes(h);
    };
    cases.push_back({"huge frame count", withHeader(10, 0x7fffffff)});
    // Four bytes per vertex make 2^32 here, which wraps to 0 in 32 bits. A size check has to count
    // wider than that, or the frame would seem to need just 40 bytes.
    cases.push_back({"huge vertex count", withHeader(6, 0x40000000)});
    cases.push_back({"huge triangle count", withHeader(8, 0x7fffffff)});
    cases.push_back({"negative count", withHeader(7, -1)});
    cases.push_back({"no frames", withHeader(10, 0)});
    cases.push_back({"negative offset", withHeader(14, -8)});
    cases.push_back({"offset past the end", withHeader(13, 100000)});
    Md2File badVertex = TwoFrames();
    // The index is the count itself, one past the last valid vertex 3. The texture index 3 and the
    // normal index 162 below sit on the same edge.
    badVertex.tris[1].v[2] = 4;
    cases.push_back({"vertex index", badVertex.Bytes(badVertex.Header())});
    Md2File badTex = TwoFrames();
    badTex.tris[0].t[1] = 3;
    cases.push_back({"texture index", badTex.Bytes(badTex.Header())});
    Md2File badNormal = TwoFrames();
    badNormal.frames[1].verts[2].normal = 162;
    cases.push_back({"normal index", badNormal.Bytes(badNormal.Header())});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> lines;
        platform::SetDebugSink([&](const std::string& line) { lines.push_back(line); });
        const std::size_t before = TEntity::entity_list.size();
        EXPECT_EQ(Load(c.bytes), nullptr);
        platform::SetDebugSink(nullptr);
        // A refused file must not leave a half-built mesh in the entity list.
        EXPECT_EQ(TEntity::entity_list.size(), before);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(path), std::string::npos);
    }
}

TEST_F(MD2, APathThatNamesNothingIsFatal) {
    // The exit happens in a child process, so the test run goes on. Unlike a malformed file, which
    // gives a null mesh, a missing one ends the program with code 255.
    EXPECT_EXIT(TMesh::LoadMD2(path + ".missing"), testing::ExitedWithCode(255), "File does not exist!");
}

TEST_F(MD2, RangesAreNumberedFromZeroAndAnUndefinedOneIsFatal) {
    TMesh* mesh = TMesh::CreateMesh(nullptr);
    EXPECT_EQ(mesh->MD2DefineAnimation(0, 5), 0);
    EXPECT_EQ(mesh->MD2DefineAnimation(6, 9), 1);
    // Selecting a range also puts the time on its first frame, 6, before any world update has run.
    mesh->MD2SetAnimation(1, TEntity::md2Loop);
    EXPECT_EQ(mesh->md2_start, 6);
    EXPECT_EQ(mesh->md2_end, 9);
    EXPECT_EQ(mesh->MD2AnimTime(), 6);
    EXPECT_EQ(mesh->MD2Animating(), 1);
    EXPECT_EXIT(mesh->MD2SetAnimation(2, 1), testing::ExitedWithCode(255), "AnimNr is higher than the defined animations!");
    EXPECT_EXIT(mesh->MD2SetAnimation(-1, 1), testing::ExitedWithCode(255), "AnimNr is higher than the defined animations!");
}

TEST_F(MD2, PlayModesStepTheTimeOncePerWorldUpdate) {
    struct Case {
        const char* what;
        int mode, start, end;
        std::vector<float> times;
        int animatingAfter;
    };
    // The expected times run one step past the end before a mode reacts. The loop with end -1
    // plays up to the frame count, showing 10 before it returns to 0; ping-pong over 2 to 5 turns
    // at 6 and at 1; the one-shot stops at 6. Hold stays on its start frame and still counts as
    // animating.
    const Case cases[] = {
        {"loop", TEntity::md2Loop, 0, -1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 1}, 1},
        {"ping-pong", TEntity::md2PingPong, 2, 5, {3, 4, 5, 6, 5, 4, 3, 2, 1, 2, 3}, 1},
        {"one-shot", TEntity::md2OneShot, 0, 5, {1, 2, 3, 4, 5, 6}, 0},
        {"hold", TEntity::md2Hold, 4, 5, {4, 4, 4}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TMesh* mesh = TMesh::CreateMesh(nullptr);
        // No file is loaded: the flag and the frame count are set by hand, which is all the
        // stepping needs.
        mesh->ismd2 = 1;
        mesh->md2_framenumber = 10;
        mesh->AnimateMD2(c.mode, 1, c.start, c.end, 0);
        for (std::size_t i = 0; i < c.times.size(); ++i) {
            UpdateWorld(1);
            // The time is read after the update, so with speed 1 the first value is already one
            // step past the start.
            EXPECT_EQ(mesh->MD2AnimTime(), c.times[i]) << "update " << i + 1;
        }
        EXPECT_EQ(mesh->MD2Animating(), c.animatingAfter);
        // The length is the mesh's frame count, 10, whatever range is being played.
        EXPECT_EQ(mesh->MD2AnimLength(), 10);
    }
}

// MD2 playback advances by its own speed, not by the world update's step: a step that is no number,
// which holds the key-frame animation, leaves it stepping.
TEST_F(MD2, AStepThatIsNoNumberLeavesPlaybackStepping) {
    TMesh* mesh = TMesh::CreateMesh(nullptr);
    mesh->ismd2 = 1;
    mesh->md2_framenumber = 10;
    mesh->AnimateMD2(TEntity::md2Loop, 1, 0, -1, 0);
    for (const float step : {NAN, INFINITY, -INFINITY}) UpdateWorld(step);
    // Three updates at speed 1 give 3; had the step entered the sum, the time would be NaN or
    // infinite.
    EXPECT_EQ(mesh->MD2AnimTime(), 3);
}
