// The B3D reader on files written by the shared writer: round trips of meshes, surfaces, brushes,
// textures and node trees, tag peeking, surface splitting, trimming, the folder switch, the fatal
// errors, and files that break the reader's rules.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/TAnimationKeys.h"
#include "engine/TBone.h"
#include "engine/TModel.h"
#include "engine/TPivot.h"
#include "engine/TQuaternion.h"
#include "engine/commands/AnimationCommands.h"
#include "platform/FileSystem.h"
#include "tests/engine/B3DFiles.h"
#include "tests/engine/TextureFixture.h"

namespace fs = std::filesystem;
using namespace b3dfiles;

namespace {

// Four corners of a square in the file's (interface) form, each with its own colour and UVs.
std::vector<Vertex> Square() {
    // Going round from the top left corner, so {0, 1, 2} and {0, 2, 3} share the diagonal 0-2 and
    // cover the square once. The last four numbers are two UV pairs, set 0 then set 1. Every
    // corner has different colours and UVs, so a vertex read into the wrong place shows up in the
    // checks.
    return {
        {-1, 1, 0.5f, {0, 0, -1}, {1, 0, 0, 1}, {0, 0, 0.5f, 0.5f}},
        {1, 1, 0.5f, {0, 0, -1}, {0, 1, 0, 0.5f}, {1, 0, 0.25f, 0.5f}},
        {1, -1, 0.5f, {0, 0, -1}, {0, 0, 1, 1}, {1, 1, 0.25f, 0.25f}},
        {-1, -1, 0.5f, {0, 0, -1}, {0.2f, 0.4f, 0.6f, 1}, {0, 1, 0.5f, 0.25f}},
    };
}

}  // namespace

// Fixture for tests that write a model file and read it back. The base class supplies the folder,
// the file helpers and the captured debug lines; the tests check the entity tree that results.
class ModelFile : public TextureWindow {
  protected:
    // Saves first, then loads by the same path, relative to the current folder. It goes through
    // LoadAnimMesh, which keeps the node tree; LoadMesh would collapse it. Null comes back when
    // the file makes no entity.
    TMesh* Load(const std::vector<uint8_t>& bytes, TEntity* parent = nullptr,
                const std::string& path = "m.b3d") {
        Save(path, bytes);
        return LoadAnimMesh(path, parent);
    }

    TMesh* LoadBody(const Body& body) { return Load(File(body)); }

    static std::vector<TEntity*> Children(TEntity* ent) {
        return {ent->child_list.begin(), ent->child_list.end()};
    }
};

// Two surfaces of two brushes, a texture on one, colours, two UV sets and normals.
TEST_F(ModelFile, AMeshWithTwoSurfacesReadsBackEveryValue) {
    WritePng("skin.png", 4, 4, [](int, int) { return Texel{10, 20, 30, 255}; });
    TMesh* mesh = LoadBody([](b3d::B3DWriter& w) {
        // 65536 is the bit that selects the second UV set. The reader takes it out of the flags
        // and turns it into coords 1, so 1 | 65536 is expected back as flags 1 and coords 1. The
        // last number is an angle in radians.
        Texs(w, {{"skin.png", 1 | 65536, 3, 0.25f, 0.5f, 2, 4, 1.0f}});
        // Both brushes have two texture slots in the file. "red" fills one with texture 0 and
        // "blue" fills none; the unfilled slots must come back null.
        Brus(w, 2, {{"red", 1, 0, 0, 0.5f, 0.25f, 1, 4, {0}}, {"blue", 0, 0, 1, 1, 0, 3, 0, {}}});
        Node(w, "square", [](b3d::B3DWriter& w) {
            Mesh(w, -1, [](b3d::B3DWriter& w) {
                // The 3 asks for normals (1) and colours (2) with each vertex; 2, 2 means two UV
                // sets of two numbers.
                Vrts(w, 3, 2, 2, Square());
                Tris(w, 0, {{0, 1, 2}});
                Tris(w, 1, {{0, 2, 3}});
            });
        });
    });
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(EntityClass(mesh), "Mesh");
    EXPECT_EQ(EntityName(mesh), "square");
    ASSERT_EQ(CountSurfaces(mesh), 2);
    TSurface* first = GetSurface(mesh, 1);
    TSurface* second = GetSurface(mesh, 2);
    // The first keeps vertices 0..2, the second 0..3: each from its lowest to its highest used vertex.
    EXPECT_EQ(CountVertices(first), 3);
    // The second surface uses 0, 2 and 3 only, but vertex 1 lies inside that range and is kept.
    // Its lowest vertex is 0, so its triangle's numbers stay as they were.
    EXPECT_EQ(CountVertices(second), 4);
    EXPECT_EQ(CountTriangles(first), 1);
    EXPECT_EQ(TriangleVertex(second, 0, 0), 0);
    EXPECT_EQ(TriangleVertex(second, 0, 1), 2);
    EXPECT_EQ(TriangleVertex(second, 0, 2), 3);
    EXPECT_EQ(VertexZ(first, 1), 0.5f);  // handed to the setters, which store it negated
    // Three numbers a vertex: index 5 is 1 * 3 + 2, the z of vertex 1.
    EXPECT_EQ(first->vert_coords[5], -0.5f);
    EXPECT_EQ(VertexNZ(first, 0), -1.0f);
    // Colours are 0 to 1 in the file and 0 to 255 from the getters, while alpha stays 0 to 1.
    EXPECT_FLOAT_EQ(VertexRed(first, 0), 255);
    EXPECT_FLOAT_EQ(VertexGreen(first, 1), 255);
    EXPECT_FLOAT_EQ(VertexAlpha(first, 1), 0.5f);
    EXPECT_FLOAT_EQ(VertexGreen(second, 3), 0.4f * 255);
    EXPECT_FLOAT_EQ(VertexBlue(second, 3), 0.6f * 255);
    EXPECT_EQ(VertexU(first, 1, 0), 1.0f);
    EXPECT_EQ(VertexU(first, 1, 1), 0.25f);
    EXPECT_EQ(VertexV(second, 3, 0), 1.0f);
    EXPECT_EQ(VertexV(second, 3, 1), 0.25f);

    const auto& red = first->brush;
    EXPECT_EQ(red->name, "red");
    // The count comes from the chunk's slots per brush, not from how many textures the brush
    // really has.
    EXPECT_EQ(red->no_texs, 2);
    EXPECT_EQ(red->red, 1.0f);
    EXPECT_EQ(red->green, 0.0f);
    EXPECT_EQ(red->alpha, 0.5f);
    EXPECT_EQ(red->shine, 0.25f);
    EXPECT_EQ(red->blend, 1);
    EXPECT_EQ(red->fx, 4);
    ASSERT_NE(red->tex[0], nullptr);
    EXPECT_EQ(red->tex[1], nullptr);
    EXPECT_EQ(second->brush->name, "blue");
    EXPECT_EQ(second->brush->blend, 3);
    EXPECT_EQ(second->brush->tex[0], nullptr);

    const auto& tex = *red->tex[0];
    EXPECT_EQ(tex.flags, 1);
    EXPECT_EQ(tex.coords, 1);
    EXPECT_EQ(tex.blend, 3);
    EXPECT_EQ(tex.u_pos, 0.25f);
    EXPECT_EQ(tex.v_pos, 0.5f);
    EXPECT_EQ(tex.u_scale, 2.0f);
    EXPECT_EQ(tex.v_scale, 4.0f);
    // One radian in the file becomes 180 / pi degrees.
    EXPECT_FLOAT_EQ(tex.angle, 57.29577951308232f);
    EXPECT_EQ(tex.width, 4);
    // The file named the texture without a folder; the stored name is the full path where it was
    // found.
    EXPECT_EQ(TextureName(red->tex[0]), platform::CurrentDir() + "/skin.png");
}

