// The collision pass of the world update: who is swept, against what, in which order, and what the
// impacts record.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/TCollisionPair.h"
#include "engine/TMesh.h"
#include "engine/TSurface.h"
#include "engine/UpdateCollisions.h"
#include "engine/commands/CollisionCommands.h"
#include "engine/commands/EntityCommands.h"
#include "engine/commands/GlobalCommands.h"
#include "engine/commands/MeshCommands.h"
#include "tests/engine/SceneTest.h"

namespace {

constexpr int sphere = TCollisionPair::methodSphere;
constexpr int polygon = TCollisionPair::methodPolygon;
constexpr int stop = TCollisionPair::responseStop;
constexpr int slide = TCollisionPair::responseSlideFree;

struct V {
    float x, y, z;
};

// Adds to the surface a quad a, b, c, d (a ring of corners) whose solid side faces `facing`.
void Quad(TSurface* s, V a, V b, V c, V d, V facing) {
    const int first = s->CountVertices();
    for (const V& p : {a, b, c, d}) s->AddVertex(p.x, p.y, p.z, 0, 0, 0);
    // The collision side of a triangle is the side of (p1 - p0) x (p2 - p0) in interface coordinates.
    const float ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
    const float vx = c.x - a.x, vy = c.y - a.y, vz = c.z - a.z;
    const float nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
    const bool forward = nx * facing.x + ny * facing.y + nz * facing.z > 0;
    if (forward) {
        s->AddTriangle(first, first + 1, first + 2);
        s->AddTriangle(first, first + 2, first + 3);
    } else {
        s->AddTriangle(first, first + 2, first + 1);
        s->AddTriangle(first, first + 3, first + 2);
    }
}

// A wall in the plane x = 0 from y, z = -10 to 10, facing -x, as a mesh of one surface.
TMesh* WallFacingMinusX() {
    TMesh* mesh = TMesh::CreateMesh(nullptr);
    Quad(mesh->CreateSurface(nullptr), {0, -10, -10}, {0, 10, -10}, {0, 10, 10}, {0, -10, 10}, {-1, 0, 0});
    return mesh;
}

class CollisionPass : public SceneTest {
  protected:
    static TPivot* Mover(int type, float x, float y, float z) {
        TPivot* p = Pivot();
        PositionEntity(p, x, y, z, 0);
        EntityType(p, type, 0);
        return p;
    }
};

}  // namespace

TEST_F(CollisionPass, AMoverStopsAtASphereAndBothSeeTheCollision) {
    Collisions(1, 2, sphere, stop);
    TPivot* mover = Mover(1, 0, 0, -10);
    TPivot* target = Mover(2, 0, 0, 0);
    PositionEntity(mover, 0, 0, 0, 0);
    UpdateWorld(1);
    // Radii 1 + 1: contact at z = -2 (t = 0.8), stop 0.001 before it, contact point on the target at z = -1.
    EXPECT_NEAR(EntityZ(mover, 1), -2.001f, 1e-5f);
    ASSERT_EQ(CountCollisions(mover), 1);
    EXPECT_NEAR(CollisionZ(mover, 1), -1, 1e-5f);
    EXPECT_NEAR(CollisionNZ(mover, 1), -1, 1e-6f);
    EXPECT_NEAR(CollisionTime(mover, 1), 0.8f, 1e-5f);
    EXPECT_EQ(CollisionEntity(mover, 1), target);
    EXPECT_EQ(CollisionSurface(mover, 1), nullptr);
    EXPECT_EQ(CollisionTriangle(mover, 1), 0);
    EXPECT_EQ(EntityCollided(mover, 2), target);
    EXPECT_EQ(EntityCollided(target, 1), mover);
    EXPECT_EQ(EntityCollided(target, 3), nullptr);
    EXPECT_EQ(mover->old_z, EntityZ(mover, 1));
}

TEST_F(CollisionPass, AnUnmovedEntityIsNotSweptEvenWhenRunInto) {
    Collisions(1, 2, sphere, stop);
    TPivot* still = Mover(1, 0, 0, 0);
    TPivot* intruder = Mover(2, 0, 0, 5);
    PositionEntity(intruder, 0, 0, 0.5f, 0);
    UpdateWorld(1);
    EXPECT_EQ(CountCollisions(still), 0);
    EXPECT_EQ(EntityZ(still, 1), 0);
    EXPECT_EQ(EntityZ(intruder, 1), 0.5f);
}

