/*
 * Builds a fighter out of a pivot with a camera, pose meshes and hit spheres, then runs its
 * movement, punches and hit reactions. Init attaches the models in a fixed child order, and later
 * code finds them by child number or by name, so the tables here and the child constants of the
 * class must agree. Poses change through animators that are handed lists of child numbers, while
 * can_move and is_punching gate what the boxer may start. The key must be set before Init, because
 * the entity names are built from it.
 */
#include "game/TBoxer.h"

#include <array>
#include <string>

#include "engine/TCamera.h"
#include "engine/TMesh.h"
#include "engine/TPivot.h"
#include "engine/commands/BrushCommands.h"
#include "engine/commands/CameraCommands.h"
#include "engine/commands/CollisionCommands.h"
#include "engine/commands/EntityCommands.h"
#include "engine/commands/MeshCommands.h"
#include "framework/EntityVisibility.h"
#include "framework/SColor.h"
#include "framework/TGame.h"
#include "framework/TSoundResource.h"
#include "framework/ValueTypes.h"
#include "game/CelShade.h"
#include "game/LoadModel.h"
#include "game/SharedResources.h"
#include "game/TBoxerArmHitAnimator.h"
#include "game/TBoxerFaceHitAnimator.h"
#include "game/TBoxerPunchAnimator.h"
#include "game/TBoxerReelAnimator.h"
#include "platform/Log.h"
#include "platform/Sound.h"

namespace {

// One mesh child of the pivot: its name prefix, model, extra pitch of the mesh data, and for an arm its hit
// sphere's name and local place (x, z).
struct MeshChild {
    const char* prefix;
    const char* file;
    float pitch;
    // Null for the two bodies: the body's one sphere hangs on the pivot instead.
    const char* sphere;
    float sphereX;
    float sphereZ;
};

// Children 2 to 11, in child order. The left arm is the right arm's model turned over.
constexpr std::array<MeshChild, 10> meshChildren{{
    {"l_arm_mesh_", "models/r_arm_resting.b3d", 180, "l_arm_mesh_hit_sphere", -2.45f, 1.25f},
    {"l_arm_punch_mesh_", "models/r_arm_punch.b3d", 180, "l_arm_punch_hit_sphere", -2.45f, 4.0f},
    {"l_arm_hit_mesh_", "models/r_arm_hit.b3d", 180, "l_arm_hit_hit_sphere", -2.45f, 6.5f},
    {"l_arm_block_mesh_", "models/r_arm_block.b3d", 180, "l_arm_block_hit_sphere", -2.45f, 0.75f},
    {"r_arm_mesh_", "models/r_arm_resting.b3d", 0, "r_arm_mesh_hit_sphere", 2.45f, 1.25f},
    {"r_arm_punch_mesh_", "models/r_arm_punch.b3d", 0, "r_arm_punch_hit_sphere", 2.45f, 4.0f},
    {"r_arm_hit_mesh_", "models/r_arm_hit.b3d", 0, "r_arm_hit_hit_sphere", 2.45f, 6.5f},
    {"r_arm_block_mesh_", "models/r_arm_block.b3d", 0, "r_arm_block_hit_sphere", 2.45f, 0.75f},
    {"boxer_mesh_", "models/body.b3d", 0, nullptr, 0, 0},
    {"boxer_hit_mesh_", "models/body_hit.b3d", 0, nullptr, 0, 0},
}};
// The arms must stay the first eight rows of meshChildren: the collision setup walks rows 0 to 7
// and uses each row's sphere name, which is null in the body rows.
constexpr int armCount = 8;

// The order the models are loaded in: the two bodies first, then the arms (indices into meshChildren).
constexpr std::array<int, 10> loadOrder{8, 9, 0, 1, 2, 3, 4, 5, 6, 7};

// Hidden after Init: every pose but the resting arms and the body (indices into meshChildren).
constexpr std::array<int, 7> hiddenAtStart{1, 2, 3, 5, 6, 7, 9};

constexpr const char* cameraPrefix = "boxer_cam_";
constexpr float cameraX = 0, cameraY = 5.5f, cameraZ = -9;
constexpr float meshYaw = -90;
constexpr float bodySphereZ = 0.5f;

// A missing colour becomes an opaque grey of the given level: 255 gives white, 0 gives black.
std::shared_ptr<SColor> OrDefault(std::shared_ptr<SColor> colour, std::int32_t grey) {
    return colour ? colour : _SCOLOR(grey, grey, grey, 255);
}

void Colour(TEntity* entity, const SColor& colour) {
    EntityColor(entity, float(colour._red), float(colour._green), float(colour._blue));
}

// The child numbers each punch and reaction shows, in order: rest, punch, full reach, punch, rest,
// block, rest for a punch; rest, block, rest for a crunching arm; the hit body once for the face.
const std::vector<std::int32_t> leftPunch{
    TBoxer::childLeftArm, TBoxer::childLeftArmPunch, TBoxer::childLeftArmHit, TBoxer::childLeftArmPunch,
    TBoxer::childLeftArm, TBoxer::childLeftArmBlock, TBoxer::childLeftArm};
// TBoxerPunchAnimator works with fixed indices into these lists, such as full reach at 2, so both
// punches need the same seven steps in the same order.
const std::vector<std::int32_t> rightPunch{
    TBoxer::childRightArm, TBoxer::childRightArmPunch, TBoxer::childRightArmHit, TBoxer::childRightArmPunch,
    TBoxer::childRightArm, TBoxer::childRightArmBlock, TBoxer::childRightArm};
const std::vector<std::int32_t> leftCrunch{TBoxer::childLeftArm, TBoxer::childLeftArmBlock,
                                           TBoxer::childLeftArm};
const std::vector<std::int32_t> rightCrunch{TBoxer::childRightArm, TBoxer::childRightArmBlock,
                                            TBoxer::childRightArm};
const std::vector<std::int32_t> faceCrunch{TBoxer::childBody, TBoxer::childBodyHit, TBoxer::childBody};

// Plays the shared sound on the boxer's own channel; nothing without either.
int PlayOn(const std::shared_ptr<platform::Channel>& channel, const std::string& key) {
    std::shared_ptr<platform::Sound> sound = GameSound(key)->GetResource();
    if (sound && channel) platform::PlaySound(sound, channel);
    return 0;
}

// Searching backward from position 0 can match only at the start of the name, so this is a prefix
// test.
bool IsOutline(TEntity* entity) { return EntityName(entity).rfind(celshade::outlinePrefix, 0) == 0; }

}  // namespace