// With 0 for the vertex flags the file holds no normals, so the reader has to compute them. Both
// triangles lie in the plane z = 0.5, which leaves only the z axis as a direction; the sign is
// left open.
TEST_F(ModelFile, VerticesWithoutNormalsGetSmoothedOnes) {
    TMesh* mesh = LoadBody([](b3d::B3DWriter& w) {
        Node(w, "flat", [](b3d::B3DWriter& w) {
            Mesh(w, -1, [](b3d::B3DWriter& w) {
                Vrts(w, 0, 0, 0, Square());
                Tris(w, -1, {{0, 1, 2}, {0, 2, 3}});
            });
        });
    });
    TSurface* s = GetSurface(mesh, 1);
    ASSERT_EQ(CountVertices(s), 4);
    for (int v = 0; v < 4; ++v) {
        EXPECT_NEAR(VertexNX(s, v), 0, 1e-6);
        EXPECT_NEAR(VertexNY(s, v), 0, 1e-6);
        EXPECT_NEAR(std::fabs(VertexNZ(s, v)), 1, 1e-6) << v;
    }
    // Without colours a vertex takes the colour last read, here none: 0 with alpha 0.
    EXPECT_EQ(VertexRed(s, 0), 0.0f);
    EXPECT_EQ(VertexAlpha(s, 0), 0.0f);
}

