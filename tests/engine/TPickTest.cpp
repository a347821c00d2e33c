// Picks along lines and from a camera: which entity, and the point, normal, time, surface and triangle.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/TMesh.h"
#include "engine/TPick.h"
#include "engine/TSurface.h"
#include "engine/commands/CollisionCommands.h"
#include "engine/commands/EntityCommands.h"
#include "engine/commands/PickCommands.h"
#include "tests/engine/RenderFixture.h"
#include "tests/engine/SceneTest.h"

namespace {

class Picking : public SceneTest {
  protected:
    static TPivot* Pickable(float x, float y, float z, int mode) {
        TPivot* p = Pivot();
        PositionEntity(p, x, y, z, 0);
        EntityPickMode(p, mode, 0);
        return p;
    }

    // Two triangles filling the square -2..2 in the plane z = 2, facing -z: triangle 0 holds the corner
    // (-2, -2), triangle 1 the corner (2, 2).
    static TMesh* Panel() {
        TMesh* mesh = TMesh::CreateMesh(nullptr);
        mesh->CreateSurface(nullptr);  // an empty first surface: the panel is surface 2
        TSurface* s = mesh->CreateSurface(nullptr);
        s->AddVertex(-2, -2, 2, 0, 0, 0);
        s->AddVertex(-2, 2, 2, 0, 0, 0);
        s->AddVertex(2, 2, 2, 0, 0, 0);
        s->AddVertex(2, -2, 2, 0, 0, 0);
        s->AddTriangle(0, 1, 3);
        s->AddTriangle(1, 2, 3);
        EntityPickMode(mesh, TPick::modePolygon, 0);
        return mesh;
    }
};

void ExpectPicked(float x, float y, float z, float nx, float ny, float nz, float time) {
    EXPECT_NEAR(PickedX(), x, 1e-5f);
    EXPECT_NEAR(PickedY(), y, 1e-5f);
    EXPECT_NEAR(PickedZ(), z, 1e-5f);
    EXPECT_NEAR(PickedNX(), nx, 1e-5f);
    EXPECT_NEAR(PickedNY(), ny, 1e-5f);
    EXPECT_NEAR(PickedNZ(), nz, 1e-5f);
    EXPECT_NEAR(PickedTime(), time, 1e-5f);
}

}  // namespace

TEST_F(Picking, NothingIsPickedBeforeTheFirstPick) { EXPECT_EQ(PickedEntity(), nullptr); }

TEST_F(Picking, LineAgainstASphere) {
    // Radius 1 about (0, 0, 5): the line from z = -5 over 20 units meets it at z = 4, t = 9 / 20.
    TPivot* ball = Pickable(0, 0, 5, TPick::modeSphere);
    EXPECT_EQ(LinePick(0, 0, -5, 0, 0, 20, 0), ball);
    ExpectPicked(0, 0, 4, 0, 0, -1, 0.45f);
    EXPECT_EQ(PickedSurface(), nullptr);
    EXPECT_EQ(PickedTriangle(), 0);
}

TEST_F(Picking, SphereSweptAgainstABoxTurnedInItsFrame) {
    // The box -1..1 turned 90 degrees about y is the same box; a sphere of radius 0.5 along +z meets its
    // z = -1 face when its centre is at z = -1.5 (t = 8.5 / 20); the point lies on the face.
    TPivot* box = Pickable(3, 0, 0, TPick::modeBox);
    TurnEntity(box, 0, 90, 0, 0);
    EXPECT_EQ(LinePick(3, 0.5f, -10, 0, 0, 20, 0.5f), box);
    ExpectPicked(3, 0.5f, -1, 0, 0, -1, 8.5f / 20);
}

TEST_F(Picking, LineAgainstAMeshGivesItsSurfaceAndTriangle) {
    TMesh* panel = Panel();
    MoveEntity(panel, 1, 0, 0);
    // Through (2, 1) in world, (1, 1) of the panel: triangle 1. The panel stands at z = 2: t = 7 / 10.
    EXPECT_EQ(LinePick(2, 1, -5, 0, 0, 10, 0), panel);
    ExpectPicked(2, 1, 2, 0, 0, -1, 0.7f);
    EXPECT_EQ(PickedSurface(), panel->GetSurface(2));
    EXPECT_EQ(PickedTriangle(), 1);
    // Beside the panel a line never hits; a sphere reaching over its edge does.
    EXPECT_EQ(LinePick(3.1f, 1, -5, 0, 0, 10, 0), nullptr);
    EXPECT_EQ(LinePick(3.1f, 1, -5, 0, 0, 10, 0.5f), panel);
}