// Sets only the speeds and the collision type; the node, meshes and channels come with Init, once
// the boxer has its key.
std::shared_ptr<TBoxer> TBoxer::Create(std::int32_t entityType) {
    auto boxer = std::make_shared<TBoxer>();
    boxer->SetTurnSpeed(turnSpeed);
    boxer->SetMoveSpeed(moveSpeed);
    boxer->entity_type = entityType;
    return boxer;
}

TPivot* TBoxer::CreateHitSphere() { return CreatePivot(nullptr); }

// The order of the steps matters: SetColor and InitializeCollisions look their children up on
// _node, so the pivot must be the node and the meshes must be attached and named before either
// runs.
int TBoxer::Init(std::shared_ptr<SColor> colour, std::shared_ptr<SColor> secondary) {
    colour = OrDefault(colour, 255);
    secondary = OrDefault(secondary, 0);
    block_channel = platform::CueSound(GameSound(blockSound)->GetResource());
    hit_channel = platform::CueSound(GameSound(hitSound)->GetResource());

    TPivot* pivot = CreatePivot(nullptr);
    // Filled in load order but indexed by table row, so that the meshes can still be attached in
    // child order further down.
    std::array<TMesh*, meshChildren.size()> meshes{};
    for (int index : loadOrder) {
        const MeshChild& child = meshChildren[index];
        meshes[index] = LoadModel(child.file);
        NameEntity(meshes[index], child.prefix + obj_key);
    }
    // This turns the mesh data and leaves the entity's own rotation alone, so the 180 degree pitch
    // of a left arm does not turn the hit sphere placed in that arm's local space.
    for (int index : loadOrder) RotateMesh(meshes[index], meshChildren[index].pitch, meshYaw, 0);

    boxer_cam = CreateCamera(nullptr);
    NameEntity(boxer_cam, cameraPrefix + obj_key);
    // Black until the game sets a clear colour.
    std::shared_ptr<SColor> clear = TGame::game ? TGame::game->_GetClsColor() : nullptr;
    if (!clear) clear = _SCOLOR(0, 0, 0, 255);
    CameraClsColor(boxer_cam, float(clear->_red), float(clear->_green), float(clear->_blue));
    // Placed in world space while the new pivot is still at the origin, so keeping the world place
    // when it is parented leaves the camera 5.5 above and 9 behind the boxer.
    PositionEntity(boxer_cam, cameraX, cameraY, cameraZ, 1);

    SetNodeObject(pivot);
    // The camera goes first to become child 1, then the meshes in table order become children 2 to
    // 11. Another order would make the child constants, and the punch sequences built from them,
    // name the wrong meshes.
    EntityParent(boxer_cam, pivot, 1);
    for (TMesh* mesh : meshes) EntityParent(mesh, pivot, 1);

    SetColor(colour, secondary);
    InitializeCollisions();
    // Done last, so that the outlines and hit spheres already hung on these meshes are hidden
    // along with them.
    for (int index : hiddenAtStart) HideEntityAndChildren(meshes[index]);
    return 0;
}