// Three levels of nodes, each placed, turned and scaled: the world matrices chain the file's values.
TEST_F(ModelFile, ANodeTreeThreeDeepKeepsItsTransforms) {
    // The cosine and sine of 45 degrees. With quaternions ordered w, x, y, z, {c, 0, c, 0} is a
    // quarter turn about y and {c, c, 0, 0} one about x.
    const float c = std::sqrt(0.5f);
    TPivot* holder = CreatePivot(nullptr);
    // Lifts the whole tree by 10, so a world matrix that leaves out the parent given to the loader
    // fails the height check at the end.
    PositionEntity(holder, 0, 10, 0, 0);
    TMesh* root =
        Load(File([c](b3d::B3DWriter& w) {
                 Node(w, "top", {1, 2, 3}, {2, 2, 2}, {c, 0, c, 0}, [c](b3d::B3DWriter& w) {
                     Node(w, "middle", {0, 0, 1}, {1, 1, 1}, {c, c, 0, 0}, [](b3d::B3DWriter& w) {
                         Node(w, "leaf", {0, 1, 0}, {1, 0.5f, 1}, {1, 0, 0, 0}, [](b3d::B3DWriter& w) {
                             // A mesh chunk makes an entity even when it has no vertices, as here,
                             // or nothing inside it at all, as in "sibling".
                             Mesh(w, -1, [](b3d::B3DWriter& w) { Vrts(w, 0, 0, 0, {}); });
                         });
                     });
                     Node(w, "sibling", {5, 0, 0}, {1, 1, 1}, {1, 0, 0, 0},
                          [](b3d::B3DWriter& w) { Mesh(w, -1, [](b3d::B3DWriter&) {}); });
                 });
             }),
             holder);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->parent, static_cast<TEntity*>(holder));
    ASSERT_EQ(CountChildren(root), 2);
    TEntity* middle = GetChild(root, 1);
    EXPECT_EQ(EntityName(middle), "middle");
    EXPECT_EQ(EntityName(GetChild(root, 2)), "sibling");
    ASSERT_EQ(CountChildren(middle), 1);
    TEntity* leaf = GetChild(middle, 1);
    EXPECT_EQ(EntityName(leaf), "leaf");

    EXPECT_EQ(root->pz, -3.0f);  // z negated
    EXPECT_EQ(root->sx, 2.0f);
    EXPECT_EQ(root->qw, c);  // the quaternion as read
    EXPECT_EQ(root->qy, c);
    EXPECT_EQ(leaf->sy, 0.5f);
    for (TEntity* ent : {static_cast<TEntity*>(root), middle, leaf}) {
        float pitch = 0, yaw = 0, roll = 0;
        // The angles must be those of the quaternion with w and z negated, the form in which the
        // animation keys are stored too, with the pitch then negated. Changing one of these signs
        // in the reader means changing the matching one here.
        TQuaternion::QuatToEuler(-ent->qw, ent->qx, ent->qy, -ent->qz, pitch, yaw, roll);
        EXPECT_FLOAT_EQ(ent->rx, -pitch) << ent->name;
        EXPECT_FLOAT_EQ(ent->ry, yaw) << ent->name;
        EXPECT_FLOAT_EQ(ent->rz, roll) << ent->name;
    }
    // The reader's matrices are those the entity's own values rebuild.
    std::vector<TMatrix> read;
    // Copied before the rebuild, which overwrites the entities' matrices; otherwise they would be
    // compared with themselves.
    for (TEntity* ent : {static_cast<TEntity*>(root), middle, leaf}) read.push_back(ent->mat);
    root->RebuildMatrices();
    int i = 0;
    for (TEntity* ent : {static_cast<TEntity*>(root), middle, leaf}) {
        for (int col = 0; col < 4; ++col)
            for (int row = 0; row < 4; ++row)
                EXPECT_NEAR(ent->mat.grid[col][row], read[std::size_t(i)].grid[col][row], 1e-5)
                    << ent->name << " " << col << "," << row;
        ++i;
    }
    // Yawed by the file's quarter turn and scaled by 2, the middle node's local (0, 0, 1) lies 2 units
    // along the top's world x (or -x) axis from it.
    EXPECT_NEAR(EntityY(middle, 1), 12, 1e-5);
    // The top stands at x = 1, so the middle is at 3 or -1. Its height is 10 from the holder plus
    // 2 from the top, and its z stays at the top's 3, since the turn has moved the offset wholly
    // onto x.
    EXPECT_NEAR(std::fabs(EntityX(middle, 1) - 1), 2, 1e-5);
    EXPECT_NEAR(EntityZ(middle, 1), 3, 1e-5);
}

// The same kind of tree through LoadMesh: the child's triangles join the root's with the child's
// position applied, and the child entity is gone afterwards.
TEST_F(ModelFile, LoadMeshCollapsesTheTreeIntoOneMesh) {
    Save("two.b3d", File([](b3d::B3DWriter& w) {
             Node(w, "a", {0, 0, 0}, {1, 1, 1}, {1, 0, 0, 0}, [](b3d::B3DWriter& w) {
                 Mesh(w, -1, [](b3d::B3DWriter& w) {
                     Vrts(w, 1, 0, 0, Square());
                     Tris(w, -1, {{0, 1, 2}});
                 });
                 Node(w, "b", {10, 0, 0}, {1, 1, 1}, {1, 0, 0, 0}, [](b3d::B3DWriter& w) {
                     Mesh(w, -1, [](b3d::B3DWriter& w) {
                         Vrts(w, 1, 0, 0, Square());
                         Tris(w, -1, {{0, 2, 3}});
                     });
                 });
             });
         }));
    TMesh* mesh = LoadMesh("two.b3d", nullptr);
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(TEntity::entity_list.size(), 1u);
    EXPECT_EQ(mesh->CountTriangles(), 2);
    // The first square spans x from -1 to 1 and the second, moved by 10, from 9 to 11: together -1
    // to 11, a width of 12. Without the child's offset it would be 2.
    EXPECT_FLOAT_EQ(MeshWidth(mesh), 12);
}

