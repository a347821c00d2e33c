// Swept spheres and ellipsoids against spheres, boxes and triangles, and the responses that stop or
// slide them. Expected values are worked out from the geometry in each case's comment.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/TCollisionPair.h"
#include "engine/collision/Collision.h"
#include "engine/collision/CollisionInfo.h"
#include "engine/collision/MeshCollider.h"
#include "tests/engine/collision/GeomExpect.h"
#include "tests/engine/collision/TriangleSoup.h"

using geomexpect::ExpectVector;

namespace {

const float root2 = std::sqrt(2.0f);
const Transform identity;

// One destination of a sweep: a sphere, a box or a triangle tree, placed by `frame`.
struct Destination {
    int method = TCollisionPair::methodSphere;
    float radius = 1;
    Box box{Vector(-1, -1, -1), Vector(1, 1, 1)};
    const MeshCollider* tree = nullptr;
    Transform frame;
};

struct SweepResult {
    std::vector<Vector> contacts, normals;
    std::vector<float> times;
    Vector end;
    bool moved = false;
};

// The collision pass's loop for one mover against the destinations, all with one response.
SweepResult Sweep(const Vector& from, const Vector& to, const Vector& radii, const std::vector<Destination>& dests,
                  int response) {
    CollisionInfo info(to, from, radii);
    SweepResult result;
    for (int cycle = 0; cycle < 20; ++cycle) {
        Collision collision;
        bool hit = false;
        for (const Destination& dest : dests) {
            info.setDestination(dest.radius, dest.box);
            hit = info.detect(collision, dest.frame, dest.tree, dest.method) == 1 || hit;
        }
        if (!hit) break;
        result.normals.push_back(col_normal);
        result.times.push_back(col_time);
        const int goesOn = info.respond(collision, response);
        result.contacts.push_back(col_coords);
        if (goesOn != 1) break;
    }
    result.moved = info.finalPosition() == 1;
    result.end = result.moved ? col_pos : to;
    return result;
}

Destination SphereAt(const Vector& centre, float radius) {
    Destination dest;
    dest.radius = radius;
    dest.frame.v = centre;
    return dest;
}

Destination Polygons(const MeshCollider& tree) {
    Destination dest;
    dest.method = TCollisionPair::methodPolygon;
    dest.tree = &tree;
    return dest;
}

Destination UnitBox() {
    Destination dest;
    dest.method = TCollisionPair::methodBox;
    return dest;
}

}  // namespace

TEST(SphereSweep, HeadOnStopsAtTheContactPlaneMovedTowardsTheMover) {
    // Radii 1 + 1: contact when the centre is at z = -2, t = 8 / 10. The stop lies 0.001 before it.
    const auto r = Sweep({0, 0, -10}, {0, 0, 0}, {1, 1, 1}, {SphereAt({0, 0, 0}, 1)}, TCollisionPair::responseStop);
    ASSERT_EQ(r.times.size(), 1u);
    EXPECT_NEAR(r.times[0], 0.8f, 1e-5f);
    ExpectVector(r.normals[0], {0, 0, -1});
    ExpectVector(r.contacts[0], {0, 0, -1});
    ExpectVector(r.end, {0, 0, -2.001f});
}

TEST(SphereSweep, GlancingMoverSlidesAlongTheTangentPlane) {
    // Moving along +x at z = -sqrt 2: contact at x = -sqrt 2, normal (-1, 0, -1) / sqrt 2, contact point at
    // distance 1 from the centre along it. The slide target is the end (0, 0, -sqrt 2) dropped onto the
    // tangent plane moved 0.001 out, n.p = -2.001.
    const auto r = Sweep({-10, 0, -root2}, {0, 0, -root2}, {1, 1, 1}, {SphereAt({0, 0, 0}, 1)},
                         TCollisionPair::responseSlideFree);
    ASSERT_EQ(r.times.size(), 1u);
    EXPECT_NEAR(r.times[0], (10 - root2) / 10, 1e-5f);
    const Vector n(-1 / root2, 0, -1 / root2);
    ExpectVector(r.normals[0], n);
    ExpectVector(r.contacts[0], n * 1.0f);
    const Vector end(0, 0, -root2);
    ExpectVector(r.end, end - n * (n.dot(end) - 2.001f), 1e-4f);
}

