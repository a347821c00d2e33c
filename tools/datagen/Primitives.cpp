#include "tools/datagen/Primitives.h"

#include <numbers>
#include <vector>

namespace datagen {

namespace {

constexpr double pi = std::numbers::pi;

// One ring of a solid of revolution about the frame's y axis, at height `height`, with the normal
// given by its radial and axial components. A ring of radius 0 is a single pole vertex.
struct Ring {
    double radius, height, normalRadial, normalAxial;
    bool joined;  // connected to the ring before it
};

Vec3 RingDirection(const Frame& frame, double angle) {
    return frame.ax * std::cos(angle) + frame.az * std::sin(angle);
}

// Vertices of each ring in turn; neighbouring joined rings are stitched with quads (or fans at a
// pole). The last slice wraps to the first vertex, so the seam is welded.
Part Lathe(Vec3 origin, const Frame& frame, const std::vector<Ring>& rings, int slices) {
    Part part;
    std::vector<int> first(rings.size());
    for (size_t r = 0; r < rings.size(); ++r) {
        const Ring& ring = rings[r];
        first[r] = static_cast<int>(part.vertices.size());
        const int count = ring.radius == 0 ? 1 : slices;
        for (int s = 0; s < count; ++s) {
            const Vec3 dir = RingDirection(frame, 2 * pi * s / slices);
            const Vec3 pos = origin + frame.ay * ring.height + dir * ring.radius;
            const Vec3 normal = dir * ring.normalRadial + frame.ay * ring.normalAxial;
            part.AddVertex(pos, normal, 0, 0);
        }
    }
    for (size_t r = 1; r < rings.size(); ++r) {
        if (!rings[r].joined) continue;
        const bool lowPole = rings[r - 1].radius == 0, highPole = rings[r].radius == 0;
        for (int s = 0; s < slices; ++s) {
            const int t = (s + 1) % slices;
            if (lowPole)
                part.AddTriangle(first[r - 1], first[r] + s, first[r] + t);
            else if (highPole)
                part.AddTriangle(first[r - 1] + s, first[r - 1] + t, first[r]);
            else
                part.AddQuad(first[r - 1] + s, first[r - 1] + t, first[r] + t, first[r] + s);
        }
    }
    return part;
}

}  // namespace

Part MakeEllipsoid(Vec3 centre, Vec3 radii, const Frame& frame, int slices, int stacks) {
    Part part;
    auto add = [&](Vec3 unit) {
        const Vec3 local = Scaled(unit, radii);
        const Vec3 normal{unit.x / radii.x, unit.y / radii.y, unit.z / radii.z};
        return part.AddVertex(centre + frame.ToParent(local), frame.ToParent(normal), 0, 0);
    };
    const int top = add({0, 1, 0});
    for (int i = 1; i < stacks; ++i) {
        const double theta = pi * i / stacks;
        for (int j = 0; j < slices; ++j) {
            const double phi = 2 * pi * j / slices;
            add({std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)});
        }
    }
    const int bottom = add({0, -1, 0});
    auto ring = [&](int i, int j) { return 1 + (i - 1) * slices + (j % slices); };
    for (int j = 0; j < slices; ++j) {
        part.AddTriangle(top, ring(1, j), ring(1, j + 1));
        part.AddTriangle(bottom, ring(stacks - 1, j + 1), ring(stacks - 1, j));
        for (int i = 1; i + 1 < stacks; ++i) part.AddQuad(ring(i, j), ring(i, j + 1), ring(i + 1, j + 1), ring(i + 1, j));
    }
    return part;
}

Part MakeSphere(Vec3 centre, double radius, int slices, int stacks) {
    return MakeEllipsoid(centre, {radius, radius, radius}, {}, slices, stacks);
}

Part MakeCapsule(Vec3 a, Vec3 b, double radius, int slices, int capStacks) {
    const Frame frame = Frame::AlongY(b - a);
    const double length = Length(b - a);
    std::vector<Ring> rings;
    // From the pole below `a` up to the pole above `b`.
    for (int i = 0; i <= capStacks; ++i) {
        const double t = (pi / 2) * (capStacks - i) / capStacks;  // angle below the equator
        rings.push_back({radius * std::cos(t), -radius * std::sin(t), std::cos(t), -std::sin(t), i > 0});
    }
    for (int i = 0; i <= capStacks; ++i) {
        const double t = (pi / 2) * i / capStacks;
        rings.push_back({radius * std::cos(t), length + radius * std::sin(t), std::cos(t), std::sin(t), true});
    }
    // Poles have radius exactly 0.
    rings.front().radius = 0;
    rings.back().radius = 0;
    return Lathe(a, frame, rings, slices);
}

Part MakeCylinder(Vec3 a, Vec3 b, double radius, int slices) {
    const Frame frame = Frame::AlongY(b - a);
    const double length = Length(b - a);
    const std::vector<Ring> rings = {
        {0, 0, 0, -1, false},      {radius, 0, 0, -1, true},      // bottom cap
        {radius, 0, 1, 0, false},  {radius, length, 1, 0, true},  // side
        {radius, length, 0, 1, false}, {0, length, 0, 1, true},   // top cap
    };
    return Lathe(a, frame, rings, slices);
}

Part MakeBox(Vec3 lo, Vec3 hi) {
    Part part;
    const Vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int axis = 0; axis < 3; ++axis) {
        for (int side = 0; side < 2; ++side) {
            const Vec3 n = axes[axis] * (side ? 1.0 : -1.0);
            const Vec3 u = axes[(axis + 1) % 3], v = axes[(axis + 2) % 3];
            int corner[4];
            for (int k = 0; k < 4; ++k) {
                const double cu = (k == 1 || k == 2) ? 1 : 0, cv = (k >= 2) ? 1 : 0;
                auto pick = [&](Vec3 dir, double c) { return Scaled(dir, c ? hi : lo); };
                Vec3 p = pick(u, cu) + pick(v, cv) + pick(axes[axis], side);
                corner[k] = part.AddVertex(p, n, 0, 0);
            }
            part.AddQuad(corner[0], corner[1], corner[2], corner[3]);
        }
    }
    return part;
}

}  // namespace datagen