TEST_F(ModelFile, ATextureNameBeginningWithATagEndsTheTextureChunk) {
    // The second name's first letters are read as a node: its size, its name "tail", then the entry's
    // numbers and three more floats as its fields; the mesh after it makes the node's entity.
    TMesh* mesh = LoadBody([](b3d::B3DWriter& w) {
        // The four \x01 bytes form the size 16843009, far past the end of the file, and are the
        // same in either byte order. The last escape ends there only because "t" is not a hex
        // digit; a name starting with a to f would be swallowed by it.
        Texs(w, {{"plain.png"}, {"NODE\x01\x01\x01\x01tail"}});
        // A node needs ten numbers after its name: three for position, three for scale, four for
        // rotation. The texture entry supplies seven (flags, blend, position, scale, angle), so
        // three more are written.
        for (int i = 0; i < 3; ++i) w.WriteFloat(0);
        Mesh(w, -1, [](b3d::B3DWriter&) {});
    });
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(EntityName(mesh), "tail");
    EXPECT_TRUE(Logged("ERROR: Cannot find texture: plain.png"));
    // A missing texture is logged by name, as "plain.png" is, so the absence of "NODE" from the
    // log shows that the second name was never looked up.
    for (const auto& line : debugLines) EXPECT_EQ(line.find("NODE"), std::string::npos) << line;
}

// Neighbouring chunks of one brush share a surface, and a change of brush starts a new one.
// Brushes 0, 0, 1, 0 therefore give three surfaces: the last chunk does not go back to the first
// surface, though its brush is the same.
TEST_F(ModelFile, TriangleChunksSplitIntoSurfacesByBrush) {
    TMesh* mesh = LoadBody([](b3d::B3DWriter& w) {
        Brus(w, 0, {{"a"}, {"b"}});
        Node(w, "x", [](b3d::B3DWriter& w) {
            Mesh(w, -1, [](b3d::B3DWriter& w) {
                Vrts(w, 1, 0, 0, Square());
                Tris(w, 0, {{0, 1, 2}});
                Tris(w, 0, {{0, 2, 3}});
                Tris(w, 1, {{1, 2, 3}});
                Tris(w, 0, {{3, 2, 1}});
            });
        });
    });
    ASSERT_EQ(CountSurfaces(mesh), 3);
    EXPECT_EQ(CountTriangles(GetSurface(mesh, 1)), 2);
    EXPECT_EQ(CountVertices(GetSurface(mesh, 1)), 4);
    EXPECT_EQ(GetSurface(mesh, 2)->brush->name, "b");
    // Vertices 1..3 kept, renumbered from 0.
    EXPECT_EQ(CountVertices(GetSurface(mesh, 2)), 3);
    EXPECT_EQ(TriangleVertex(GetSurface(mesh, 2), 0, 0), 0);
    // The new vertex 0 is the file's vertex 1, whose x is 1; vertex 0 of the file would give -1.
    EXPECT_EQ(VertexX(GetSurface(mesh, 2), 0), 1.0f);
    EXPECT_EQ(GetSurface(mesh, 3)->brush->name, "a");
    // A new vertex chunk always begins a surface.
}

TEST(ModelTrim, TrimVertsKeepsTheUsedRangeAndRenumbers) {
    TSurface s;
    // Position, U and red all derive from the index, so each value left after trimming tells which
    // vertex it came from.
    for (int i = 0; i < 6; ++i) {
        s.AddVertex(float(i), 0, 0, float(i), 0, 0);
        s.VertexColor(i, 10.0f * i, 0, 0, 1);
    }
    s.AddTriangle(2, 3, 4);
    s.AddTriangle(4, 3, 2);
    // Set by hand, since the trimming takes the range from these two fields. With 2 and 4,
    // vertices 2, 3, 4 become 0, 1, 2, and three vertices of three numbers leave nine coordinates.
    s.vmin = 2, s.vmax = 4;
    TModel::TrimVerts(s);
    EXPECT_EQ(s.no_verts, 3);
    EXPECT_EQ(s.vert_array_size, 3);
    EXPECT_EQ(s.vert_coords.size(), 9u);
    EXPECT_EQ(s.VertexX(0), 2.0f);
    EXPECT_EQ(s.VertexU(2, 0), 4.0f);
    // The new vertex 1 was vertex 3, with red 10 * 3.
    EXPECT_FLOAT_EQ(s.VertexRed(1), 30);
    EXPECT_EQ(s.TriangleVertex(0, 0), 0);
    EXPECT_EQ(s.TriangleVertex(1, 0), 2);
    EXPECT_EQ(s.vmin, 2);  // left for the bone weights

    // A surface without triangles has no used range, and its vertices must stay as they are.
    TSurface empty;
    empty.AddVertex(1, 2, 3, 0, 0, 0);
    TModel::TrimVerts(empty);
    EXPECT_EQ(empty.no_verts, 1);
}

// The whole string has to match, in upper case: a shorter or longer one fails, and so does the
// file's own header tag. The texture reader depends on this peek to know where its chunk ends.
TEST(ModelTags, TheNineTagsAndNothingElse) {
    for (const char* tag : {"TEXS", "BRUS", "NODE", "ANIM", "MESH", "VRTS", "TRIS", "BONE", "KEYS"})
        EXPECT_EQ(TModel::NewTag(tag), 1) << tag;
    for (const char* tag : {"node", "BB3D", "TRI", "TRISX", ""}) EXPECT_EQ(TModel::NewTag(tag), 0) << tag;
}

TEST_F(ModelFile, AHeaderAloneMakesNothingAndVersionsBelow100AreRead) {
    // 99 is the last version before 100, which the death test below expects to be refused. The
    // negative one shows that there is no lower limit at this point.
    for (int version : {1, 99, -5}) {
        EXPECT_EQ(Load(File([](b3d::B3DWriter&) {}, version)), nullptr) << version;
        EXPECT_EQ(TEntity::entity_list.size(), 0u);
    }
}