TEST(BoxSweep, FaceAndEdgeOfTheUnitBox) {
    struct Case {
        const char* what;
        Vector from, to;
        float time;
        Vector normal, contact;
    };
    const float h = std::sqrt(0.75f);
    const Case cases[] = {
        // The minimum-x face grown by the radius is x = -2: t = 3 / 5.
        {"face", {-5, 0, 0}, {0, 0, 0}, 0.6f, {-1, 0, 0}, {-1, 0, 0}},
        // At z = -1.5 the path passes the edge x = z = -1 at 0.5; the cylinder of radius 1 is met where
        // x + 1 = -sqrt 0.75.
        {"edge", {-5, 0, -1.5f}, {0, 0, -1.5f}, (5 - 1 - h) / 5, {-h, 0, -0.5f}, {-1, 0, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto r = Sweep(c.from, c.to, {1, 1, 1}, {UnitBox()}, TCollisionPair::responseStop);
        ASSERT_EQ(r.times.size(), 1u);
        EXPECT_NEAR(r.times[0], c.time, 1e-5f);
        ExpectVector(r.normals[0], c.normal);
        ExpectVector(r.contacts[0], c.contact);
    }
}

TEST(BoxSweep, RotatedBoxReportsTheWorldNormalAndKeepsItsSizeWhenScaled) {
    // The box turned 45 degrees about y and scaled by 3: its corner (-1, -1, -1) now points along -x
    // at distance sqrt 2 (the scale is dropped). A mover along +x meets the two faces at that corner
    // edge-on: the edge test gives the normal (-1, 0, 0).
    Destination box = UnitBox();
    const float c = 3 / root2;
    box.frame.m = Matrix(Vector(c, 0, -c), Vector(0, 3, 0), Vector(c, 0, c));
    const auto r = Sweep({-6, 0, 0}, {0, 0, 0}, {1, 1, 1}, {box}, TCollisionPair::responseStop);
    ASSERT_EQ(r.times.size(), 1u);
    ExpectVector(r.normals[0], {-1, 0, 0});
    EXPECT_NEAR(r.times[0], (6 - root2 - 1) / 6, 1e-5f);
}

TEST(TriangleSweep, FaceEdgeAndCorner) {
    // The triangle (0,0,0), (0,4,0), (4,0,0) in the plane z = 0, facing -z.
    const auto tree = TreeOf({{Vector(0, 0, 0), Vector(0, 4, 0), Vector(4, 0, 0)}});
    struct Case {
        const char* what;
        Vector from, to;
        float time;
        Vector normal, contact;
    };
    const float edgeZ = std::sqrt(1 - 0.25f);
    const float cornerZ = std::sqrt(1 - 0.72f);
    const Case cases[] = {
        // Face: the plane grown by the radius is z = -1.
        {"face", {1, 1, -5}, {1, 1, 0}, 0.8f, {0, 0, -1}, {1, 1, 0}},
        // Edge y = z = 0 passed at 0.5 below: the cylinder is met at z = -sqrt 0.75.
        {"edge", {2, -0.5f, -5}, {2, -0.5f, 5}, (5 - edgeZ) / 10, {0, -0.5f, -edgeZ}, {2, 0, 0}},
        // Corner (0, 0, 0) passed at (-0.6, -0.6): the sphere around it is met at z = -sqrt 0.28.
        {"corner", {-0.6f, -0.6f, -5}, {-0.6f, -0.6f, 5}, (5 - cornerZ) / 10, {-0.6f, -0.6f, -cornerZ}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto r = Sweep(c.from, c.to, {1, 1, 1}, {Polygons(*tree)}, TCollisionPair::responseStop);
        ASSERT_EQ(r.times.size(), 1u);
        EXPECT_NEAR(r.times[0], c.time, 1e-5f);
        ExpectVector(r.normals[0], c.normal);
        ExpectVector(r.contacts[0], c.contact);
    }
}

TEST(TriangleSweep, BackFacesAndLinePicksBesideTheTriangleNeverHit) {
    const auto tree = TreeOf({{Vector(0, 0, 0), Vector(0, 4, 0), Vector(4, 0, 0)}});
    Collision fromBehind;
    EXPECT_FALSE(tree->collide(Line({1, 1, 5}, {0, 0, -10}), 1, identity, fromBehind));
    Collision beside;
    EXPECT_FALSE(tree->collide(Line({-0.1f, 1, -5}, {0, 0, 10}), 0, identity, beside));
    Collision onTheEdge;
    EXPECT_TRUE(tree->collide(Line({0, 1, -5}, {0, 0, 10}), 0, identity, onTheEdge));
    EXPECT_NEAR(onTheEdge.time, 0.5f, 1e-6f);
}

TEST(TriangleSweep, StartJustInsideTheRadiusStillCollidesDeeperDoesNot) {
    // A wall x = 0 facing -x; a radius-1 mover moving into it from 0.0005 and from 0.002 inside.
    const auto tree = TreeOf({{Vector(0, -10, -10), Vector(0, -10, 10), Vector(0, 10, -10)}});
    Collision shallow;
    EXPECT_TRUE(tree->collide(Line({-0.9995f, -1, -1}, {1, 0, 0}), 1, identity, shallow));
    Collision deep;
    EXPECT_FALSE(tree->collide(Line({-0.998f, -1, -1}, {1, 0, 0}), 1, identity, deep));
}

TEST(EllipsoidSweep, YRadiusScalesFloorContactsButNotWallContacts) {
    // rx = 1, ry = 2: the sweep runs with y halved. Onto the floor y = 0 from y = 5 the centre stops
    // ry + 0.002 above it; into the wall x = 0 at y = 3 it stops rx + 0.001 before it, y kept.
    const auto floor = TreeOf({{Vector(-10, 0, -10), Vector(-10, 0, 10), Vector(10, 0, -10)}});
    const auto wall = TreeOf({{Vector(0, -10, -10), Vector(0, -10, 10), Vector(0, 10, -10)}});
    struct Case {
        const char* what;
        const MeshCollider* tree;
        Vector from, to, contact, end;
        float time;
    };
    const Case cases[] = {
        {"floor", floor.get(), {-2, 5, -2}, {-2, 0, -2}, {-2, 0, -2}, {-2, 2.002f, -2}, 0.6f},
        {"wall", wall.get(), {-5, 3, -5}, {0, 3, -5}, {0, 3, -5}, {-1.001f, 3, -5}, 0.8f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto r = Sweep(c.from, c.to, {1, 2, 1}, {Polygons(*c.tree)}, TCollisionPair::responseStop);
        ASSERT_EQ(r.times.size(), 1u);
        EXPECT_NEAR(r.times[0], c.time, 1e-5f);
        ExpectVector(r.contacts[0], c.contact, 1e-4f);
        ExpectVector(r.end, c.end, 1e-4f);
    }
}

TEST(Responses, StopSlideAndHorizontalSlideOnASlope) {
    // The slope x + y = 0 (normal n = (1, 1, 0) / sqrt 2) met by a mover moving d = (4, -8, 0) from
    // (0, 2 + sqrt 2, 0); the contact plane moved out by 0.001 is crossed at tp. What is left of the move,
    // (1 - tp) d, dropped onto the slope is (6, -6, 0) (1 - tp): shorter than (1 - tp) |d|, so responses 2
    // and 4 take it whole; its horizontal length 6 (1 - tp) is more than the horizontal 4 (1 - tp) left,
    // so response 3 shortens it to (4, -4, 0) (1 - tp). The mover runs at z = -50, far from every edge.
    const auto slope = TreeOf({{Vector(-100, 100, -100), Vector(-100, 100, 100), Vector(100, -100, -100)}});
    const Vector from(0, 2 + root2, -50), d(4, -8, 0);
    const float tp = ((2 + root2) - 1.001f * root2) / 4;
    const Vector stopped = from + d * tp;
    const Vector slid = stopped + Vector(6, -6, 0) * (1 - tp);
    const Vector horizontal = stopped + Vector(4, -4, 0) * (1 - tp);
    struct Case {
        int response;
        Vector end;
    };
    const Case cases[] = {{TCollisionPair::responseStop, stopped},
                          {TCollisionPair::responseSlide, slid},
                          {TCollisionPair::responseSlideXZ, horizontal},
                          {TCollisionPair::responseSlideFree, slid}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.response);
        const auto r = Sweep(from, from + d, {1, 1, 1}, {Polygons(*slope)}, c.response);
        ASSERT_EQ(r.times.size(), 1u);
        EXPECT_NEAR(r.times[0], 0.5f, 1e-5f);
        ExpectVector(r.end, c.end, 1e-4f);
    }
}

TEST(Responses, SlideIsLimitedToTheLengthLeftOnlyByResponseTwo) {
    // A floor hit halfway down a move from (0, 3, 0) to (4, -1, 0): the slide target is (4, 1.001, 0),
    // 2.001 from the stop. With the allowed length cut to 1, response 2 slides 1 along +x and response 4
    // the whole way.
    for (const int response : {TCollisionPair::responseSlide, TCollisionPair::responseSlideFree}) {
        SCOPED_TRACE(response);
        CollisionInfo info({4, -1, 0}, {0, 3, 0}, {1, 1, 1});
        info.td = 1.0f / (1 - 0.49975f);
        Collision collision;
        collision.time = 0.5f;
        collision.normal = Vector(0, 1, 0);
        ASSERT_EQ(info.respond(collision, response), 1);
        ASSERT_EQ(info.finalPosition(), 1);
        const float length = response == TCollisionPair::responseSlide ? 1.0f : 2.001f;
        ExpectVector(col_pos, {1.999f + length, 1.001f, 0}, 1e-4f);
    }
}

TEST(Responses, HeadOnSlideHasNothingLeftAlongTheFirstDirectionAndStops) {
    // Head on into the wall x = 0 the slide target is the stop itself.
    const auto wall = TreeOf({{Vector(0, -10, -10), Vector(0, -10, 10), Vector(0, 10, -10)}});
    const auto r = Sweep({-5, 0, 0}, {0, 0, 0}, {1, 1, 1}, {Polygons(*wall)}, TCollisionPair::responseSlideFree);
    ASSERT_EQ(r.times.size(), 1u);
    ExpectVector(r.end, {-1.001f, 0, 0}, 1e-5f);
}

TEST(Responses, InnerCornerSlidesIntoTheCrease) {
    // Walls z = 0 (facing -z) and x = 0 (facing -x). Moving by (6, 0, 5) from (-5, 0, -4) meets the z wall
    // first (t = 3 / 5), slides along it in +x into the x wall and stops 1.001 from both.
    const auto corner = TreeOf({{Vector(0, -10, -10), Vector(0, -10, 10), Vector(0, 10, -10)},
                                {Vector(-10, -10, 0), Vector(-10, 10, 0), Vector(10, -10, 0)}});
    const auto r = Sweep({-5, 0, -4}, {1, 0, 1}, {1, 1, 1}, {Polygons(*corner)}, TCollisionPair::responseSlideFree);
    ASSERT_EQ(r.times.size(), 2u);
    EXPECT_NEAR(r.times[0], 0.6f, 1e-5f);
    ExpectVector(r.normals[0], {0, 0, -1});
    ExpectVector(r.normals[1], {-1, 0, 0});
    ExpectVector(r.end, {-1.001f, 0, -1.001f}, 1e-4f);
}

TEST(Responses, WedgedBetweenFacingWallsGoesBackToTheStart) {
    // Walls x = 0 and x = -2.0006, a radius-1 mover halfway between them, 0.0003 from each. The slide
    // along the first wall's contact plane (moved out by 0.001) runs into the second wall, which faces it:
    // the mover is wedged and goes back to where it started.
    const auto facing = TreeOf({{Vector(0, -10, -10), Vector(0, -10, 10), Vector(0, 10, -10)},
                                {Vector(-2.0006f, -10, -10), Vector(-2.0006f, 10, -10), Vector(-2.0006f, -10, 10)}});
    const Vector from(-1.0003f, 0, 0);
    const auto r = Sweep(from, {-0.5f, 0, -3}, {1, 1, 1}, {Polygons(*facing)}, TCollisionPair::responseSlideFree);
    ASSERT_EQ(r.times.size(), 2u);
    ExpectVector(r.normals[0], {-1, 0, 0});
    ExpectVector(r.normals[1], {1, 0, 0});
    EXPECT_TRUE(r.moved);
    ExpectVector(r.end, from, 0);
}

namespace {

// The inside of a round room: `sides` upright walls on a circle of `radius` about the y axis, each a quad
// of two triangles facing the middle.
std::vector<std::array<Vector, 3>> RoundRoom(float radius, int sides) {
    std::vector<std::array<Vector, 3>> tris;
    const auto at = [&](int k, float y) {
        const double a = 2 * M_PI * k / sides;
        return Vector(radius * static_cast<float>(std::cos(a)), y, radius * static_cast<float>(std::sin(a)));
    };
    for (int k = 0; k < sides; ++k) {
        const Vector a = at(k, -10), b = at(k + 1, -10), c = at(k + 1, 10), d = at(k, 10);
        for (std::array<Vector, 3> tri : {std::array<Vector, 3>{a, b, c}, std::array<Vector, 3>{a, c, d}}) {
            // Turned to face the axis.
            const Vector n = (tri[1] - tri[0]).cross(tri[2] - tri[0]);
            if (n.dot(tri[0]) > 0) std::swap(tri[1], tri[2]);
            tris.push_back(tri);
        }
    }
    return tris;
}

}  // namespace

TEST(Responses, TheTenthContactPutsTheMoverBackAtItsStart) {
    // Inside a round room of 72 walls a mover sent along the wall slides from wall to wall, each turning
    // it by 5 degrees: the tenth contact ends the sweep at its start.
    const auto room = TreeOf(RoundRoom(20, 72));
    const Vector from(18.5f, 0, 0.5f);
    const auto r = Sweep(from, {18.5f, 0, 40}, {1, 1, 1}, {Polygons(*room)}, TCollisionPair::responseSlideFree);
    EXPECT_EQ(r.times.size(), 10u);
    EXPECT_TRUE(r.moved);
    ExpectVector(r.end, from, 0);
}

TEST(Responses, EqualTimesGoToTheLaterTest) {
    // Two spheres mirrored about the path are met at the same time; the one tested second stands.
    CollisionInfo info({0, 0, 0}, {0, 0, -10}, {1, 1, 1});
    Collision collision;
    Transform left, right;
    left.v = Vector(-0.5f, 0, 0);
    right.v = Vector(0.5f, 0, 0);
    ASSERT_EQ(info.detect(collision, left, nullptr, TCollisionPair::methodSphere), 1);
    ASSERT_EQ(info.detect(collision, right, nullptr, TCollisionPair::methodSphere), 1);
    EXPECT_LT(col_normal.x, 0);
    EXPECT_EQ(info.detect(collision, left, nullptr, TCollisionPair::methodSphere), 1);
    EXPECT_GT(col_normal.x, 0);
}

TEST(Responses, SphereAndBoxHitsClearAnEarlierPolygonHitsSurface) {
    const auto wall = TreeOf({{Vector(0, -10, -10), Vector(0, -10, 10), Vector(0, 10, -10)}});
    CollisionInfo info({0, 0, 0}, {-10, 0, 0}, {1, 1, 1});
    Collision collision;
    ASSERT_EQ(info.detect(collision, identity, wall.get(), TCollisionPair::methodPolygon), 1);
    EXPECT_EQ(col_surface, 1);
    Transform nearer;
    nearer.v = Vector(-5, 0, 0);
    ASSERT_EQ(info.detect(collision, nearer, nullptr, TCollisionPair::methodSphere), 1);
    EXPECT_EQ(col_surface, 0);
    EXPECT_EQ(col_index, 0);
}

TEST(Responses, ZeroLengthNormalsAndUnknownMethodsNeverHit) {
    // A mover whose centre starts on the destination's centre has no contact direction.
    Collision collision;
    EXPECT_FALSE(collision.sphereCollide(Line({0, 0, 0}, {1, 0, 0}), 1, {0, 0, 0}, 1) &&
                 !std::isfinite(collision.normal.x));
    EXPECT_FALSE(collision.update(Line({0, 0, 0}, {1, 0, 0}), 0.5f, Vector()));
    CollisionInfo info({0, 0, 0}, {-10, 0, 0}, {1, 1, 1});
    EXPECT_EQ(info.detect(collision, identity, nullptr, 0), 0);
    EXPECT_EQ(info.detect(collision, identity, nullptr, 4), 0);
    EXPECT_EQ(info.detect(collision, identity, nullptr, TCollisionPair::methodPolygon), 0);
}