TEST_F(CollisionPass, AHiddenMoverKeepsItsStartAndSweepsTheWholeWayWhenShown) {
    Collisions(1, 3, polygon, stop);
    TMesh* wall = WallFacingMinusX();
    EntityType(wall, 3, 0);
    TPivot* mover = Mover(1, -5, 0, 0);
    HideEntity(mover);
    PositionEntity(mover, 5, 0, 0, 0);
    UpdateWorld(1);
    EXPECT_EQ(mover->old_x, -5);
    EXPECT_EQ(EntityX(mover, 1), 5);
    ShowEntity(mover);
    UpdateWorld(1);
    EXPECT_NEAR(EntityX(mover, 1), -1.001f, 1e-5f);
    ASSERT_EQ(CountCollisions(mover), 1);
    EXPECT_EQ(CollisionSurface(mover, 1), wall->GetSurface(1));
}

TEST_F(CollisionPass, HiddenDestinationsAndTheMoverItselfAreNeverHit) {
    Collisions(1, 1, sphere, stop);
    TPivot* mover = Mover(1, 0, 0, -10);
    TPivot* hidden = Mover(1, 0, 0, 0);
    HideEntity(hidden);
    PositionEntity(mover, 0, 0, 0, 0);
    UpdateWorld(1);
    EXPECT_EQ(CountCollisions(mover), 0);
    EXPECT_EQ(EntityZ(mover, 1), 0);
}

TEST_F(CollisionPass, TypeOneMoversResolveBeforeTypeTwoAgainstWhereTheyStandThen) {
    // B (type 2) is pushed through a wall to x = 5; A (type 1) moves towards that spot and is stopped by
    // B standing there, before B's own sweep takes it back behind the wall.
    Collisions(1, 2, sphere, stop);
    Collisions(2, 3, polygon, stop);
    EntityType(WallFacingMinusX(), 3, 0);
    TPivot* a = Mover(1, 5, 0, -10);
    TPivot* b = Mover(2, -5, 0, 0);
    PositionEntity(b, 5, 0, 0, 0);
    PositionEntity(a, 5, 0, 0, 0);
    UpdateWorld(1);
    EXPECT_NEAR(EntityZ(a, 1), -2.001f, 1e-5f);
    EXPECT_NEAR(EntityX(b, 1), -1.001f, 1e-5f);
}

TEST_F(CollisionPass, NearestDestinationOverAllRulesGivesTheResponse) {
    // Rules (1, 3) stop and (1, 4) slide: the sphere of type 4 is met first, so the mover slides on it.
    Collisions(1, 3, sphere, stop);
    Collisions(1, 4, sphere, slide);
    TPivot* farther = Mover(3, 0, 0, 3);
    TPivot* nearer = Mover(4, 0, 0, 0);
    (void)farther;
    TPivot* mover = Mover(1, -10, 0, -std::sqrt(2.0f));
    PositionEntity(mover, 0, 0, -std::sqrt(2.0f), 0);
    UpdateWorld(1);
    ASSERT_GE(CountCollisions(mover), 1);
    EXPECT_EQ(CollisionEntity(mover, 1), nearer);
    EXPECT_GT(EntityX(mover, 1), -std::sqrt(2.0f));  // slid past the contact
}

TEST_F(CollisionPass, TwoWallsGiveTwoImpactsInOrderWithWorldPointsOfAMovedScaledMesh) {
    // The wall mesh turned 90 degrees (now facing -z along z = 0), scaled by 2 and moved by 3 in x; a
    // second wall x = 0. Sliding diagonally into the corner meets the turned wall first.
    Collisions(1, 3, polygon, slide);
    TMesh* turned = WallFacingMinusX();
    TurnEntity(turned, 0, 90, 0, 0);
    ScaleEntity(turned, 2, 2, 2, 0);
    PositionEntity(turned, 3, 0, 0, 0);
    TMesh* wall = WallFacingMinusX();
    EntityType(turned, 3, 0);
    EntityType(wall, 3, 0);
    TPivot* mover = Mover(1, -5, 0, -4);
    PositionEntity(mover, 1, 0, 1, 0);
    UpdateWorld(1);
    ASSERT_EQ(CountCollisions(mover), 2);
    EXPECT_EQ(CollisionEntity(mover, 1), turned);
    EXPECT_NEAR(CollisionNZ(mover, 1), -1, 1e-5f);
    EXPECT_NEAR(CollisionX(mover, 1), -1.4f, 1e-5f);
    EXPECT_NEAR(CollisionZ(mover, 1), 0, 1e-5f);
    EXPECT_EQ(CollisionSurface(mover, 1), turned->GetSurface(1));
    EXPECT_EQ(CollisionEntity(mover, 2), wall);
    EXPECT_NEAR(CollisionX(mover, 2), 0, 1e-5f);
    EXPECT_NEAR(EntityX(mover, 1), -1.001f, 1e-4f);
    EXPECT_NEAR(EntityZ(mover, 1), -1.001f, 1e-4f);
}