// Expects the arm meshes to be attached to the pivot under their names. The arms get a collision
// type of their own, 20 above the pivot's: a boxer of type 1 has arms of type 21.
int TBoxer::InitializeCollisions() {
    EntityType(_node, entity_type, 0);
    EntityRadius(_node, pivotRadius, 0);
    EntityPickMode(_node, pickSphere, 1);
    for (int index = 0; index < armCount; ++index)
        EntityType(FindChild(_node, meshChildren[index].prefix + obj_key), entity_type + armTypeOffset, 0);

    hit_spheres.clear();
    // The sphere is parented before it is placed, because x and z are local to the parent. The map
    // is keyed by that parent, so a sphere can be looked up from its arm mesh.
    auto addSphere = [this](TEntity* parent, const char* name, float x, float z) {
        TPivot* sphere = CreateHitSphere();
        EntityParent(sphere, parent, 1);
        NameEntity(sphere, name);
        PositionEntity(sphere, x, 0, z, 0);
        EntityRadius(sphere, hitSphereRadius, 0);
        hit_spheres[parent] = sphere;
    };
    for (int index = 0; index < armCount; ++index) {
        const MeshChild& arm = meshChildren[index];
        addSphere(FindChild(_node, arm.prefix + obj_key), arm.sphere, arm.sphereX, arm.sphereZ);
    }
    // Added after the meshes, which makes it child 12, and keyed by the pivot because both body
    // meshes share it.
    addSphere(_node, bodySphereName, 0, bodySphereZ);
    return 0;
}

// The colours are stored after the defaults are filled in, so after a call with null GetColor
// returns white and not null.
int TBoxer::SetColor(std::shared_ptr<SColor> colour, std::shared_ptr<SColor> secondary) {
    color = OrDefault(colour, 255);
    secondary_color = OrDefault(secondary, 0);
    Colour(_node, *color);
    // Only meshes take shading and outlines: after Init the last child is the body's hit sphere.
    const int children = CountChildren(_node);
    for (int number = firstMeshChild; number <= children; ++number)
        if (TEntity* child = GetChild(_node, number); dynamic_cast<TMesh*>(child))
            ApplyColorAndShading(child, color, secondary_color);
    return 0;
}

int TBoxer::ApplyColorAndShading(TEntity* entity, std::shared_ptr<SColor> colour,
                                 std::shared_ptr<SColor> secondary) {
    Colour(entity, *OrDefault(colour, 255));
    apply_celshade(entity);
    Cel_Outline(dynamic_cast<TMesh*>(entity), secondary, outlineWidth);
    return 0;
}

std::shared_ptr<SColor> TBoxer::GetColor() { return color; }

// Walks the fixed range 2 to 11, so it relies on the child order set up by Init. The outlines are
// not touched here; HideCelLines switches those.
int TBoxer::HideCelShade() {
    for (int number = firstMeshChild; number <= lastMeshChild; ++number)
        remove_celshade(GetChild(_node, number));
    return 0;
}

int TBoxer::ShowCelShade() {
    for (int number = firstMeshChild; number <= lastMeshChild; ++number)
        apply_celshade(GetChild(_node, number));
    return 0;
}

// Goes through the whole subtree, since outlines hang below the meshes and not directly on the
// pivot. Only outline entities are switched, so each pose mesh keeps its own shown or hidden
// state.
void TBoxer::SetOutlinesHidden(TEntity* entity, bool hidden) {
    const int children = CountChildren(entity);
    for (int number = 1; number <= children; ++number) {
        TEntity* child = GetChild(entity, number);
        if (!child) continue;
        if (IsOutline(child)) hidden ? HideEntity(child) : ShowEntity(child);
        SetOutlinesHidden(child, hidden);
    }
}

// The flag belongs to the boxer as a whole and is set even when only one entity was given.
int TBoxer::HideCelLines(TEntity* entity) {
    SetOutlinesHidden(entity ? entity : _node, true);
    cel_lines_are_hidden = 1;
    return 0;
}

