/*
 * Follows a boxer from Create through Init to Destroy: the children built below its pivot, their
 * collisions, colours, outlines and shading, its movement, its sound channels, and what it gives
 * back at the end. Build returns a boxer that is already set up, while Create alone shows the bare
 * defaults. ChildTable is the shared reference for names, models and spheres, and its rows stand
 * in child number order, so it has to change together with the child constants of TBoxer. The
 * engine's entity, camera and texture lists are global, so the last two tests compare their sizes
 * before and after.
 */
#include "game/TBoxer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/TBrush.h"
#include "engine/TCamera.h"
#include "engine/TEntity.h"
#include "engine/TMesh.h"
#include "engine/TTexture.h"
#include "engine/commands/CollisionCommands.h"
#include "engine/commands/EntityCommands.h"
#include "engine/commands/GlobalCommands.h"
#include "engine/commands/MeshCommands.h"
#include "engine/commands/SurfaceCommands.h"
#include "framework/SColor.h"
#include "framework/TMovableGameObject.h"
#include "platform/Sound.h"
#include "platform/TypeRegistry.h"
#include "tests/game/BoxerScene.h"

namespace {

using Boxer = gametest::BoxerScene;

// One child of the pivot after Init: its name without the key, the model and the extra pitch of its mesh
// data, whether it is shown, and for a mesh with a hit sphere the sphere's name and local place.
struct ChildRow {
    std::string prefix;
    std::string model;
    float pitch;
    bool shown;
    // Unlike the prefix, this is the full name, because sphere names do not carry the boxer's key.
    // It is empty for a child without a sphere of its own, and the place is then not read.
    std::string sphere;
    float sphereX, sphereZ;
};

const std::vector<ChildRow>& ChildTable() {
    // The row at index n describes child n + 1, so the camera is index 0 and the hit body index
    // 10. The twelfth child, the body's sphere, has no row and is checked separately. The left
    // arms load the right arm's models, and the pitch of 180 turns their mesh data over to the
    // other side; the sphere's x changes its sign to match.
    static const std::vector<ChildRow> rows{
        {"boxer_cam_", "", 0, true, "", 0, 0},
        {"l_arm_mesh_", "models/r_arm_resting.b3d", 180, true, "l_arm_mesh_hit_sphere", -2.45f, 1.25f},
        {"l_arm_punch_mesh_", "models/r_arm_punch.b3d", 180, false, "l_arm_punch_hit_sphere", -2.45f, 4.0f},
        {"l_arm_hit_mesh_", "models/r_arm_hit.b3d", 180, false, "l_arm_hit_hit_sphere", -2.45f, 6.5f},
        {"l_arm_block_mesh_", "models/r_arm_block.b3d", 180, false, "l_arm_block_hit_sphere", -2.45f, 0.75f},
        {"r_arm_mesh_", "models/r_arm_resting.b3d", 0, true, "r_arm_mesh_hit_sphere", 2.45f, 1.25f},
        {"r_arm_punch_mesh_", "models/r_arm_punch.b3d", 0, false, "r_arm_punch_hit_sphere", 2.45f, 4.0f},
        {"r_arm_hit_mesh_", "models/r_arm_hit.b3d", 0, false, "r_arm_hit_hit_sphere", 2.45f, 6.5f},
        {"r_arm_block_mesh_", "models/r_arm_block.b3d", 0, false, "r_arm_block_hit_sphere", 2.45f, 0.75f},
        {"boxer_mesh_", "models/body.b3d", 0, true, "", 0, 0},
        {"boxer_hit_mesh_", "models/body_hit.b3d", 0, false, "", 0, 0},
    };
    return rows;
}

// Relies on the eight arm meshes having consecutive numbers, 2 to 9, with the four left poses
// before the four right ones.
bool IsArm(int child) { return child >= TBoxer::childLeftArm && child <= TBoxer::childRightArmBlock; }

// The outline child of a mesh.
TEntity* OutlineOf(TEntity* mesh) { return FindChild(mesh, "outline_" + EntityName(mesh)); }

// The mesh data of the model as the boxer should hold it, for comparing.
void ExpectSameVertices(TMesh* got, const std::string& model, float pitch) {
    // A second copy is loaded and turned the same way, so the test needs no stored vertex data.
    // RotateMesh turns the vertices and not the entity, which is why Init can leave every child at
    // yaw 0.
    TMesh* expected = LoadMesh(model, nullptr);
    RotateMesh(expected, pitch, -90, 0);
    ASSERT_EQ(CountSurfaces(got), CountSurfaces(expected));
    // Surfaces are numbered from 1 and vertices from 0. Vertices are compared pair by pair, so
    // they must match in order as well as in shape.
    for (int s = 1; s <= CountSurfaces(expected); ++s) {
        TSurface* a = GetSurface(got, s);
        TSurface* b = GetSurface(expected, s);
        ASSERT_EQ(CountVertices(a), CountVertices(b));
        for (int v = 0; v < CountVertices(b); ++v) {
            EXPECT_NEAR(VertexX(a, v), VertexX(b, v), 1e-4);
            EXPECT_NEAR(VertexY(a, v), VertexY(b, v), 1e-4);
            EXPECT_NEAR(VertexZ(a, v), VertexZ(b, v), 1e-4);
        }
    }
    // The copy would otherwise stay in the engine's global entity list after the comparison.
    FreeEntity(expected);
}

void ExpectColour(TEntity* entity, int red, int green, int blue) {
    // A brush holds its colour parts from 0 to 1 while the tests give them from 0 to 255: 214 is
    // stored as about 0.839. The tolerance absorbs the rounding on the way back.
    EXPECT_NEAR(entity->brush->red * 255, red, 1e-3) << EntityName(entity);
    EXPECT_NEAR(entity->brush->green * 255, green, 1e-3) << EntityName(entity);
    EXPECT_NEAR(entity->brush->blue * 255, blue, 1e-3) << EntityName(entity);
}

TEST_F(Boxer, InitBuildsTwelveChildrenInOrderNamedTurnedAndShownAsTheTableSays) {
    std::shared_ptr<TBoxer> boxer = world.Build("boxer1", 1);
    TEntity* pivot = boxer->GetNodeObject();
    ASSERT_EQ(EntityClass(pivot), "Pivot");
    ASSERT_EQ(CountChildren(pivot), 12);
    for (int number = 1; number <= 11; ++number) {
        const ChildRow& row = ChildTable()[std::size_t(number - 1)];
        SCOPED_TRACE(row.prefix);
        TEntity* child = GetChild(pivot, number);
        EXPECT_EQ(EntityName(child), row.prefix + "boxer1");
        EXPECT_EQ(child->hide, row.shown ? 0 : 1);
        // The turn of -90 degrees sits in the mesh data, so the entity itself must not be turned.
        // Otherwise the model would be turned twice and the arm spheres would swing away with
        // their parent.
        EXPECT_EQ(EntityYaw(child, 0), 0);
        if (number == TBoxer::childCamera) {
            EXPECT_EQ(child, boxer->boxer_cam);
            EXPECT_EQ(EntityClass(child), "Camera");
            // The camera has no mesh data and no outline, so the checks below do not apply to it.
            continue;
        }
        ASSERT_EQ(EntityClass(child), "Mesh");
        ExpectSameVertices(dynamic_cast<TMesh*>(child), row.model, row.pitch);
        // Hidden with its children: the outline and the arm's sphere are hidden too.
        TEntity* outline = OutlineOf(child);
        ASSERT_NE(outline, nullptr);
        EXPECT_EQ(outline->hide, row.shown ? 0 : 1);
        // An arm carries its outline and its hit sphere, a body mesh only its outline. The body's
        // sphere hangs on the pivot as child 12, so it stays shown whichever body mesh is hidden.
        EXPECT_EQ(CountChildren(child), IsArm(number) ? 2 : 1);
    }
    TEntity* sphere = GetChild(pivot, TBoxer::childBodyHitSphere);
    EXPECT_EQ(EntityName(sphere), "body_hit_sphere");
    EXPECT_EQ(sphere->hide, 0);
    EXPECT_EQ(boxer->boxer_cam2, nullptr);
}

TEST_F(Boxer, TheCameraSitsBehindAndAboveInTheGameClearColourOrBlackBeforeOneIsSet) {
    // This boxer is built before the game has a clear colour. The second one is built after the
    // colour is set, since the camera takes it over while the boxer is being built.
    std::shared_ptr<TBoxer> unset = world.Build("boxer1", 1);
    EXPECT_EQ(unset->boxer_cam->cls_r, 0);
    EXPECT_EQ(unset->boxer_cam->cls_g, 0);
    EXPECT_EQ(unset->boxer_cam->cls_b, 0);

    world.game->_SetClsColor(_SCOLOR(107, 158, 66, 255).get());
    std::shared_ptr<TBoxer> boxer = world.Build("boxer2", 2);
    TCamera* camera = boxer->boxer_cam;
    EXPECT_NEAR(camera->cls_r * 255, 107, 1e-3);
    EXPECT_NEAR(camera->cls_g * 255, 158, 1e-3);
    EXPECT_NEAR(camera->cls_b * 255, 66, 1e-3);
    EXPECT_NEAR(EntityX(camera, 1), 0, 1e-5);
    EXPECT_NEAR(EntityY(camera, 1), 5.5, 1e-5);
    EXPECT_NEAR(EntityZ(camera, 1), -9, 1e-5);
    EXPECT_EQ(EntityName(camera), "boxer_cam_boxer2");
}

TEST_F(Boxer, CollisionsPivotAndArmTypesAndNineHitSpheres) {
    std::shared_ptr<TBoxer> boxer = world.Build("boxer2", 2);
    TEntity* pivot = boxer->GetNodeObject();
    EXPECT_EQ(GetEntityType(pivot), 2);
    EXPECT_EQ(pivot->radius_x, 3.0f);
    EXPECT_EQ(pivot->pick_mode, 1);
    EXPECT_EQ(pivot->obscurer, 1);

    // Eight spheres are keyed by their arm mesh and the ninth, for the body, by the pivot. The two
    // body meshes have no entry, so a lookup with one of them finds nothing.
    ASSERT_EQ(boxer->hit_spheres.size(), 9u);
    for (int number = TBoxer::firstMeshChild; number <= TBoxer::lastMeshChild; ++number) {
        const ChildRow& row = ChildTable()[std::size_t(number - 1)];
        SCOPED_TRACE(row.prefix);
        TEntity* mesh = GetChild(pivot, number);
        EXPECT_EQ(GetEntityType(mesh), IsArm(number) ? 22 : 0);
        if (!IsArm(number)) {
            EXPECT_EQ(boxer->hit_spheres.count(mesh), 0u);
            continue;
        }
        ASSERT_EQ(boxer->hit_spheres.count(mesh), 1u);
        TEntity* sphere = boxer->hit_spheres.at(mesh);
        EXPECT_EQ(EntityName(sphere), row.sphere);
        EXPECT_EQ(GetParent(sphere), mesh);
        // These are coordinates local to the arm mesh. As that entity is not turned, its axes run
        // along the boxer's own: -2.45 is on its left, and z follows the reach of the pose, from
        // 0.75 for the block through 1.25 at rest and 4 for the punch to 6.5 at full reach.
        EXPECT_NEAR(EntityX(sphere, 0), row.sphereX, 1e-5);
        EXPECT_NEAR(EntityY(sphere, 0), 0, 1e-5);
        EXPECT_NEAR(EntityZ(sphere, 0), row.sphereZ, 1e-5);
        EXPECT_EQ(sphere->radius_x, 0.75f);
    }
    TEntity* body = boxer->hit_spheres.at(pivot);
    EXPECT_EQ(body, GetChild(pivot, TBoxer::childBodyHitSphere));
    EXPECT_NEAR(EntityZ(body, 0), 0.5, 1e-5);
    EXPECT_EQ(body->radius_x, 0.75f);
}

// Null colours stand for a boxer that was given none. It must come out with white meshes and black
// outlines, and with real colour objects, because the test reads through both pointers.
struct ColourRow {
    std::string key;
    std::shared_ptr<SColor> colour, secondary;
    int main[3], outline[3];
};

TEST_F(Boxer, EveryMeshTakesTheColourShadingAndAnOutlineInTheSecondColour) {
    const std::vector<ColourRow> rows{
        {"boxer1", _SCOLOR(214, 215, 214, 255), _SCOLOR(0, 0, 0, 255), {214, 215, 214}, {0, 0, 0}},
        {"boxer2", _SCOLOR(0, 0, 0, 255), _SCOLOR(214, 215, 214, 255), {0, 0, 0}, {214, 215, 214}},
        {"plain", nullptr, nullptr, {255, 255, 255}, {0, 0, 0}},
    };
    for (const ColourRow& row : rows) {
        SCOPED_TRACE(row.key);
        std::shared_ptr<TBoxer> boxer = world.Build(row.key, 1, row.colour, row.secondary);
        EXPECT_EQ(boxer->GetColor()->_red, row.main[0]);
        EXPECT_EQ(boxer->secondary_color->_green, row.outline[1]);
        TEntity* pivot = boxer->GetNodeObject();
        ExpectColour(pivot, row.main[0], row.main[1], row.main[2]);
        for (int number = TBoxer::firstMeshChild; number <= TBoxer::lastMeshChild; ++number) {
            TEntity* mesh = GetChild(pivot, number);
            ExpectColour(mesh, row.main[0], row.main[1], row.main[2]);
            // Three texture slots are in use while the shading is on; HideCelShade brings the
            // number down to 1.
            EXPECT_EQ(mesh->brush->no_texs, 3);
            EXPECT_EQ(mesh->brush->fx, TBrush::fxFullBright);
            ExpectColour(OutlineOf(mesh), row.outline[0], row.outline[1], row.outline[2]);
        }
    }
    // Both shaded boxers share the two ramps.
    EXPECT_EQ(TTexture::tex_list.size(), 2u);
}

TEST_F(Boxer, TwoBoxersHaveTheirOwnMeshNamesAndTheSameSphereNames) {
    TEntity* one = world.Build("boxer1", 1)->GetNodeObject();
    TEntity* two = world.Build("boxer2", 2)->GetNodeObject();
    for (int number = 1; number <= TBoxer::lastMeshChild; ++number) {
        EXPECT_EQ(EntityName(GetChild(one, number)), ChildTable()[std::size_t(number - 1)].prefix + "boxer1");
        EXPECT_EQ(EntityName(GetChild(two, number)), ChildTable()[std::size_t(number - 1)].prefix + "boxer2");
    }
    for (const ChildRow& row : ChildTable()) {
        if (row.sphere.empty()) continue;
        EXPECT_NE(FindChild(one, row.sphere), nullptr) << row.sphere;
        EXPECT_NE(FindChild(two, row.sphere), nullptr) << row.sphere;
        // A sphere's name alone does not tell whose it is, so a search has to start at the right
        // boxer's pivot.
        EXPECT_NE(FindChild(one, row.sphere), FindChild(two, row.sphere));
    }
}

TEST_F(Boxer, CelLinesHideAndShowEveryOutlineAlsoOfHiddenMeshes) {
    std::shared_ptr<TBoxer> boxer = world.Build("boxer1", 1);
    TEntity* pivot = boxer->GetNodeObject();
    auto outlinesHidden = [&](int hide) {
        for (int number = TBoxer::firstMeshChild; number <= TBoxer::lastMeshChild; ++number)
            EXPECT_EQ(OutlineOf(GetChild(pivot, number))->hide, hide) << number;
    };
    // Without an argument the call covers the outlines of all ten meshes and sets the flag. Hidden
    // meshes are included, since a later punch or hit may show them.
    boxer->HideCelLines();
    outlinesHidden(1);
    EXPECT_EQ(boxer->cel_lines_are_hidden, 1);
    // Nothing else is touched: the shown meshes and their spheres stay shown.
    EXPECT_EQ(GetChild(pivot, TBoxer::childLeftArm)->hide, 0);
    EXPECT_EQ(FindChild(pivot, "l_arm_mesh_hit_sphere")->hide, 0);

    boxer->ShowCelLines();
    // The outlines of hidden meshes also get a hide flag of 0 here, although Init left it at 1.
    // The mesh above them has to keep its own flag at 1, or showing the lines would bring every
    // pose into view at once.
    outlinesHidden(0);
    EXPECT_EQ(boxer->cel_lines_are_hidden, 0);
    EXPECT_EQ(GetChild(pivot, TBoxer::childBodyHit)->hide, 1);

    // From one mesh down: only its own outline.
    boxer->HideCelLines(GetChild(pivot, TBoxer::childBody));
    EXPECT_EQ(OutlineOf(GetChild(pivot, TBoxer::childBody))->hide, 1);
    EXPECT_EQ(OutlineOf(GetChild(pivot, TBoxer::childBodyHit))->hide, 0);
}

TEST_F(Boxer, CelShadeSwitchesTouchTheTenMeshesOnly) {
    std::shared_ptr<TBoxer> boxer = world.Build("boxer1", 1);
    TEntity* pivot = boxer->GetNodeObject();
    // All twelve children are counted, so the expected vectors begin with the camera's 0 and end
    // with the body sphere's 0, around the ten meshes.
    auto slotCounts = [&] {
        std::vector<int> counts;
        for (int number = 1; number <= CountChildren(pivot); ++number)
            counts.push_back(GetChild(pivot, number)->brush->no_texs);
        return counts;
    };
    boxer->HideCelShade();
    EXPECT_EQ(slotCounts(), (std::vector<int>{0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0}));
    EXPECT_EQ(GetChild(pivot, TBoxer::childBody)->brush->tex[2], nullptr);
    boxer->ShowCelShade();
    EXPECT_EQ(slotCounts(), (std::vector<int>{0, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 0}));
    EXPECT_EQ(TTexture::tex_list.size(), 2u);
}

TEST_F(Boxer, ColouringAgainSkipsTheBodySphereWhichIsNoMesh) {
    std::shared_ptr<TBoxer> boxer = world.Build("boxer1", 1);
    TEntity* sphere = GetChild(boxer->GetNodeObject(), TBoxer::childBodyHitSphere);
    // Cleared after Build, so a line found below can only come from colouring again. The sphere
    // must also gain no outline, hence the check that it has no children.
    world.debug.Clear();
    boxer->SetColor(_SCOLOR(10, 20, 30, 255), nullptr);
    EXPECT_EQ(CountChildren(sphere), 0);
    EXPECT_TRUE(world.debug.All().empty()) << world.debug.All()[0];
    ExpectColour(GetChild(boxer->GetNodeObject(), TBoxer::childBody), 10, 20, 30);
}

// One move from yaw 90 (facing -x, left is -z).
struct MoveRow {
    const char* name;
    int (TBoxer::*move)();
    int canMove;
    float factor;
    float x, z, yaw;
    int turningLeft, turningRight;
};

// A move covers 0.25 times the factor and a turn 2 degrees times the factor. With a factor of 2,
// forward goes 0.5 towards -x and a right turn ends at 90 - 4 = 86. A frozen boxer must neither
// move nor raise a turning flag.
TEST_F(Boxer, MovesAndTurnsAlongItsOwnAxesScaledByTheSpeedFactorOnlyWhileItCanMove) {
    const std::vector<MoveRow> rows{
        {"forward", &TBoxer::MoveForward, 1, 1, -0.25f, 0, 90, 0, 0},
        {"forward, factor 2", &TBoxer::MoveForward, 1, 2, -0.5f, 0, 90, 0, 0},
        {"backward", &TBoxer::MoveBackward, 1, 1, 0.25f, 0, 90, 0, 0},
        {"left", &TBoxer::MoveLeft, 1, 1, 0, -0.25f, 90, 0, 0},
        {"right", &TBoxer::MoveRight, 1, 1, 0, 0.25f, 90, 0, 0},
        {"turn left", &TBoxer::TurnLeft, 1, 1, 0, 0, 92, 1, 0},
        {"turn right", &TBoxer::TurnRight, 1, 1, 0, 0, 88, 0, 1},
        {"turn right, factor 2", &TBoxer::TurnRight, 1, 2, 0, 0, 86, 0, 1},
        {"forward, frozen", &TBoxer::MoveForward, 0, 1, 0, 0, 90, 0, 0},
        {"left, frozen", &TBoxer::MoveLeft, 0, 1, 0, 0, 90, 0, 0},
        {"turn left, frozen", &TBoxer::TurnLeft, 0, 1, 0, 0, 90, 0, 0},
        {"turn right, frozen", &TBoxer::TurnRight, 0, 1, 0, 0, 90, 0, 0},
    };
    std::shared_ptr<TBoxer> boxer = world.Build("boxer1", 1);
    TEntity* pivot = boxer->GetNodeObject();
    for (const MoveRow& row : rows) {
        SCOPED_TRACE(row.name);
        // One boxer serves all rows, so each row starts again from the same place and angle.
        // Without this the moves would add up.
        PositionEntity(pivot, 0, 0, 0, 0);
        RotateEntity(pivot, 0, 90, 0, 0);
        boxer->can_move = row.canMove;
        TGame::timer->speedfactor = row.factor;
        (boxer.get()->*row.move)();
        EXPECT_NEAR(EntityX(pivot, 1), row.x, 1e-5);
        EXPECT_NEAR(EntityY(pivot, 1), 0, 1e-5);
        EXPECT_NEAR(EntityZ(pivot, 1), row.z, 1e-5);
        EXPECT_NEAR(EntityYaw(pivot, 1), row.yaw, 1e-3);
        EXPECT_EQ(boxer->turning_left, row.turningLeft);
        EXPECT_EQ(boxer->turning_right, row.turningRight);
        // The end of the frame clears the turning flags and records where the boxer stands.
        boxer->OnPostUpdate();
        // A flag left at 1 would carry over into the next row, and a frozen turn could look as if
        // it had happened.
        EXPECT_EQ(boxer->turning_left, 0);
        EXPECT_EQ(boxer->turning_right, 0);
        EXPECT_NEAR(boxer->GetLastGlobalPosition()->_x, row.x, 1e-5);
    }
}

TEST_F(Boxer, CreateGivesTheSpeedsTheTypeAndTheDefaults) {
    // The boxer is only created here, not placed or built, so it has no spheres and no colour yet.
    // The white and black defaults appear later, when it is built without colours.
    std::shared_ptr<TBoxer> boxer = TBoxer::Create(2);
    EXPECT_EQ(boxer->entity_type, 2);
    EXPECT_EQ(boxer->baseTurnSpeed, 2.0f);
    EXPECT_EQ(boxer->baseMoveSpeed, 0.25f);
    EXPECT_EQ(boxer->punch_speed, 25);
    EXPECT_EQ(boxer->can_move, 0);
    EXPECT_TRUE(boxer->hit_spheres.empty());
    EXPECT_EQ(boxer->GetColor(), nullptr);
}

TEST_F(Boxer, IsRegisteredAsAMovableGameObjectWithItsIntegerFields) {
    // The lookup is given in lower case on purpose: it must find the class whose registered name
    // is TBoxer.
    const platform::ClassInfo* info = platform::FindClass("tboxer");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->Base(), platform::FindClass("TMovableGameObject"));
    std::vector<std::string> names;
    // Both the set and the order of the registered fields are fixed here, and each must be an
    // integer. The float speeds are not among them. A newly registered field has to be added to
    // this list at its place.
    for (const platform::FieldInfo& field : info->OwnFields()) {
        EXPECT_EQ(field.Type(), platform::FieldType::Int) << field.Name();
        names.push_back(field.Name());
    }
    EXPECT_EQ(names,
              (std::vector<std::string>{"entity_type", "turning_right", "turning_left", "is_punching",
                                        "punch_landed", "can_move", "cel_lines_are_hidden", "punch_speed"}));
    std::shared_ptr<TBoxer> boxer = world.Add("boxer1", 1);
    EXPECT_EQ(boxer->GetType(), "TBoxer");
}