using ModelFileDeathTest = ModelFile;

namespace {

// The temporary folder of every process started while it lives, and of their children: the test's own.
class TemporaryFolderInside {
  public:
    // The old value is copied before setenv, which may invalidate the pointer from getenv. setenv
    // copies its argument, so the folder's path need not outlive this call.
    explicit TemporaryFolderInside(const fs::path& folder) {
        if (const char* was = std::getenv("TMPDIR")) previous_ = was;
        setenv("TMPDIR", folder.c_str(), 1);
    }
    // Restores the variable exactly: one that was unset before is removed again, not left as an
    // empty string.
    ~TemporaryFolderInside() {
        if (previous_)
            setenv("TMPDIR", previous_->c_str(), 1);
        else
            unsetenv("TMPDIR");
    }
    // A copy would restore the variable at its own end, while the other object still needs it
    // changed.
    TemporaryFolderInside(const TemporaryFolderInside&) = delete;
    TemporaryFolderInside& operator=(const TemporaryFolderInside&) = delete;

  private:
    // Empty when the variable was not set, which differs from being set to an empty string.
    std::optional<std::string> previous_;
};

}  // namespace

// Each fatal error ends the process, so each load runs in a child whose exit code and error output
// are checked. googletest runs suites whose names end in DeathTest before the others.
TEST_F(ModelFileDeathTest, BrokenHeadersAndMissingFilesAreFatal) {
    // In this style the child starts the test program again and runs this test from the top to its
    // own death statement, so the files saved below are written anew in every child.
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    // Each death test's child runs this test afresh in a folder of its own, which the fatal error leaves
    // behind: the children make theirs inside this test's folder, which goes when the test ends.
    const TemporaryFolderInside inside(folder->Path());
    Save("v100.b3d", File([](b3d::B3DWriter&) {}, 100));
    auto wrongTag = File([](b3d::B3DWriter&) {}, 100);
    // Spoils the first byte of the header tag. The version is 100 as well, so the file breaks two
    // rules, and the message expected below shows that the tag is checked first.
    wrongTag[0] = 'X';
    Save("tag.b3d", wrongTag);
    EXPECT_EXIT(TModel::LoadAnimB3D("v100.b3d", nullptr), testing::ExitedWithCode(255),
                "Invalid b3d file version");
    // Anchored at both ends because the version message begins with the same words.
    EXPECT_EXIT(TModel::LoadAnimB3D("tag.b3d", nullptr), testing::ExitedWithCode(255),
                "^Invalid b3d file\n$");
    EXPECT_EXIT(TModel::LoadAnimB3D("none.b3d", nullptr), testing::ExitedWithCode(255), "File not found");
    // A folder exists and can even be opened for reading on Linux, so the reader has to tell it
    // from a file and report it as missing.
    fs::create_directories("folder.b3d");
    EXPECT_EXIT(TModel::LoadAnimB3D("folder.b3d", nullptr), testing::ExitedWithCode(255), "File not found");
}

// Textures beside the model are found whatever the current folder; the folder comes back after.
TEST_F(ModelFile, TheModelsFolderIsCurrentDuringTheLoad) {
    fs::create_directories("models/sub");
    WritePng("models/wood.png", 2, 2, [](int, int) { return Texel{1, 2, 3, 255}; });
    const auto file = File([](b3d::B3DWriter& w) {
        // An absolute path from another system. Only its last part, "wood.png", can lead to the
        // texture, and only while the model's own folder is current.
        Texs(w, {{"C:\\elsewhere\\wood.png"}});
        Brus(w, 1, {{"w", 1, 1, 1, 1, 0, 1, 0, {0}}});
        Node(w, "x", [](b3d::B3DWriter& w) {
            // Brush 0 is given to the mesh itself, which is why the texture is looked for on
            // mesh->brush and not on a surface.
            Mesh(w, 0, [](b3d::B3DWriter& w) {
                Vrts(w, 1, 0, 0, Square());
                Tris(w, -1, {{0, 1, 2}});
            });
        });
    });
    // Taken before the first load. If a load left the folder changed, the relative paths of the
    // next round would also point to the wrong place.
    const std::string here = platform::CurrentDir();
    // The same file with a slash, a backslash and a mix of both that steps back out of "sub",
    // which is why that folder is made above.
    for (const std::string path : {"models/ring.b3d", "models\\ring.b3d", "models/sub/..\\ring.b3d"}) {
        Save("models/ring.b3d", file);
        TMesh* mesh = LoadAnimMesh(path, nullptr);
        ASSERT_NE(mesh, nullptr) << path;
        ASSERT_NE(mesh->brush->tex[0], nullptr) << path;
        EXPECT_EQ(TextureName(mesh->brush->tex[0]), here + "/models/wood.png");
        EXPECT_EQ(platform::CurrentDir(), here);
    }
    // A path with no folder part: there is nothing to switch to, and the load must still work and
    // leave the current folder alone.
    Save("ring.b3d", file);
    ASSERT_NE(LoadAnimMesh("ring.b3d", nullptr), nullptr);
    EXPECT_EQ(platform::CurrentDir(), here);
}