int TBoxer::ShowCelLines(TEntity* entity) {
    SetOutlinesHidden(entity ? entity : _node, false);
    cel_lines_are_hidden = 0;
    return 0;
}

// A turn refused by can_move leaves the flag as it is, so the flag marks a turn made since the
// last OnPostUpdate.
int TBoxer::TurnRight() {
    if (!can_move) return 0;
    Turn(0, -1, 0);
    turning_right = 1;
    return 0;
}

int TBoxer::TurnLeft() {
    if (!can_move) return 0;
    Turn(0, 1, 0);
    turning_left = 1;
    return 0;
}

// can_move starts at 0, so a new boxer ignores these calls until it is set.
int TBoxer::MoveForward() { return can_move ? Move(0, 0, 1, 1) : 0; }
int TBoxer::MoveBackward() { return can_move ? Move(0, 0, -1, 1) : 0; }
int TBoxer::MoveLeft() { return can_move ? Move(-1, 0, 0, 1) : 0; }
int TBoxer::MoveRight() { return can_move ? Move(1, 0, 0, 1) : 0; }

int TBoxer::Punch(TBoxer* other) {
    if (is_punching || !can_move) return 0;
    if (!other || !other->_node) {
        platform::DebugLog("[game] " + obj_key + " has no opponent to punch at");
        return 0;
    }
    // Cleared only after the checks have passed, so a refused call does not wipe the result of the
    // punch under way.
    punch_landed = 0;
    // The angle to the opponent is positive on the boxer's left.
    return DeltaRoll(_node, other->_node) <= 0 ? PunchRight() : PunchLeft();
}

int TBoxer::PunchLeft() { return StartPunch(punchLeftKey, leftPunch); }
int TBoxer::PunchRight() { return StartPunch(punchRightKey, rightPunch); }

// The guard is repeated here because PunchLeft and PunchRight can be called without Punch.
// is_punching then blocks both arms until the animator's OnAnimationEnd clears it.
int TBoxer::StartPunch(const char* key, const std::vector<std::int32_t>& sequence) {
    if (is_punching || !can_move) return 0;
    is_punching = 1;
    // The step time is handed over by value, so a change of punch_speed affects the next punch and
    // not this one.
    AddAnimator(key, TBoxerPunchAnimator::Create(sequence, punch_speed), animatorSequence);
    return 0;
}

int TBoxer::PlayBlock() { return PlayOn(block_channel, blockSound); }
int TBoxer::PlayHit() { return PlayOn(hit_channel, hitSound); }

// Up to four animators start together under separate keys: one for each arm without a punch, one
// for the body and one for the reel. The arms are checked because a punch and a crunch would
// switch the same arm's meshes against each other.
int TBoxer::WasHit(const std::string& sphereName) {
    // A punch that has ended but is not removed yet still counts.
    if (!GetAnimator(punchLeftKey))
        AddAnimator(crunchLeftKey, TBoxerArmHitAnimator::Create(leftCrunch), animatorSequence);
    if (!GetAnimator(punchRightKey))
        AddAnimator(crunchRightKey, TBoxerArmHitAnimator::Create(rightCrunch), animatorSequence);
    AddAnimator(crunchFaceKey, TBoxerFaceHitAnimator::Create(faceCrunch), animatorSequence);
    // The arm spheres' names start with r or l, so the first letter decides:
    // r_arm_punch_hit_sphere gives 1, l_arm_punch_hit_sphere gives -1.
    const bool rightArm = sphereName.rfind('r', 0) == 0;
    AddAnimator(reelKey, TBoxerReelAnimator::Create(rightArm ? 1.0f : -1.0f), animatorSequence);
    return PlayHit();
}

int TBoxer::OnPostUpdate() {
    TMovableGameObject::OnPostUpdate();
    turning_left = 0;
    turning_right = 0;
    return 0;
}

int TBoxer::Destroy() {
    // The map holds plain pointers to entities below the pivot, so it is emptied before the base
    // frees them.
    hit_spheres.clear();
    // The mixer keeps a channel that still sounds until its sound ends.
    hit_channel.reset();
    block_channel.reset();
    // The camera is detached and freed on its own before the pivot goes. With the pointer cleared,
    // a second call skips this block.
    if (boxer_cam) {
        EntityParent(boxer_cam, nullptr, 1);
        FreeEntity(boxer_cam);
        boxer_cam = nullptr;
    }
    return TMovableGameObject::Destroy();
}