TEST_F(CollisionPass, AFlatEllipsoidIsNotSwept) {
    Collisions(1, 3, polygon, stop);
    EntityType(WallFacingMinusX(), 3, 0);
    TPivot* mover = Mover(1, -5, 0, 0);
    EntityRadius(mover, 0, 0);
    PositionEntity(mover, 5, 0, 0, 0);
    UpdateWorld(1);
    EXPECT_EQ(EntityX(mover, 1), 5);
    EXPECT_EQ(mover->old_x, 5);
}

TEST_F(CollisionPass, AnEllipsoidPushedIntoTheCornerOfABoxRoomStaysInside) {
    // A room from -5 to 5 on each axis made of six inward-facing walls.
    TMesh* room = TMesh::CreateMesh(nullptr);
    TSurface* s = room->CreateSurface(nullptr);
    const float h = 5;
    Quad(s, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h}, {0, 1, 0});    // floor
    Quad(s, {-h, h, -h}, {h, h, -h}, {h, h, h}, {-h, h, h}, {0, -1, 0});      // ceiling
    Quad(s, {-h, -h, -h}, {-h, h, -h}, {-h, h, h}, {-h, -h, h}, {1, 0, 0});   // x = -5
    Quad(s, {h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h}, {-1, 0, 0});      // x = 5
    Quad(s, {-h, -h, -h}, {h, -h, -h}, {h, h, -h}, {-h, h, -h}, {0, 0, 1});   // z = -5
    Quad(s, {-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h}, {0, 0, -1});      // z = 5
    EntityType(room, 3, 0);
    Collisions(1, 3, polygon, slide);
    TPivot* mover = Mover(1, 0, 0, 0);
    EntityRadius(mover, 1, 1.5f);
    for (int frame = 0; frame < 1000; ++frame) {
        TranslateEntity(mover, 0.37f, -0.29f, 0.41f, 0);
        UpdateWorld(1);
        const float x = EntityX(mover, 1), y = EntityY(mover, 1), z = EntityZ(mover, 1);
        ASSERT_TRUE(std::isfinite(x) && std::isfinite(y) && std::isfinite(z)) << "frame " << frame;
        ASSERT_LT(x, h - 1 + 0.01f) << "frame " << frame;
        ASSERT_GT(y, -h + 1.5f - 0.01f) << "frame " << frame;
        ASSERT_LT(z, h - 1 + 0.01f) << "frame " << frame;
    }
    EXPECT_NEAR(EntityX(mover, 1), h - 1.001f, 0.01f);
    EXPECT_NEAR(EntityY(mover, 1), -h + 1.5f, 0.01f);
}

TEST_F(CollisionPass, QuickCheckComparesTheStartWithThePositionExactly) {
    TPivot* p = Mover(1, 1, 2, 3);
    EXPECT_FALSE(QuickCheck(p, nullptr));
    PositionEntity(p, 1, 2, 3.0001f, 0);
    EXPECT_TRUE(QuickCheck(p, nullptr));
}

