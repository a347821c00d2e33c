// Each group of commands gives what the method it forwards to gives, on the same scene.
#include <algorithm>
#include <memory>

#include "engine/TCollisionPair.h"
#include "engine/TFlarn2D.h"
#include "engine/TGlobal.h"
#include "engine/TPick.h"
#include "engine/TPivot.h"
#include "engine/TSprite.h"
#include "engine/TTexture.h"
#include "engine/TVector.h"
#include "engine/commands/AnimationCommands.h"
#include "engine/commands/CollisionCommands.h"
#include "engine/commands/PickCommands.h"
#include "engine/commands/PlaceholderCommands.h"
#include "engine/commands/SpriteCommands.h"
#include "engine/commands/TextureCommands.h"
#include "tests/engine/RenderFixture.h"

namespace {

// Commands and methods are compared in two ways: by applying the same steps to both twins, or by
// asking both forms about one object. Results kept in static members have to be copied out before
// the second form runs, or the comparison would read the same value twice.
class CommandForwarding : public RenderScene {
  protected:
    // Two equal meshes under rotated pivots: one for the command, one for the method.
    void SetUp() override {
        RenderScene::SetUp();
        // The loop variable is a reference to the pointer, so each new mesh is stored in the array
        // itself.
        for (TMesh*& m : twins) {
            TPivot* p = TPivot::CreatePivot(nullptr);
            // The moved and turned parent makes local and global values differ, so a command that
            // lost its global flag on the way would give a different number.
            p->PositionEntity(1, 2, 3, 0);
            p->RotateEntity(10, 20, 30, 0);
            m = TMesh::CreateCube(p);
            m->PositionEntity(0.5f, 0, 0, 0);
            m->NameEntity("twin");
        }
    }
    TMesh* twins[2] = {};
};

TEST_F(CommandForwarding, WorldAndGraphics) {
    AmbientLight(10, 20, 30);
    // The red set by the command is saved, then overwritten with another colour before the method
    // sets the first one again. Equality therefore can't come from a value left over by the
    // command.
    const float red = TGlobal::ambient_red;
    TGlobal::AmbientLight(40, 50, 60);
    TGlobal::AmbientLight(10, 20, 30);
    EXPECT_EQ(TGlobal::ambient_red, red);
    EXPECT_FLOAT_EQ(red, 10 / 255.0f);
    EXPECT_EQ(AntiAlias(4), TGlobal::AntiAlias(4));
    EXPECT_EQ(TGlobal::ACSIZE, 4);
    // The setting is static and outlives the test, so it is put back to 0 here.
    AntiAlias(0);
    EXPECT_EQ(TGlobal::aa, 0);
}

TEST_F(CommandForwarding, EntityCreationCopyAndRemoval) {
    TEntity* byCommand = CopyEntity(twins[0], nullptr);
    TEntity* byMethod = twins[0]->CopyEntity(nullptr);
    EXPECT_EQ(EntityClass(byCommand), byMethod->EntityClass());
    // The copy is returned as a TEntity pointer, and the cast shows that the object behind it is
    // still a mesh.
    EXPECT_NE(dynamic_cast<TMesh*>(byCommand), nullptr);
    EXPECT_EQ(EntityX(byCommand, 1), byMethod->EntityX(1));
    EXPECT_EQ(EntityClass(CreatePivot(nullptr)), TPivot::CreatePivot(nullptr)->EntityClass());
    // Counted after both copies and both pivots exist, so freeing the two copies must shorten the
    // list by exactly two.
    const auto listed = TEntity::entity_list.size();
    FreeEntity(byCommand);
    byMethod->FreeEntity();
    EXPECT_EQ(TEntity::entity_list.size(), listed - 2);
}

TEST_F(CommandForwarding, PlacementAndSpatialQueries) {
    TMesh* a = twins[0];
    TMesh* b = twins[1];
    // Both parents have the same transform, so the same global position gives both twins the same
    // local one. The move that follows the turn runs along the turned axes, which is why both
    // twins must take the steps in the same order.
    PositionEntity(a, 4, 5, 6, 1);
    b->PositionEntity(4, 5, 6, 1);
    TurnEntity(a, 5, 6, 7, 0);
    b->TurnEntity(5, 6, 7, 0);
    MoveEntity(a, 0, 0, 1);
    b->MoveEntity(0, 0, 1);
    ScaleEntity(a, 2, 3, 4, 0);
    b->ScaleEntity(2, 3, 4, 0);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) EXPECT_EQ(GetMatElement(a, i, j), b->GetMatElement(i, j)) << i << j;
    for (int global : {0, 1}) {
        EXPECT_EQ(EntityX(a, global), b->EntityX(global));
        EXPECT_EQ(EntityYaw(a, global), b->EntityYaw(global));
        EXPECT_EQ(EntityScaleZ(a, global), b->EntityScaleZ(global));
    }
    EXPECT_EQ(EntityDistance(a, twins[0]->GetParent()), a->EntityDistance(twins[0]->GetParent()));
    EXPECT_EQ(DeltaYaw(a, b), a->DeltaYaw(b));
    TFormPoint(1, 2, 3, a, nullptr);
    // The transformed point is held in static state, so the command's x is saved before the method
    // overwrites it.
    const float x = TFormedX();
    TEntity::TFormPoint(1, 2, 3, a, nullptr);
    EXPECT_EQ(x, TEntity::TFormedX());
    EXPECT_EQ(VectorYaw(1, 2, 3), TVector::VectorYaw(1, 2, 3));
    // Outside rows and columns 0..3 the matrix reads 0.
    EXPECT_EQ(GetMatElement(a, 4, 0), 0);
    // A negative column must be caught as well as an index past the end.
    EXPECT_EQ(GetMatElement(a, 0, -1), 0);
}

