// Skeletal animation of models read from files: a two-bone arm posed by its keys, the play modes,
// transitions, sequences and their checks, the key search, bone copies and freeing.
#include <cmath>
#include <functional>
#include <limits>

#include "engine/TAnimation.h"
#include "engine/TAnimationKeys.h"
#include "engine/TBone.h"
#include "engine/TModel.h"
#include "engine/commands/AnimationCommands.h"
#include "tests/engine/B3DFiles.h"
#include "tests/engine/TextureFixture.h"

using namespace b3dfiles;

namespace {

const float c45 = std::cos(3.14159265f / 4), s45 = std::sin(3.14159265f / 4);

// An arm along x: the upper bone at the origin, the lower one 2 along x below it. Both turn a quarter
// about z from frame 0 to frame 10: left-handed, so +x turns towards -y. v0 (1, 0, 0) follows the upper bone,
// v1 (3, 0, 0) the lower one, v2 (2, 0, 0) both by halves, v3 (0.5, 0, 0) the upper one with weight 0.5, v4
// (0, 5, 0) no bone.
std::vector<uint8_t> Arm() {
    return File([](b3d::B3DWriter& w) {
        Node(w, "arm", [](b3d::B3DWriter& w) {
            Mesh(w, -1, [](b3d::B3DWriter& w) {
                Vrts(w, 1, 0, 0, {{1, 0, 0}, {3, 0, 0}, {2, 0, 0}, {0.5f, 0, 0}, {0, 5, 0}});
                Tris(w, -1, {{0, 1, 2}, {2, 3, 4}});
            });
            Anim(w, 10);
            Node(w, "upper", [](b3d::B3DWriter& w) {
                Bone(w, {{0, 1}, {2, 0.5f}, {3, 0.5f}});
                Keys(w, 4, {{0}, {10, {}, {}, {c45, 0, 0, s45}}});
                Node(w, "lower", {2, 0, 0}, {1, 1, 1}, {1, 0, 0, 0}, [](b3d::B3DWriter& w) {
                    Bone(w, {{1, 1}, {2, 0.5f}});
                    Keys(w, 4, {{0}, {10, {}, {}, {c45, 0, 0, s45}}});
                });
            });
        });
    });
}

}  // namespace

class Animation : public TextureWindow {
  protected:
    TMesh* LoadFile(const std::vector<uint8_t>& bytes) {
        Save("m.b3d", bytes);
        return LoadAnimMesh("m.b3d", nullptr);
    }

    // Vertex v of the first animation surface, in interface form.
    static std::array<float, 3> Posed(TMesh* mesh, int v) {
        const auto& c = mesh->anim_surf_list.at(0)->vert_coords;
        return {c[std::size_t(3 * v)], c[std::size_t(3 * v + 1)], -c[std::size_t(3 * v + 2)]};
    }

    static void ExpectAt(TMesh* mesh, int v, float x, float y, float z = 0) {
        const auto p = Posed(mesh, v);
        EXPECT_NEAR(p[0], x, 1e-4) << "vertex " << v;
        EXPECT_NEAR(p[1], y, 1e-4) << "vertex " << v;
        EXPECT_NEAR(p[2], z, 1e-4) << "vertex " << v;
    }

    // Every position of the first animation surface is a number.
    static bool PoseFinite(TMesh* mesh) {
        for (const float c : mesh->anim_surf_list.at(0)->vert_coords)
            if (!std::isfinite(c)) return false;
        return true;
    }

    // The times at the start of each of `n` world updates of step 1.
    static std::vector<float> Times(TEntity* ent, int n) {
        std::vector<float> times;
        for (int i = 0; i < n; ++i) {
            times.push_back(ent->anim_time);
            UpdateWorld(1);
        }
        return times;
    }
};

