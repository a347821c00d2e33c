// The model reader gives, bit for bit, the entities it gave when these digests were taken: every
// vertex, triangle, surface, brush, bone weight, key and matrix of a hierarchy load and of the mesh
// collapsed from it. Guards the reader's speed work against any change of what it makes.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/TGlobal.h"
#include "engine/TMesh.h"
#include "tests/engine/B3DFiles.h"
#include "tests/engine/ModelDigest.h"
#include "tests/support/TempAppFolder.h"
#include "tools/b3d/GridModel.h"

using namespace b3dfiles;

namespace {

// Nested meshes of several surfaces: colours, two UV sets of four floats, a missing texture, a vertex
// set without normals, overlapping triangle ranges, five weights for one vertex, keys split over chunks.
std::vector<std::uint8_t> MixedModel() {
    return File([](b3d::B3DWriter& w) {
        Texs(w, {{"no such skin.png", 1 | 65536, 3, 0.25f, 0.5f, 2, 4, 1.0f}});
        Brus(w, 2, {{"red", 1, 0, 0, 0.5f, 0.25f, 1, 4, {0}}, {"blue", 0, 0, 1, 1, 0, 3, 0, {}}});
        Node(w, "root", {1, 2, 3}, {1, 2, 1}, {0.9f, 0.1f, 0.3f, 0.2f}, [](b3d::B3DWriter& w) {
            Mesh(w, 1, [](b3d::B3DWriter& w) {
                std::vector<Vertex> verts;
                for (int i = 0; i < 40; ++i) {
                    const float f = float(i);
                    verts.push_back({f,
                                     f * 0.5f,
                                     -f,
                                     {0, 1, 0},
                                     {f / 40, 0.5f, 1 - f / 40, 0.75f},
                                     {f, -f, 0.5f, 9, f / 2, f / 3, 7, 8}});
                }
                Vrts(w, 3, 2, 4, verts);
                Tris(w, 0, {{0, 1, 2}, {2, 3, 4}, {5, 9, 7}});
                Tris(w, 0, {{10, 11, 12}});
                Tris(w, 1, {{3, 20, 21}, {21, 22, 23}});
                Tris(w, -1, {{30, 31, 32}, {39, 38, 37}});
            });
            Anim(w, 6);
            Node(w, "arm", {0, 1, 0}, {1, 1, 1}, {0.7f, 0, 0.7f, 0}, [](b3d::B3DWriter& w) {
                Bone(w, {{3, 0.5f}, {4, 0.25f}, {21, 1}, {30, 0.1f}});
                Keys(w, 1, {{0, {0, 1, 0}}, {3, {1, 2, 3}}});
                Keys(w, 4, {{3, {}, {}, {0.5f, 0.5f, 0.5f, 0.5f}}, {6, {}, {}, {0, 1, 0, 0}}});
                Node(w, "hand", {0, 2, 0}, {1, 1, 1}, {1, 0, 0, 0}, [](b3d::B3DWriter& w) {
                    Bone(w, {{3, 0.5f}, {3, 0.6f}, {3, 0.2f}, {3, 0.6f}, {3, 0.9f}, {22, 0.3f}});
                    Keys(w, 2 | 4, {{2, {}, {2, 2, 2}, {1, 0, 0, 0}}});
                });
            });
            Node(w, "plain", {4, 0, 0}, {1, 1, 1}, {1, 0, 0, 0}, [](b3d::B3DWriter& w) {
                Mesh(w, -1, [](b3d::B3DWriter& w) {
                    Vrts(w, 0, 1, 2, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 2, 2}});
                    Tris(w, -1, {{0, 1, 2}, {2, 1, 3}, {3, 1, 4}});
                });
            });
        });
    });
}

// The first part of a file, ending inside a chunk.
std::vector<std::uint8_t> Cut(std::vector<std::uint8_t> bytes, double part) {
    bytes.resize(std::size_t(double(bytes.size()) * part));
    return bytes;
}

struct DigestCase {
    const char* name;
    std::function<std::vector<std::uint8_t>()> file;
    std::uint64_t hierarchy;  // the world after LoadAnimMesh
    std::uint64_t collapsed;  // the world after LoadMesh
};

void PrintTo(const DigestCase& c, std::ostream* os) { *os << c.name; }

class ModelReaderDigest : public ::testing::TestWithParam<DigestCase> {
  protected:
    void TearDown() override { TGlobal::ClearWorld(1, 0, 1); }
    testsupport::TempAppFolder folder;
};

TEST_P(ModelReaderDigest, LoadsGiveTheSameEntitiesBitForBit) {
    const DigestCase& c = GetParam();
    Save("model.b3d", c.file());
    ASSERT_NE(TMesh::LoadAnimMesh("model.b3d", nullptr), nullptr);
    const std::uint64_t hierarchy = modeldigest::OfWorld();
    TGlobal::ClearWorld(1, 0, 1);
    ASSERT_NE(TMesh::LoadMesh("model.b3d", nullptr), nullptr);
    const std::uint64_t collapsed = modeldigest::OfWorld();
    char found[64];
    std::snprintf(found, sizeof found, "0x%016" PRIx64 ", 0x%016" PRIx64, hierarchy, collapsed);
    EXPECT_EQ(hierarchy, c.hierarchy) << found;
    EXPECT_EQ(collapsed, c.collapsed) << found;
}

INSTANTIATE_TEST_SUITE_P(
    Files, ModelReaderDigest,
    ::testing::Values(DigestCase{"Skinned100k", [] { return b3d::GridModel(100000, 50, 100); },
                                 0xadf68fe646dc7f26, 0xb639a1c05842d6db},
                      DigestCase{"Static20k", [] { return b3d::GridModel(20000, 0, 0); }, 0x2e56bae9cc341bf5,
                                 0x0504bb9e7e2d3ef2},
                      DigestCase{"Static250k", [] { return b3d::GridModel(250000, 0, 0); },
                                 0xafedc297fea4cf2a, 0x8be0687dfda842fe},
                      DigestCase{"SkinnedCut", [] { return Cut(b3d::GridModel(3000, 7, 20), 0.8); },
                                 0x5db66f5a8caa5f0e, 0x9d5cdb402d074420},
                      DigestCase{"Mixed", MixedModel, 0x4a51354c4c09683e, 0x27009713a6ebd00c},
                      DigestCase{"MixedCut", [] { return Cut(MixedModel(), 0.6); }, 0x1448b933e5578fbf,
                                 0xcd249317b91b46cd}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