TEST_F(CommandForwarding, HierarchyNamesAndVisibility) {
    TEntity* parent = twins[0]->GetParent();
    EXPECT_EQ(CountChildren(parent), parent->CountChildren());
    EXPECT_EQ(GetChild(parent, 1), parent->GetChild(1));
    EXPECT_EQ(FindChild(parent, "twin"), parent->FindChild("twin"));
    EXPECT_EQ(GetParent(twins[0]), parent);
    EXPECT_EQ(EntityName(twins[0]), twins[0]->EntityName());
    EXPECT_EQ(EntityHidden(twins[0]), 0);
    HideEntity(parent);
    EXPECT_EQ(twins[0]->Hidden(), 1);
    // Hidden through its parent, with its own flag clear: what is drawn, collided and picked.
    EXPECT_EQ(EntityHidden(twins[0]), 1);
    EXPECT_EQ(twins[0]->hide, 0);
    // Both twins leave equal parents with the same flag, so their local x must still agree once
    // they have no parent.
    EntityParent(twins[0], nullptr, 1);
    twins[1]->EntityParent(nullptr, 1);
    EXPECT_EQ(EntityX(twins[0], 0), twins[1]->EntityX(0));
}

TEST_F(CommandForwarding, EntityAppearance) {
    auto paint = TBrush::CreateBrush(10, 20, 30);
    paint->BrushFX(TBrush::fxFullBright);
    EntityColor(twins[0], 1, 2, 3);
    twins[1]->EntityColor(1, 2, 3);
    EntityBlend(twins[0], TBrush::blendAdd);
    twins[1]->EntityBlend(TBrush::blendAdd);
    // The brushes are separate objects, so they are compared by content, where 1 means equal.
    EXPECT_EQ(TBrush::CompareBrushes(GetEntityBrush(twins[0]), TBrush::GetEntityBrush(twins[1])), 1);
    PaintEntity(twins[0], paint);
    twins[1]->PaintEntity(paint);
    EXPECT_EQ(TBrush::CompareBrushes(twins[0]->brush, twins[1]->brush), 1);
    // The twins agreeing would not show that the paint arrived, so one field is also checked
    // against the brush they were painted with.
    EXPECT_EQ(twins[0]->brush->fx, TBrush::fxFullBright);
}

TEST_F(CommandForwarding, Meshes) {
    ScaleMesh(twins[0], 2, 1, 1);
    twins[1]->ScaleMesh(2, 1, 1);
    EXPECT_EQ(MeshWidth(twins[0]), twins[1]->MeshWidth());
    // The cube runs from -1 to 1 and is 2 wide, so scaling x by 2 gives 4.
    EXPECT_EQ(MeshWidth(twins[0]), 4);
    EXPECT_EQ(CountSurfaces(twins[0]), twins[0]->CountSurfaces());
    EXPECT_EQ(GetSurface(twins[0], 1), twins[0]->GetSurface(1));
    TMesh* target = CreateMesh(nullptr);
    AddMesh(twins[0], target);  // the first argument's geometry goes into the second
    // The target started empty, so it holds just the cube's vertices: 6 faces with 4 corners each.
    EXPECT_EQ(target->CountVertices(), 24);
    EXPECT_EQ(CreateSphere(8, nullptr)->CountVertices(), TMesh::CreateSphere(8, nullptr)->CountVertices());
    // A segment count of 91 is refused with a null result, so callers must check the pointer
    // before using it.
    EXPECT_EQ(CreateSphere(91, nullptr), nullptr);
}