TEST_F(Animation, TheArmBendsAsItsKeysSay) {
    TMesh* arm = LoadFile(Arm());
    ASSERT_NE(arm, nullptr);
    ASSERT_EQ(arm->bones.size(), 2u);
    EXPECT_EQ(arm->anim_render, 0);
    SetAnimTime(arm, 0, 0);
    EXPECT_EQ(arm->anim_render, 1);
    ExpectAt(arm, 0, 1, 0);
    ExpectAt(arm, 1, 3, 0);
    ExpectAt(arm, 2, 2, 0);
    ExpectAt(arm, 3, 0.25f, 0);  // half its weight: half way to the mesh's origin
    ExpectAt(arm, 4, 0, 5);      // no bone: as read

    // Half way: the upper bone turned 45 degrees, the lower one 45 more.
    SetAnimTime(arm, 5, 0);
    ExpectAt(arm, 0, c45, -s45);
    ExpectAt(arm, 1, 2 * c45, -2 * s45 - 1);
    ExpectAt(arm, 2, 2 * c45, -2 * s45);
    ExpectAt(arm, 3, 0.25f * c45, -0.25f * s45);

    SetAnimTime(arm, 10, 0);
    ExpectAt(arm, 0, 0, -1);
    ExpectAt(arm, 1, -1, -2);
    ExpectAt(arm, 2, 0, -2);
    ExpectAt(arm, 4, 0, 5);
    // The bind-pose surface is untouched; only the positions of the animation surface are stale.
    EXPECT_EQ(VertexX(GetSurface(arm, 1), 1), 3.0f);
    EXPECT_EQ(arm->anim_surf_list[0]->reset_vbo & TSurface::dirtyPositions, TSurface::dirtyPositions);
    // The lower bone's world matrix follows: its origin is at (0, -2, 0).
    EXPECT_NEAR(EntityX(arm->bones[1], 1), 0, 1e-5);
    EXPECT_NEAR(EntityY(arm->bones[1], 1), -2, 1e-5);
}

// A bone turned by its node and given no rotation key rests with the bind rotation: no movement.
TEST_F(Animation, ABoneWithoutRotationKeysRestsWhereItWasBound) {
    TMesh* mesh = LoadFile(File([](b3d::B3DWriter& w) {
        Node(w, "m", [](b3d::B3DWriter& w) {
            Mesh(w, -1, [](b3d::B3DWriter& w) {
                Vrts(w, 1, 0, 0, {{1, 2, 3}, {4, 5, 6}, {0, 1, 0}});
                Tris(w, -1, {{0, 1, 2}});
            });
            Anim(w, 5);
            Node(w, "bone", {1, 1, 1}, {1, 1, 1}, {0.5f, 0.5f, 0.5f, 0.5f}, [](b3d::B3DWriter& w) {
                Bone(w, {{0, 1}, {1, 1}, {2, 1}});
                Keys(w, 1, {{0, {1, 1, 1}}});
            });
        });
    }));
    SetAnimTime(mesh, 2, 0);
    ExpectAt(mesh, 0, 1, 2, 3);
    ExpectAt(mesh, 1, 4, 5, 6);
}