// A node whose frame starts exactly where its elder's data ends is a sibling; inside it, a child.
TEST_F(ModelFile, NodeSizesGiveTheTree) {
    TMesh* root = LoadBody([](b3d::B3DWriter& w) {
        Node(w, "root", [](b3d::B3DWriter& w) {
            Node(w, "a", [](b3d::B3DWriter& w) { Node(w, "a1"); });
            Node(w, "b");
            Node(w, "c", [](b3d::B3DWriter& w) { Node(w, "c1", [](b3d::B3DWriter& w) { Node(w, "c11"); }); });
        });
    });
    ASSERT_NE(root, nullptr);
    // "b" starts exactly at the end of "a" and "c" at the end of "b", so all three hang on the
    // root, while "a1" starts before the end of "a" and goes inside it.
    ASSERT_EQ(CountChildren(root), 3);
    EXPECT_EQ(EntityName(GetChild(GetChild(root, 1), 1)), "a1");
    EXPECT_EQ(CountChildren(GetChild(root, 2)), 0);
    // A group node followed by a node or by "ANIM" is an empty mesh; the last one (c11), followed by
    // nothing, makes no entity.
    EXPECT_EQ(EntityClass(GetChild(root, 1)), "Mesh");
    EXPECT_EQ(CountChildren(GetChild(GetChild(root, 3), 1)), 0);
    // root, a, a1, b, c and c1.
    EXPECT_EQ(TEntity::entity_list.size(), 6u);
}

// Keys directly after a node make it neither a mesh nor a bone. The child is the last node, with
// nothing after it, and makes no entity either, so the load returns null.
TEST_F(ModelFile, ANodeFollowedByKeysMakesNoEntity) {
    EXPECT_EQ(LoadBody([](b3d::B3DWriter& w) {
                  Node(w, "k", [](b3d::B3DWriter& w) {
                      Keys(w, 1, {{0, {1, 2, 3}}});
                      Node(w, "child");
                  });
              }),
              nullptr);
    EXPECT_TRUE(TEntity::entity_list.empty());
}

TEST_F(ModelFile, AModelWithMissingTexturesLoadsWithEmptySlots) {
    TMesh* mesh = LoadBody([](b3d::B3DWriter& w) {
        Texs(w, {{"gone.png"}, {"lost.png"}});
        // The two ids are in reverse order and both name missing files. The brush itself is kept,
        // with null in both slots.
        Brus(w, 2, {{"b", 1, 1, 1, 1, 0, 1, 0, {1, 0}}});
        Node(w, "x", [](b3d::B3DWriter& w) {
            Mesh(w, 0, [](b3d::B3DWriter& w) {
                Vrts(w, 1, 0, 0, Square());
                Tris(w, -1, {{0, 1, 2}});
            });
        });
    });
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->brush->tex[0], nullptr);
    EXPECT_EQ(mesh->brush->tex[1], nullptr);
    EXPECT_TRUE(Logged("ERROR: Cannot find texture: gone.png"));
}

namespace {

// A mesh of the square with an animation of `frames` frames, then `bones` inside its node.
std::vector<uint8_t> Skinned(int frames, const Body& bones) {
    // The animation chunk comes before the bones because their keys are sized and checked by its
    // frame count. The surface keeps all four vertices, so the vertex numbers in the bones'
    // weights are also the surface's own.
    return File([=](b3d::B3DWriter& w) {
        Node(w, "body", [=](b3d::B3DWriter& w) {
            Mesh(w, -1, [](b3d::B3DWriter& w) {
                Vrts(w, 1, 0, 0, Square());
                Tris(w, -1, {{0, 1, 2}, {0, 2, 3}});
            });
            Anim(w, frames);
            bones(w);
        });
    });
}

}  // namespace

// Bones are numbered from 1 in file order. After four of them vertex 2 holds 0.3, 0.3, 0.2, 0.1.
// The fifth, 0.05, is below them all and dropped; the sixth, 0.25, enters third, moves 0.2 to
// fourth and pushes 0.1 out. That leaves bones 2, 4, 6, 3.
TEST_F(ModelFile, TheFourLargestWeightsStayInFallingOrder) {
    TMesh* mesh = Load(Skinned(10, [](b3d::B3DWriter& w) {
        const float weights[] = {0.1f, 0.3f, 0.2f, 0.3f, 0.05f, 0.25f};
        for (int b = 0; b < 6; ++b)
            Node(w, "b" + std::to_string(b), [&](b3d::B3DWriter& w) {
                Bone(w, {{2, weights[b]}, {0, 0.0f}});
            });
    }));
    ASSERT_EQ(mesh->bones.size(), 6u);
    const TSurface& a = *mesh->anim_surf_list.at(0);
    EXPECT_EQ(a.vert_bone1_no[2], 2);
    EXPECT_EQ(a.vert_bone2_no[2], 4);  // equal to the second: after it
    EXPECT_EQ(a.vert_bone3_no[2], 6);
    EXPECT_EQ(a.vert_bone4_no[2], 3);
    EXPECT_FLOAT_EQ(a.vert_weight4[2], 0.2f);
    EXPECT_EQ(a.vert_bone1_no[0], 0);  // a weight of 0 is never held
    EXPECT_EQ(mesh->anim, 1);
    EXPECT_EQ(AnimLength(mesh), 10);
}