TEST_F(CommandForwarding, Surfaces) {
    TSurface* s = GetSurface(twins[0], 1);
    EXPECT_EQ(CountVertices(s), s->CountVertices());
    EXPECT_EQ(VertexX(s, 5), s->VertexX(5));
    EXPECT_EQ(VertexNZ(s, 5), s->VertexNZ(5));
    EXPECT_EQ(TriangleVertex(s, 3, 1), s->TriangleVertex(3, 1));
    // Vertices are numbered from 0, so the first one added to the cube's 24 gets index 24. It has
    // to exist before the triangle below can name it.
    EXPECT_EQ(AddVertex(s, 1, 1, 1, 0, 0, 0), 24);
    // Triangles are numbered from 1: the cube has 12, so the new one is 13.
    EXPECT_EQ(AddTriangle(s, 0, 1, 24), 13);
}

TEST_F(CommandForwarding, Brushes) {
    auto a = CreateBrush(10, 20, 30);
    auto b = TBrush::CreateBrush(10, 20, 30);
    BrushAlpha(a, 0.5f);
    b->BrushAlpha(0.5f);
    BrushFX(a, TBrush::fxFlat);
    b->BrushFX(TBrush::fxFlat);
    EXPECT_EQ(TBrush::CompareBrushes(a, b), 1);
    auto copy = GetSurfaceBrush(GetSurface(twins[0], 1));
    EXPECT_EQ(TBrush::CompareBrushes(copy, TBrush::GetSurfaceBrush(twins[0]->GetSurface(1))), 1);
    // The caller gets a brush object of its own, not the one the surface holds.
    EXPECT_NE(copy, twins[0]->GetSurface(1)->brush);
}

TEST_F(CommandForwarding, Textures) {
    auto a = CreateTexture(20, 40, TTexture::flagColor, 1);
    auto b = TTexture::CreateTexture(20, 40, TTexture::flagColor, 1, nullptr);
    // Two requests with equal arguments give two textures, so changing one leaves the other alone.
    EXPECT_NE(a, b);
    EXPECT_EQ(TextureWidth(a), b->TextureWidth());
    EXPECT_EQ(TextureHeight(a), b->TextureHeight());
    ScaleTexture(a, 2, 4);
    b->ScaleTexture(2, 4);
    EXPECT_EQ(a->u_scale, b->u_scale);
    EXPECT_EQ(a->v_scale, b->v_scale);
    TextureBlend(a, TTexture::blendAdd);
    EXPECT_EQ(a->blend, TTexture::blendAdd);
    auto brush = TBrush::CreateBrush(255, 255, 255);
    // Frame 0 goes into slot 3, a slot other than the first, so a lookup that ignored its index
    // would miss the texture.
    brush->BrushTexture(a, 0, 3);
    EXPECT_EQ(GetBrushTexture(brush, 3), TTexture::GetBrushTexture(brush, 3));
    EXPECT_EQ(GetBrushTexture(brush, 3), a);
    EXPECT_EQ(LoadTexture("no such image.png", 1), nullptr);
    // On a sprite, a mesh, EntityTexture works as on any mesh.
    TSprite* sprite = CreateSprite(nullptr);
    EntityTexture(sprite, a, 0, 0);
    EXPECT_EQ(sprite->brush->tex[0], a);
}

TEST_F(CommandForwarding, Sprites) {
    TSprite* a = CreateSprite(nullptr);
    TSprite* b = TSprite::CreateSprite(nullptr);
    EXPECT_EQ(EntityClass(a), b->EntityClass());
    ScaleSprite(a, 2, 3);
    b->ScaleSprite(2, 3);
    // The two handle values differ in size and sign, so swapped arguments would show in handle_x.
    HandleSprite(a, 0.5f, -1);
    b->HandleSprite(0.5f, -1);
    RotateSprite(a, 30);
    b->RotateSprite(30);
    SpriteViewMode(a, TSprite::viewFree);
    b->SpriteViewMode(TSprite::viewFree);
    EXPECT_EQ(a->scale_y, b->scale_y);
    EXPECT_EQ(a->handle_x, b->handle_x);
    EXPECT_EQ(a->angle, b->angle);
    EXPECT_EQ(a->view_mode, TSprite::viewFree);
}