// Position keys at frames 0 and 8 of 0..10: between them a blend, past the last an extrapolation.
TEST_F(Animation, TheKeySearchWrapsAndExtrapolates) {
    TMesh* mesh = LoadFile(File([](b3d::B3DWriter& w) {
        Node(w, "m", [](b3d::B3DWriter& w) {
            Mesh(w, -1, [](b3d::B3DWriter& w) {
                Vrts(w, 1, 0, 0, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
                Tris(w, -1, {{0, 1, 2}});
            });
            Anim(w, 10);
            Node(w, "bone", [](b3d::B3DWriter& w) {
                Bone(w, {{0, 1}});
                Keys(w, 1, {{0, {0, 0, 0}}, {8, {8, 0, 4}}});
            });
        });
    }));
    TBone* bone = mesh->bones.at(0);
    SetAnimTime(mesh, 4, 0);
    EXPECT_FLOAT_EQ(bone->kx, 4);
    EXPECT_FLOAT_EQ(bone->kz, -2);  // storage form
    SetAnimTime(mesh, 9, 0);
    EXPECT_FLOAT_EQ(bone->kx, 9);
    ExpectAt(mesh, 0, 9, 0, 4.5f);
    // A range holding one key gives that key at every time.
    const int one = ExtractAnimSeq(mesh, 6, 10, 0);
    SetAnimTime(mesh, 0, one);
    EXPECT_FLOAT_EQ(bone->kx, 8);
}

TEST_F(Animation, LoopPingPongAndOneShotStepTheTime) {
    TMesh* arm = LoadFile(Arm());
    Animate(arm, 1, 1, 0, 0);
    EXPECT_EQ(Times(arm, 13), (std::vector<float>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2}));
    EXPECT_EQ(Animating(arm), 1);
    Animate(arm, 2, 1, 0, 0);
    EXPECT_EQ(Times(arm, 24),
              (std::vector<float>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 0, 1, 2}));
    Animate(arm, 3, 1, 0, 0);
    EXPECT_EQ(Times(arm, 12), (std::vector<float>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10}));
    EXPECT_EQ(Animating(arm), 0);
    EXPECT_EQ(arm->anim_update, 0);
    ExpectAt(arm, 0, 0, -1);
    // Mode 0 poses once and stops.
    Animate(arm, 0, 1, 0, 0);
    EXPECT_EQ(Animating(arm), 0);
    UpdateWorld(1);
    EXPECT_EQ(arm->anim_update, 0);
    ExpectAt(arm, 0, 1, 0);
    // A negative speed in a loop falls below the first frame and poses it.
    Animate(arm, 1, -1, 0, 0);
    Times(arm, 3);
    EXPECT_EQ(arm->anim_time, -3.0f);
    ExpectAt(arm, 0, 1, 0);
    // The step scales the advance.
    Animate(arm, 1, 2, 0, 0);
    UpdateWorld(0.25f);
    EXPECT_EQ(arm->anim_time, 0.5f);
}

TEST_F(Animation, ATransitionBlendsFromThePoseToTheSequencesFirstKeys) {
    TMesh* arm = LoadFile(Arm());
    SetAnimTime(arm, 10, 0);
    Animate(arm, 1, 1, 0, 3);
    EXPECT_EQ(Animating(arm), 1);
    EXPECT_EQ(AnimTime(arm), 0.0f);
    UpdateWorld(1);
    EXPECT_EQ(arm->anim_time, 0.5f);
    ExpectAt(arm, 0, c45, -s45);  // half way back from the quarter turn
    EXPECT_EQ(AnimTime(arm), 0.0f);
    UpdateWorld(1);
    ExpectAt(arm, 0, 1, 0);
    EXPECT_EQ(arm->anim_time, 0.0f);  // the sequence's first frame
    EXPECT_EQ(Times(arm, 3), (std::vector<float>{0, 1, 2}));
    // Transition 1: no blend, and the time starts at 0 rather than at the first frame.
    const int late = ExtractAnimSeq(arm, 4, 10, 0);
    Animate(arm, 1, 1, late, 1);
    EXPECT_EQ(Times(arm, 6), (std::vector<float>{0, 1, 2, 3, 4, 5}));
    // Frames 4..10 hold one rotation key, at frame 10: every pose of the sequence is the quarter turn.
    ExpectAt(arm, 0, 0, -1);
}