TEST_F(Picking, TheNearestWinsAndEqualTimesGoToTheLaterEntity) {
    Pickable(0, 0, 8, TPick::modeSphere);
    TPivot* nearer = Pickable(0, 0, 4, TPick::modeSphere);
    EXPECT_EQ(LinePick(0, 0, 0, 0, 0, 10, 0), nearer);
    TPivot* twin = Pickable(0, 0, 4, TPick::modeSphere);
    EXPECT_EQ(LinePick(0, 0, 0, 0, 0, 10, 0), twin);
}

TEST_F(Picking, AMissForgetsTheEntityAndTimeButKeepsThePoint) {
    Pickable(0, 0, 5, TPick::modeSphere);
    ASSERT_NE(LinePick(0, 0, -5, 0, 0, 20, 0), nullptr);
    EXPECT_EQ(LinePick(10, 0, -5, 0, 0, 20, 0), nullptr);
    EXPECT_EQ(PickedEntity(), nullptr);
    EXPECT_EQ(PickedTime(), 1);
    EXPECT_NEAR(PickedZ(), 4, 1e-5f);
}

TEST_F(Picking, HiddenAndUnpickableEntitiesAreNotPicked) {
    TPivot* ball = Pickable(0, 0, 5, TPick::modeSphere);
    HideEntity(ball);
    EXPECT_EQ(LinePick(0, 0, -5, 0, 0, 20, 0), nullptr);
    ShowEntity(ball);
    EntityPickMode(ball, TPick::modeNone, 0);
    EXPECT_EQ(LinePick(0, 0, -5, 0, 0, 20, 0), nullptr);
    // A pivot picked by polygons has no triangles.
    EntityPickMode(ball, TPick::modePolygon, 0);
    EXPECT_EQ(LinePick(0, 0, -5, 0, 0, 20, 0), nullptr);
}

TEST_F(Picking, EntityVisibleThroughAndPastAnObscurerLeavesTheResults) {
    TPivot* eye = Pivot();
    TPivot* target = Pivot();
    PositionEntity(target, 0, 0, 10, 0);
    TPivot* wall = Pickable(0, 0, 5, TPick::modeBox);
    TPivot* ball = Pickable(20, 0, 0, TPick::modeSphere);
    ASSERT_EQ(LinePick(20, 0, -5, 0, 0, 10, 0), ball);
    EXPECT_EQ(EntityVisible(eye, target), 0);
    EXPECT_EQ(EntityVisible(eye, wall), 1);
    PositionEntity(wall, 5, 0, 5, 0);
    EXPECT_EQ(EntityVisible(eye, target), 1);
    EXPECT_EQ(PickedEntity(), ball);
    EXPECT_NEAR(PickedX(), 20, 1e-5f);
    // Through the entity's own method, the same.
    EXPECT_EQ(eye->EntityVisible(eye, target), 1);
}

TEST_F(Picking, EntityPickRunsAlongTheEntitysScaledZAxis) {
    TPivot* ball = Pickable(0, 0, 19, TPick::modeSphere);
    TPivot* gun = Pivot();
    ScaleEntity(gun, 2, 2, 2, 0);
    EXPECT_EQ(EntityPick(gun, 10), ball);
    EXPECT_NEAR(PickedTime(), 18.0f / 20, 1e-5f);
    ScaleEntity(gun, 1, 1, 1, 0);
    EXPECT_EQ(gun->EntityPick(10), nullptr);
    EXPECT_EQ(gun->LinePick(0, 0, 0, 0, 0, 30, 0), ball);
}

TEST_F(Picking, FreeingThePickedEntityForgetsIt) {
    TPivot* ball = Pickable(0, 0, 5, TPick::modeSphere);
    ASSERT_EQ(LinePick(0, 0, -5, 0, 0, 20, 0), ball);
    FreeEntity(ball);
    EXPECT_EQ(PickedEntity(), nullptr);
    EXPECT_TRUE(TPick::ent_list.empty());
}

using CameraPicking = RenderScene;

TEST_F(CameraPicking, TheScreenCentrePicksTheEntityDrawnThereAndAnUndrawnCameraNothing) {
    TCamera* cam = CameraAt(10);
    TMesh* left = FlatCube(-3, 0, 0, 255, 0, 0);
    TMesh* middle = FlatCube(0, 0, 0, 0, 255, 0);
    EntityPickMode(left, TPick::modePolygon, 0);
    EntityPickMode(middle, TPick::modePolygon, 0);
    TCamera* undrawn = CreateCamera(nullptr);
    HideEntity(undrawn);
    Frame();
    ASSERT_TRUE(Near(At(400, 300), green));
    EXPECT_EQ(CameraPick(cam, 400, 300), middle);
    EXPECT_NEAR(PickedZ(), -1, 1e-3f);
    EXPECT_EQ(cam->CameraPick(400, 300), middle);
    EXPECT_EQ(CameraPick(cam, 5, 5), nullptr);
    EXPECT_EQ(CameraPick(undrawn, 400, 300), nullptr);
}