TEST_F(CommandForwarding, CamerasAndTheInViewTruncation) {
    TCamera* cam = CameraAt(5);
    CameraZoom(cam, 2);
    // A camera that has not been drawn has no matrices to project with, so a frame is rendered
    // before the projection.
    Frame();
    CameraProject(cam, 0, 0, 0);
    const float x = ProjectedX(), y = ProjectedY();
    cam->CameraProject(0, 0, 0);
    EXPECT_EQ(x, TCamera::projected_x);
    EXPECT_EQ(y, TCamera::projected_y);
    // The origin lies on the camera's axis, so it lands in the middle of the 800 pixel wide view
    // whatever the zoom.
    EXPECT_FLOAT_EQ(x, 400);
    // A sphere straddling the near plane has a frustum value between 0 and 1: in view all the same.
    TPivot* close = TPivot::CreatePivot(nullptr);
    // The camera stands at z = -5 with its near plane 1 in front. The centre is 0.1 beyond that
    // plane, and with the radius of 0.5 the value is about 0.6, which a plain cast to int would
    // turn into 0, the answer for out of view.
    close->PositionEntity(0, 0, -5 + 1.1f, 0);
    close->MeshCullRadius(0.5f);
    const float value = cam->EntityInView(close);
    ASSERT_GT(value, 0);
    ASSERT_LT(value, 1);
    EXPECT_EQ(EntityInView(close, cam), 1);
    // Farther in, the value is truncated; out of view it is 0.
    close->PositionEntity(0, 0, 0, 0);
    EXPECT_EQ(EntityInView(close, cam), static_cast<int>(cam->EntityInView(close)));
    // Here the centre is 4 beyond the near plane, so the value is about 4.5 and the command gives
    // 4.
    EXPECT_GT(EntityInView(close, cam), 1);
    close->PositionEntity(0, 0, -20, 0);
    EXPECT_EQ(EntityInView(close, cam), 0);
}

TEST_F(CommandForwarding, Lights) {
    TLight* a = CreateLight(TLight::typeSpot, nullptr);
    TLight* b = TLight::CreateLight(TLight::typeSpot, nullptr);
    LightRange(a, 4);
    b->LightRange(4);
    LightConeAngles(a, 10, 40);
    // Inner and outer angles differ, so passing them on in the wrong order would be noticed.
    b->LightConeAngles(10, 40);
    EXPECT_EQ(a->range, b->range);
    EXPECT_EQ(a->inner_ang, b->inner_ang);
    EXPECT_EQ(a->outer_ang, b->outer_ang);
}

TEST_F(CommandForwarding, SwitchBetween3DAnd2D) {
    const auto in3D = StackDepths();
    BeginDrel2D();
    const auto byCommand = StackDepths();
    EXPECT_EQ(Text(0, 0, "x"), 0);
    EndDrel2D();
    // The command pair must restore the 3D depths before the method pair starts; otherwise the
    // second comparison would begin from a different level.
    EXPECT_EQ(StackDepths(), in3D);
    TFlarn2D::BeginDrel2D();
    EXPECT_EQ(StackDepths(), byCommand);
    TFlarn2D::EndDrel2D();
    EXPECT_EQ(StackDepths(), in3D);
}

// A ball swept into a wall: the impact queries read the same through command and method.
TEST_F(CommandForwarding, Collisions) {
    TPivot* ball = TPivot::CreatePivot(nullptr);
    TMesh* wall = twins[1];
    EntityType(ball, 1, 0);
    EntityType(wall, 2, 0);
    EntityRadius(ball, 0.5f, 0.25f);
    EXPECT_EQ(GetEntityRadius(ball), 0.5f);
    Collisions(1, 2, TCollisionPair::methodSphere, TCollisionPair::responseStop);
    ball->PositionEntity(wall->EntityX(1) - 3, wall->EntityY(1), wall->EntityZ(1), 1);
    // The sweep runs from the recorded start to the current position. The reset makes this spot, 3
    // to the side of the wall mesh, the start, so the next move gives a path straight into it.
    ball->ResetEntity();
    ball->PositionEntity(wall->EntityX(1), wall->EntityY(1), wall->EntityZ(1), 1);
    UpdateWorld(1);
    ASSERT_EQ(CountCollisions(ball), ball->CountCollisions());
    // The queries below ask for impact 1, so the test stops here if there was none.
    ASSERT_GT(CountCollisions(ball), 0);
    EXPECT_EQ(CollisionX(ball, 1), ball->CollisionX(1));
    EXPECT_EQ(CollisionNX(ball, 1), ball->CollisionNX(1));
    EXPECT_EQ(CollisionTime(ball, 1), ball->CollisionTime(1));
    EXPECT_EQ(CollisionEntity(ball, 1), wall);
    EXPECT_EQ(EntityCollided(ball, 2), ball->EntityCollided(2));
    EXPECT_EQ(GetEntityType(ball), 1);
    // From one type to another the entity moves between the type lists, so it is swept as what it reports.
    EntityType(ball, 3, 0);
    const auto& lists = TCollisionPair::ent_lists;
    EXPECT_EQ(std::count(lists[1].begin(), lists[1].end(), ball), 0);
    // Counting instead of searching also catches an entity listed twice under its new type.
    EXPECT_EQ(std::count(lists[3].begin(), lists[3].end(), ball), 1);
}