// Key flag 1 means a position and 4 a rotation. The second chunk adds its rotation to frame 2 and
// leaves the position there, so the flags become 1 | 4 = 5.
TEST_F(ModelFile, KeysOfOneFrameFromTwoChunksMerge) {
    TMesh* mesh = Load(Skinned(4, [](b3d::B3DWriter& w) {
        Node(w, "arm", [](b3d::B3DWriter& w) {
            Bone(w, {{0, 1}});
            Keys(w, 1, {{2, {1, 2, 3}}});
            Keys(w, 4, {{2, {}, {}, {0.5f, 0.5f, 0.5f, 0.5f}}});
            // Two positions for one frame in the same chunk: the later one, {7, 8, 9}, replaces
            // the earlier.
            Keys(w, 1, {{3, {1, 1, 1}}, {3, {7, 8, 9}}});
        });
    }));
    TBone* bone = mesh->bones.at(0);
    ASSERT_NE(bone, nullptr);
    EXPECT_EQ(EntityClass(bone), "Bone");
    const TAnimationKeys& k = *bone->keys;
    EXPECT_EQ(k.frames, 4);
    EXPECT_EQ(k.flags[2], 5);
    EXPECT_EQ(k.pz[2], -3.0f);
    EXPECT_EQ(k.qw[2], -0.5f);  // stored as (-w, x, y, -z)
    EXPECT_EQ(k.qz[2], -0.5f);
    EXPECT_EQ(k.qx[2], 0.5f);
    EXPECT_EQ(k.flags[3], 1);
    EXPECT_EQ(k.px[3], 7.0f);
    // The bone must be listed once, although three key chunks follow it.
    EXPECT_EQ(std::count(TEntity::entity_list.begin(), TEntity::entity_list.end(), bone), 1);
}