TEST_F(Boxer, CuesItsOwnPausedChannelsAndPlaysNothingForASoundThatFailed) {
    std::shared_ptr<TBoxer> boxer = world.Build("boxer1", 1);
    ASSERT_NE(boxer->block_channel, nullptr);
    ASSERT_NE(boxer->hit_channel, nullptr);
    EXPECT_NE(boxer->block_channel, boxer->hit_channel);
    EXPECT_FALSE(platform::ChannelPlaying(boxer->block_channel));
    auto shared = std::dynamic_pointer_cast<TSoundResource>(world.game->GetGameResource("hit"));
    EXPECT_NE(boxer->hit_channel, shared->channel);

    // A sound that failed to load is registered as none; one that is not registered at all is none too.
    world.game->AddGameResource("hit", nullptr);
    world.game->RemoveGameResource("block");
    // Built after the sounds are gone, so no channel can be cued for it. The missing sounds must
    // not cut the setup short, which the count of twelve children confirms.
    std::shared_ptr<TBoxer> silent = world.Build("boxer2", 2);
    EXPECT_EQ(silent->hit_channel, nullptr);
    EXPECT_EQ(silent->block_channel, nullptr);
    EXPECT_EQ(CountChildren(silent->GetNodeObject()), 12);
}

TEST_F(Boxer, DestroyLetsGoOfSpheresAndChannelsAndFreesCameraAndPivot) {
    // Taken before Build, so that after Destroy the list must be back to its size without the
    // boxer.
    const std::size_t entities = TEntity::entity_list.size();
    std::shared_ptr<TBoxer> boxer = world.Build("boxer1", 1);
    // Weak pointers, so the test does not keep the channels alive itself.
    std::weak_ptr<platform::Channel> hit = boxer->hit_channel, block = boxer->block_channel;
    // A block under way plays to its end.
    auto sound =
        std::dynamic_pointer_cast<TSoundResource>(world.game->GetGameResource("block"))->GetResource();
    platform::PlaySound(sound, boxer->block_channel);
    // Kept because Destroy sets boxer_cam to null. Afterwards the pointer is only compared with
    // the entries of the camera list and not followed.
    TCamera* camera = boxer->boxer_cam;

    world.debug.Clear();
    boxer->Destroy();
    // The camera went first: freeing it after the pivot would have met a freed handle.
    EXPECT_TRUE(world.debug.All().empty()) << world.debug.All()[0];
    EXPECT_TRUE(boxer->hit_spheres.empty());
    EXPECT_EQ(boxer->boxer_cam, nullptr);
    EXPECT_EQ(boxer->GetNodeObject(), nullptr);
    EXPECT_EQ(std::count(TCamera::cam_list.begin(), TCamera::cam_list.end(), camera), 0);
    EXPECT_EQ(TEntity::entity_list.size(), entities);
    // The boxer object still exists here, so the idle channel is gone because Destroy let go of
    // it. The block channel lives on while it plays, held by something other than the boxer.
    EXPECT_TRUE(hit.expired());
    ASSERT_FALSE(block.expired());
    EXPECT_TRUE(platform::ChannelPlaying(block.lock()));
    EXPECT_EQ(world.state->GetGameObject("boxer1"), nullptr);
}