namespace {

// The game's ring as its data generator builds it, in world units: a canvas box, four corner posts and
// three ropes on each side (12-sided cylinders of radius 0.22 at heights 0, -2.3 and -4.6). Like the
// game, the mesh holds it in model units and is scaled (1.5, 0.5, 1.5) and placed at (18, 0, -10).
constexpr float ropeX = 22, ropeZ = 19.5f, ropeRadius = 0.22f, boxerRadius = 3;

void AddPart(TMesh* ring, TMesh* part) {
    part->PositionMesh(-18, 0, 10);
    part->ScaleMesh(1 / 1.5f, 1 / 0.5f, 1 / 1.5f);
    part->AddMesh(ring);
    part->FreeEntity();
}

// A cylinder of the given radius from `from` to `to`, lying along x, y or z.
TMesh* Rod(float radius, V from, V to, int segments) {
    TMesh* rod = TMesh::CreateCylinder(segments, 1, nullptr);
    const float len = std::fabs(to.x - from.x) + std::fabs(to.y - from.y) + std::fabs(to.z - from.z);
    rod->ScaleMesh(radius, len / 2, radius);
    if (to.x != from.x) rod->RotateMesh(0, 0, 90);
    if (to.z != from.z) rod->RotateMesh(90, 0, 0);
    rod->PositionMesh((from.x + to.x) / 2, (from.y + to.y) / 2, (from.z + to.z) / 2);
    return rod;
}

TMesh* GameRing() {
    TMesh* ring = TMesh::CreateMesh(nullptr);
    TMesh* canvas = TMesh::CreateCube(nullptr);
    canvas->ScaleMesh(23.5f, 1, 21);
    canvas->PositionMesh(0, -8, 0);
    AddPart(ring, canvas);
    for (float sx : {-1.0f, 1.0f})
        for (float sz : {-1.0f, 1.0f})
            AddPart(ring, Rod(0.6f, {sx * ropeX, -7, sz * ropeZ}, {sx * ropeX, 1.2f, sz * ropeZ}, 16));
    for (float height : {0.0f, -2.3f, -4.6f}) {
        for (float s : {-1.0f, 1.0f}) {
            AddPart(ring, Rod(ropeRadius, {s * ropeX, height, -ropeZ}, {s * ropeX, height, ropeZ}, 12));
            AddPart(ring, Rod(ropeRadius, {-ropeX, height, s * ropeZ}, {ropeX, height, s * ropeZ}, 12));
        }
    }
    ring->ScaleEntity(1.5f, 0.5f, 1.5f, 0);
    ring->PositionEntity(18, 0, -10, 0);
    EntityType(ring, 3, 0);
    return ring;
}

}  // namespace

TEST_F(CollisionPass, BoxersSlideAlongTheRopesOfTheGameRingAndStayInsideIt) {
    TMesh* ring = GameRing();
    ASSERT_NEAR(MeshWidth(ring) * 1.5f, 47, 0.01f);  // the canvas, in model units
    Collisions(1, 3, polygon, slide);
    Collisions(2, 3, polygon, slide);
    TPivot* boxer1 = Mover(1, 0, 0, 10);
    TPivot* boxer2 = Mover(2, 0, 0, -10);
    EntityRadius(boxer1, boxerRadius, 0);
    EntityRadius(boxer2, boxerRadius, 0);
    // Where the top rope stops a boxer's centre: its radius plus the rope's, less a little for the facets.
    const float limitX = ropeX - ropeRadius - boxerRadius + 0.01f, limitZ = ropeZ - ropeRadius - boxerRadius + 0.01f;
    for (int frame = 0; frame < 600; ++frame) {
        // Both walk diagonally into their rope, boxer 1 towards +z, boxer 2 towards -z, both along +x.
        TranslateEntity(boxer1, 0.1f, 0, 0.4f, 0);
        TranslateEntity(boxer2, 0.1f, 0, -0.4f, 0);
        UpdateWorld(1);
        for (TPivot* boxer : {boxer1, boxer2}) {
            const float x = EntityX(boxer, 1), y = EntityY(boxer, 1), z = EntityZ(boxer, 1);
            ASSERT_TRUE(std::isfinite(x) && std::isfinite(y) && std::isfinite(z)) << "frame " << frame;
            ASSERT_LT(std::fabs(z), limitZ) << "frame " << frame;
            ASSERT_LT(x, limitX) << "frame " << frame;
            ASSERT_NEAR(y, 0, 0.01f) << "frame " << frame;
        }
        if (frame == 59) {
            // Against the rope since frame 16 or so, each slid on along x the whole 0.1 of every frame.
            for (TPivot* boxer : {boxer1, boxer2}) {
                EXPECT_NEAR(EntityX(boxer, 1), 6, 0.05f);
                EXPECT_NEAR(std::fabs(EntityZ(boxer, 1)), ropeZ - ropeRadius - boxerRadius, 0.05f);
                EXPECT_EQ(CountCollisions(boxer), 1);
                EXPECT_EQ(CollisionEntity(boxer, 1), ring);
            }
        }
    }
    // Both end in the ring's +x corners, held by the two top ropes that meet there.
    for (TPivot* boxer : {boxer1, boxer2}) {
        EXPECT_NEAR(EntityX(boxer, 1), ropeX - ropeRadius - boxerRadius, 0.05f);
        EXPECT_NEAR(std::fabs(EntityZ(boxer, 1)), ropeZ - ropeRadius - boxerRadius, 0.05f);
    }
}