// The same line picked through the command and through TPick finds the same point of the same cube.
TEST_F(CommandForwarding, Picks) {
    TMesh* cube = CreateCube(nullptr);
    EntityPickMode(cube, TPick::modePolygon, 0);
    // The line starts at z = -10 and runs along +z through the cube's middle, so the first face it
    // meets is the one at z = -1.
    EXPECT_EQ(LinePick(0, 0, -10, 0, 0, 20, 0), cube);
    // Both forms leave their result in shared static state, so the command's values are saved
    // before the second pick replaces them.
    const float z = PickedZ(), time = PickedTime();
    TSurface* surface = PickedSurface();
    const int triangle = PickedTriangle();
    EXPECT_EQ(TPick::LinePick(0, 0, -10, 0, 0, 20, 0), cube);
    EXPECT_EQ(z, TPick::PickedZ());
    EXPECT_FLOAT_EQ(z, -1);
    EXPECT_EQ(time, TPick::PickedTime());
    EXPECT_EQ(surface, TPick::PickedSurface());
    EXPECT_EQ(triangle, TPick::PickedTriangle());
    EXPECT_EQ(PickedEntity(), TPick::PickedEntity());
    EXPECT_FLOAT_EQ(PickedNZ(), TPick::PickedNZ());
    TPivot* eye = TPivot::CreatePivot(nullptr);
    eye->PositionEntity(0, 0, -10, 0);
    // The eye is not turned and looks along +z, so its pick follows the same path as the line
    // above.
    EXPECT_EQ(EntityPick(eye, 20), TPick::EntityPick(eye, 20));
    EXPECT_EQ(EntityPick(eye, 20), cube);
    TPivot* behind = TPivot::CreatePivot(nullptr);
    behind->PositionEntity(0, 0, 10, 0);
    EXPECT_EQ(EntityVisible(eye, behind), TPick::EntityVisible(eye, behind));
    // The cube at the origin stands between z = -10 and z = 10 and blocks the view.
    EXPECT_EQ(EntityVisible(eye, behind), 0);
    TCamera* cam = CameraAt(10);
    Frame();
    // The pixel (400, 300) is the centre of the 800 by 600 view, so the pick runs along the
    // camera's axis into the cube.
    EXPECT_EQ(CameraPick(cam, 400, 300), TPick::CameraPick(cam, 400, 300));
    EXPECT_EQ(CameraPick(cam, 400, 300), cube);
}

TEST_F(CommandForwarding, KeyframeAnimation) {
    TMesh* a = twins[0];
    TMesh* b = twins[1];
    // Frames 2 to 8 of the whole as sequence 1, played, then posed 3 frames in.
    EXPECT_EQ(ExtractAnimSeq(a, 2, 8, 0), 1);
    EXPECT_EQ(b->ExtractAnimSeq(2, 8, 0), 1);
    Animate(a, 1, 0.5f, 1, 0);
    b->Animate(1, 0.5f, 1, 0);
    EXPECT_EQ(AnimSeq(a), 1);
    EXPECT_EQ(AnimSeq(a), b->AnimSeq());
    // The length is the distance between the first and last frame, 8 - 2 = 6, not the number of
    // frames.
    EXPECT_EQ(AnimLength(a), 6);
    EXPECT_EQ(AnimLength(a), b->AnimLength());
    EXPECT_EQ(Animating(a), b->Animating());
    SetAnimTime(a, 3, 1);
    b->SetAnimTime(3, 1);
    EXPECT_FLOAT_EQ(AnimTime(a), b->AnimTime());
    // Asked again because setting the time may change whether the animation is running, and both
    // forms must agree on that too.
    EXPECT_EQ(Animating(a), b->Animating());
}

TEST_F(CommandForwarding, PlaceholdersChangeNothing) {
    const auto listed = TEntity::entity_list.size();
    for (int result : {LightMesh(), MeshesIntersect(), CreatePlane(), AlignToVector(), LoadAnimSeq(),
                       SetAnimKey(), AddAnimSeq()})
        EXPECT_EQ(result, 0);
    // A return of 0 alone would not reveal an entity created on the side, so the list must also
    // have kept its length.
    EXPECT_EQ(TEntity::entity_list.size(), listed);
}

}  // namespace