// On the engine's cube for every model, so that the rounds stay quick; the real models' own entities are
// counted by the test above.
TEST_F(Boxer, HundredRoundsOfTwoBoxersLeaveTheEngineListsAsTheyWere) {
    // The length of 12 is needed because the bytes contain zeros; without it the string would end
    // at the first one. This must come before the first Build so that no round loads a real model.
    for (const std::string& file : gametest::GameDataFolder::Files())
        if (file.rfind("models/", 0) == 0) world.app.Write(file, std::string("BB3D\4\0\0\0\1\0\0\0", 12));
    const auto entities = TEntity::entity_list.size();
    const auto cameras = TCamera::cam_list.size();
    const auto textures = TTexture::tex_list.size();
    for (int round = 0; round < 100; ++round) {
        std::shared_ptr<TBoxer> one =
            world.Build("boxer1", 1, _SCOLOR(214, 215, 214, 255), _SCOLOR(0, 0, 0, 255));
        std::shared_ptr<TBoxer> two =
            world.Build("boxer2", 2, _SCOLOR(0, 0, 0, 255), _SCOLOR(214, 215, 214, 255));
        // Both boxers stay in scope until the end of the round, so an expired channel is the work
        // of Destroy and not of their destructors.
        std::weak_ptr<platform::Channel> channels[] = {one->hit_channel, one->block_channel, two->hit_channel,
                                                       two->block_channel};
        one->Destroy();
        two->Destroy();
        // The sizes are compared only after the world is cleared, so what counts is the state
        // after Destroy and ClearWorld together. The starting sizes were taken once before the
        // first round, so even one entry left behind fails the test in the round where it happens.
        ClearWorld(1, 1, 1);
        for (const auto& channel : channels) ASSERT_TRUE(channel.expired()) << round;
        ASSERT_EQ(TEntity::entity_list.size(), entities) << round;
        ASSERT_EQ(TCamera::cam_list.size(), cameras) << round;
        ASSERT_EQ(TTexture::tex_list.size(), textures) << round;
    }
}

}  // namespace