TEST_F(Animation, SequencesAreCheckedAndSetAnimTimeWraps) {
    TMesh* mesh = LoadFile(Arm());
    mesh->anim_seqs_last[0] = 30;
    EXPECT_EQ(AnimLength(mesh), 30);
    EXPECT_EQ(ExtractAnimSeq(mesh, 10, 20, 0), 1);
    EXPECT_EQ(ExtractAnimSeq(mesh, 2, 5, 1), 2);
    EXPECT_EQ(mesh->anim_seqs_first[2], 12);
    EXPECT_EQ(mesh->anim_seqs_last[2], 15);
    SetAnimTime(mesh, 25, 1);
    EXPECT_EQ(mesh->anim_time, 15.0f);
    EXPECT_EQ(AnimTime(mesh), 5.0f);
    EXPECT_EQ(AnimSeq(mesh), 1);
    EXPECT_EQ(Animating(mesh), 0);
    SetAnimTime(mesh, -3, 1);
    EXPECT_EQ(mesh->anim_time, 17.0f);
    EXPECT_EQ(AnimTime(mesh), 7.0f);
    SetAnimTime(mesh, 1e9f, 1);
    EXPECT_GE(mesh->anim_time, 10.0f);
    EXPECT_LE(mesh->anim_time, 20.0f);
    // A sequence of one frame does not wrap: the pose is clamped.
    const int still = ExtractAnimSeq(mesh, 3, 3, 0);
    SetAnimTime(mesh, 7, still);
    EXPECT_EQ(mesh->anim_time, 10.0f);

    // Unknown sequences are ignored.
    const int seqs = mesh->no_seqs;
    EXPECT_EQ(ExtractAnimSeq(mesh, 0, 1, seqs + 1), 0);
    EXPECT_EQ(ExtractAnimSeq(mesh, 0, 1, -1), 0);
    EXPECT_EQ(mesh->no_seqs, seqs);
    Animate(mesh, 1, 1, 0, 0);
    Animate(mesh, 3, 5, 99, 0);
    SetAnimTime(mesh, 2, -4);
    EXPECT_EQ(mesh->anim_mode, 1);
    EXPECT_EQ(AnimSeq(mesh), 0);
    // Frames past the bones' keys are clamped to them.
    ExtractAnimSeq(mesh, 5, 400, 0);
    SetAnimTime(mesh, 300, mesh->no_seqs);
    ExpectAt(mesh, 0, 0, -1);
}

TEST_F(Animation, BadBoneNumbersAndUnposedBonesDoNotMoveVertices) {
    TMesh* arm = LoadFile(Arm());
    TSurface& a = *arm->anim_surf_list[0];
    a.vert_bone1_no[0] = 7;  // no such bone
    a.vert_bone1_no[1] = -2;
    arm->bones[1]->keys.reset();  // cannot be posed
    SetAnimTime(arm, 10, 0);
    ExpectAt(arm, 0, 1, 0);
    ExpectAt(arm, 1, 3, 0);
    ExpectAt(arm, 2, 0, -1);  // its first slot is the upper bone: weight 0.5 of (0, -2, 0)
}

TEST_F(Animation, NormaliseWeightsRescalesSumsOffBy1) {
    TMesh* arm = LoadFile(Arm());
    TSurface& a = *arm->anim_surf_list[0];
    a.vert_weight1[0] = 0.995f;
    TAnimation::NormaliseWeights(arm);
    EXPECT_FLOAT_EQ(a.vert_weight1[0], 0.995f);
    EXPECT_FLOAT_EQ(a.vert_weight1[3], 1.0f);  // 0.5 alone
    EXPECT_FLOAT_EQ(a.vert_weight1[2] + a.vert_weight2[2], 1.0f);
    EXPECT_FLOAT_EQ(a.vert_weight1[4], 0.0f);
}