// Files that break the reader's rules load what they can and skip the rest.
TEST_F(ModelFile, DataThatFailsACheckIsSkipped) {
    // One case: a name for failure messages, a body that writes the file, and a check that
    // receives the loaded root.
    struct Row {
        const char* what;
        Body body;
        std::function<void(TMesh*)> check;
    };
    const Row rows[] = {
        {"nodes 150 deep",
         [](b3d::B3DWriter& w) {
             // A std::function, since a lambda cannot call itself by name. It writes n0 to n150,
             // each inside the one before.
             std::function<void(b3d::B3DWriter&, int)> nest = [&](b3d::B3DWriter& w, int depth) {
                 Node(w, "n" + std::to_string(depth), [&](b3d::B3DWriter& w) {
                     if (depth < 150) nest(w, depth + 1);
                 });
             };
             nest(w, 0);
         },
         [](TMesh* root) {
             ASSERT_NE(root, nullptr);
             // The root and 99 below it: n0 to n99 become entities and everything deeper is
             // skipped.
             EXPECT_EQ(TEntity::CountAllChildren(root, 0), 99);
         }},
        {"a second top-level node",
         [](b3d::B3DWriter& w) {
             Node(w, "first", [](b3d::B3DWriter& w) { Node(w, "child"); });
             Node(w, "second", [](b3d::B3DWriter& w) { Mesh(w, -1, [](b3d::B3DWriter&) {}); });
         },
         [](TMesh* root) {
             ASSERT_NE(root, nullptr);
             // "first" and its child. The second top-level node is skipped although its mesh would
             // make an entity anywhere inside the first.
             EXPECT_EQ(TEntity::entity_list.size(), 2u);
             EXPECT_EQ(CountChildren(root), 1);
         }},
        {"a node without entity but with children",
         [](b3d::B3DWriter& w) {
             Node(w, "root", [](b3d::B3DWriter& w) {
                 // The keys after its header leave this node without an entity, so "orphan" has no
                 // parent to hang on and is dropped with its mesh. Reading has to resume at the
                 // right place for "after" to join the root.
                 Node(w, "empty", [](b3d::B3DWriter& w) {
                     Keys(w, 1, {{0}});
                     Node(w, "orphan", [](b3d::B3DWriter& w) { Mesh(w, -1, [](b3d::B3DWriter&) {}); });
                 });
                 Node(w, "after", [](b3d::B3DWriter& w) { Mesh(w, -1, [](b3d::B3DWriter&) {}); });
             });
         },
         [](TMesh* root) {
             ASSERT_EQ(CountChildren(root), 1);
             EXPECT_EQ(EntityName(GetChild(root, 1)), "after");
         }},
        {"a bone before any mesh",
         [](b3d::B3DWriter& w) {
             Node(w, "root", [](b3d::B3DWriter& w) {
                 Node(w, "early", [](b3d::B3DWriter& w) {
                     // No mesh chunk has been read yet, so the bone has nothing to belong to.
                     // Neither it nor its keys may leave anything behind; the root is the only
                     // entity.
                     Bone(w, {{0, 1}});
                     Keys(w, 1, {{0}});
                 });
             });
         },
         [](TMesh* root) {
             ASSERT_NE(root, nullptr);
             EXPECT_EQ(TEntity::entity_list.size(), 1u);
         }},
        {"stray keys and keys outside the animation",
         [](b3d::B3DWriter& w) {
             Node(w, "root", [](b3d::B3DWriter& w) {
                 Mesh(w, -1, [](b3d::B3DWriter& w) {
                     Vrts(w, 1, 0, 0, Square());
                     Tris(w, -1, {{0, 1, 2}});
                 });
                 Anim(w, 3);
                 Node(w, "bone", [](b3d::B3DWriter& w) {
                     Bone(w, {{0, 1}});
                     // Three frames allow keys 0 to 3, so there are four flags. -1, 4 and 1000000
                     // fall outside and are skipped; 3 is the last one allowed.
                     Keys(w, 1, {{-1}, {4}, {1000000}, {3, {1, 1, 1}}});
                 });
                 // These keys come after the bone's node has ended, so they belong to the root,
                 // which is no bone. They must not reach the bone read last, whose position at
                 // frame 0 stays 0.
                 Keys(w, 1, {{0, {5, 5, 5}}});
             });
         },
         [](TMesh* root) {
             ASSERT_EQ(root->bones.size(), 1u);
             const TAnimationKeys& k = *root->bones[0]->keys;
             EXPECT_EQ(k.flags, (std::vector<int>{0, 0, 0, 1}));
             EXPECT_EQ(k.px[0], 0.0f);
             EXPECT_EQ(std::count(TEntity::entity_list.begin(), TEntity::entity_list.end(), root->bones[0]),
                       1);
         }},
        {"texture and brush ids out of range, and ten texture ids",
         [](b3d::B3DWriter& w) {
             Brus(w, 10, {{"ten", 1, 1, 1, 1, 0, 1, 0, {5, -1, 99, 0, 0, 0, 0, 0, 0, 7}}, {"next", 0, 1, 0}});
             Node(w, "root", [](b3d::B3DWriter& w) {
                 // There are two brushes, so 7 and -7 name none, and such an id must not index the
                 // list. The -7 still differs from the 1 before it and starts a second surface.
                 Mesh(w, 7, [](b3d::B3DWriter& w) {
                     Vrts(w, 1, 0, 0, Square());
                     Tris(w, 1, {{0, 1, 2}});
                     Tris(w, -7, {{0, 2, 3}});
                 });
             });
         },
         [](TMesh* root) {
             ASSERT_EQ(CountSurfaces(root), 2);
             // Every id of the first brush was read: the second begins where it should.
             EXPECT_EQ(GetSurface(root, 1)->brush->name, "next");
             EXPECT_EQ(GetSurface(root, 1)->brush->green, 1.0f);
             for (const auto& t : GetSurface(root, 1)->brush->tex) EXPECT_EQ(t, nullptr);
         }},
        {"vertex numbers out of range and a span over 65,536",
         [](b3d::B3DWriter& w) {
             Node(w, "root", [](b3d::B3DWriter& w) {
                 Mesh(w, -1, [](b3d::B3DWriter& w) {
                     std::vector<Vertex> many(70000, Vertex{0, 0, 0});
                     many[69999].x = 5;
                     Vrts(w, 1, 0, 0, many);
                     // In turn: kept; skipped for a span of 70,000; skipped for a negative number;
                     // skipped because 70000 is one past the last vertex; kept, since 3 to 65535
                     // widens the range to 0..65535, exactly 65,536 vertices.
                     Tris(w, -1, {{0, 1, 2}, {0, 1, 69999}, {-1, 0, 1}, {0, 1, 70000}, {3, 4, 65535}});
                 });
             });
         },
         [](TMesh* root) {
             ASSERT_EQ(CountSurfaces(root), 1);
             EXPECT_EQ(CountTriangles(GetSurface(root, 1)), 2);
             EXPECT_EQ(CountVertices(GetSurface(root, 1)), 65536);
         }},
        {"huge and negative vertex set counts and sizes",
         [](b3d::B3DWriter& w) {
             Node(w, "root", [](b3d::B3DWriter& w) {
                 Mesh(w, -1, [](b3d::B3DWriter& w) {
                     for (auto [sets, size] :
                          {std::pair{-1, 2}, {2, -3}, {1 << 30, 1 << 30}, {100000, 100000}}) {
                         // Written number by number so that the counts can contradict the 30
                         // floats that follow. The product of the last two pairs, 2^60 and 10^10,
                         // does not fit in 32 bits, so sizes must be checked before they are
                         // multiplied or used to reserve memory.
                         w.BeginChunk("VRTS");
                         w.WriteInt(0), w.WriteInt(sets), w.WriteInt(size);
                         for (int i = 0; i < 30; ++i) w.WriteFloat(1);
                         w.EndChunk();
                     }
                     Tris(w, -1, {{0, 1, 2}});
                 });
             });
         },
         [](TMesh* root) {
             ASSERT_NE(root, nullptr);
             // None of the chunks supplied vertices, so the triangle's 0, 1, 2 are out of range
             // and the surface stays without triangles.
             EXPECT_EQ(CountTriangles(GetSurface(root, 1)), 0);
         }},
    };
    // An ASSERT in a check returns only from that check's lambda, so the loop still clears the
    // world and goes on with the next row. The trace adds the row's name to its failures.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        row.check(LoadBody(row.body));
        // Checks count the whole entity list, so each row has to start from an empty world.
        ClearWorld(1, 0, 1);
    }
}