TEST_F(Animation, CopiesHaveTheirOwnKeysAndFreeingTheMeshFreesItsBones) {
    TMesh* arm = LoadFile(Arm());
    auto* copy = dynamic_cast<TMesh*>(CopyEntity(arm, nullptr));
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->bones.size(), 2u);
    TBone* upper = arm->bones[0];
    TBone* copied = copy->bones[0];
    EXPECT_NE(copied, upper);
    EXPECT_EQ(EntityClass(copied), "Bone");
    EXPECT_EQ(copy->bones[1]->parent, static_cast<TEntity*>(copied));
    EXPECT_TRUE(copied->inv_mat.has_value());
    // The copy poses on its own.
    SetAnimTime(copy, 10, 0);
    ExpectAt(copy, 1, -1, -2);
    EXPECT_EQ(arm->anim_render, 0);
    ASSERT_NE(copied->keys, upper->keys);
    copied->keys->qw[10] = 1;
    EXPECT_NE(upper->keys->qw[10], 1.0f);

    FreeEntity(arm);
    for (TEntity* ent : TEntity::entity_list) EXPECT_TRUE(ent == copy || ent->parent) << ent->name;
    EXPECT_EQ(TEntity::entity_list.size(), 3u);
}

// A NaN or infinite time, speed or step would become a frame far outside the key arrays. Each is refused
// with one line, and the arm plays on from its last finite time as if the call had not been made.
TEST_F(Animation, NonFiniteTimesSpeedsAndStepsAreRefusedWithOneLine) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        std::function<void(TMesh*)> call;
        const char* tag;
    };
    const std::vector<Case> cases = {
        {"NaN speed", [=](TMesh* m) { Animate(m, 1, nan, 0, 0); }, "Animate: "},
        {"infinite speed", [=](TMesh* m) { Animate(m, 2, inf, 0, 0); }, "Animate: "},
        {"speed minus infinity", [=](TMesh* m) { Animate(m, 1, -inf, 0, 0); }, "Animate: "},
        {"NaN step", [=](TMesh*) { UpdateWorld(nan); }, "UpdateWorld: "},
        {"infinite step", [=](TMesh*) { UpdateWorld(inf); }, "UpdateWorld: "},
        {"step minus infinity", [=](TMesh*) { UpdateWorld(-inf); }, "UpdateWorld: "},
        {"NaN time", [=](TMesh* m) { SetAnimTime(m, nan, 0); }, "SetAnimTime: "},
        {"infinite time", [=](TMesh* m) { SetAnimTime(m, inf, 0); }, "SetAnimTime: "},
        {"time minus infinity", [=](TMesh* m) { SetAnimTime(m, -inf, 0); }, "SetAnimTime: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TMesh* arm = LoadFile(Arm());
        Animate(arm, 1, 1, 0, 0);
        UpdateWorld(1);
        UpdateWorld(1);
        debugLines.clear();
        c.call(arm);
        UpdateWorld(1);
        UpdateWorld(1);
        ASSERT_EQ(debugLines.size(), 1u);
        EXPECT_EQ(debugLines[0].rfind(c.tag, 0), 0u) << debugLines[0];
        EXPECT_EQ(arm->anim_time, 4.0f);
        EXPECT_EQ(arm->anim_mode, 1);
        EXPECT_TRUE(PoseFinite(arm));
        // Last posed at frame 3: the upper bone has turned 27 of its 90 degrees.
        ExpectAt(arm, 0, std::cos(0.15f * 3.14159265f), -std::sin(0.15f * 3.14159265f));
        FreeEntity(arm);
    }
}

// A finite speed and step whose product overflows: the time keeps its last finite value, and a
// ping-pong turn (inf - inf) does not make it NaN.
TEST_F(Animation, AnAdvanceThatOverflowsKeepsTheLastFiniteTime) {
    for (const int mode : {1, 2, 3}) {
        SCOPED_TRACE(mode);
        TMesh* arm = LoadFile(Arm());
        Animate(arm, mode, 3e38f, 0, 0);
        debugLines.clear();
        for (int i = 0; i < 4; ++i) UpdateWorld(10);
        EXPECT_TRUE(std::isfinite(arm->anim_time));
        EXPECT_GE(arm->anim_time, 0.0f);
        EXPECT_LE(arm->anim_time, 10.0f);
        EXPECT_TRUE(PoseFinite(arm));
        EXPECT_TRUE(debugLines.empty());
        FreeEntity(arm);
    }
}
