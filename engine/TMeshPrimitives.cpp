// TMesh: the sphere, cylinder and cone primitives (the cube is in TMeshCube.cpp). Each reaches from -1
// to 1 on every axis, is built with its front faces outside and ends with smoothed normals.
//
// Running angles and texture coordinates are floats advanced by repeated addition, so that the seams
// fall exactly where the builders have always put them.
#include "engine/Degrees.h"
#include "engine/TMesh.h"
#include "engine/TSurface.h"

namespace {

// The most segments any builder takes; a sphere is held lower by its vertex count.
constexpr int maxSegments = 100;
// 8s² - 4s vertices must fit one surface's 65,536: 90 segments give 64,440, 91 would give 65,884.
constexpr int maxSphereSegments = 90;

// A point on the unit circle at angle r: angle 90 is +z, growing angles go towards +x.
float CircleX(float r) { return static_cast<float>(-degrees::Cos(r)); }
float CircleZ(float r) { return static_cast<float>(degrees::Sin(r)); }

// A vertex with (u, v) in both texture sets.
int AddVertexBothSets(TSurface* surface, float x, float y, float z, float u, float v) {
    const int n = surface->AddVertex(x, y, z, u, v, 0);
    surface->VertexTexCoords(n, u, v, 0, 1);
    return n;
}

// The point at angle r on the circle of latitude t, t measured from the north pole.
struct SpherePoint {
    float x, y, z;
    SpherePoint(float r, float t) {
        const double sinT = degrees::Sin(t);
        x = static_cast<float>(-degrees::Cos(r) * sinT);
        y = static_cast<float>(degrees::Cos(t));
        z = static_cast<float>(degrees::Sin(r) * sinT);
    }
};

// Two segments: an octahedron of four columns.
void BuildOctahedron(TSurface* s) {
    const float step = 90, du = 0.25f;
    float r = 90, u = 1;
    for (int column = 0; column < 4; ++column) {
        const int top = s->AddVertex(0, 1, 0, u - du / 2, 0, 0);
        const int bottom = s->AddVertex(0, -1, 0, u - du / 2, 1, 0);
        const int a = s->AddVertex(CircleX(r), 0, CircleZ(r), u, 0.5f, 0);
        r += step;
        if (r >= 360) r -= 360;
        u -= du;
        const int b = s->AddVertex(CircleX(r), 0, CircleZ(r), u, 0.5f, 0);
        s->AddTriangle(top, a, b);
        s->AddTriangle(b, a, bottom);
    }
}

// 2s columns: first the polar caps, then the bands between them, each quad with vertices of its own.
void BuildSphere(TSurface* s, int segments) {
    const float step = 360.0f / (2 * segments), du = 1.0f / (2 * segments), dv = 1.0f / segments;
    float r = 90, u = 1;
    for (int column = 0; column < 2 * segments; ++column) {
        const int top = s->AddVertex(0, 1, 0, u - du / 2, 0, 0);
        const int bottom = s->AddVertex(0, -1, 0, u - du / 2, 1, 0);
        const SpherePoint a(r, step);
        const int a1 = s->AddVertex(a.x, a.y, a.z, u, dv, 0);
        const int a2 = s->AddVertex(a.x, -a.y, a.z, u, 1 - dv, 0);
        r += step;
        u -= du;
        const SpherePoint b(r, step);
        const int b1 = s->AddVertex(b.x, b.y, b.z, u, dv, 0);
        const int b2 = s->AddVertex(b.x, -b.y, b.z, u, 1 - dv, 0);
        s->AddTriangle(top, a1, b1);
        s->AddTriangle(b2, a2, bottom);
    }
    r = 90, u = 1;
    for (int column = 0; column < 2 * segments; ++column) {
        float v = dv;
        for (int m = 1; m <= segments - 2; ++m) {
            const float r2 = r + step, u2 = u - du;
            const SpherePoint pa(r, m * step), pb(r, (m + 1) * step);
            const SpherePoint pc(r2, m * step), pd(r2, (m + 1) * step);
            const int a = AddVertexBothSets(s, pa.x, pa.y, pa.z, u, v);
            const int b = AddVertexBothSets(s, pb.x, pb.y, pb.z, u, v + dv);
            const int c = AddVertexBothSets(s, pc.x, pc.y, pc.z, u2, v);
            const int d = AddVertexBothSets(s, pd.x, pd.y, pd.z, u2, v + dv);
            s->AddTriangle(c, a, b);
            s->AddTriangle(d, c, b);
            v += dv;
        }
        u -= du;
        r += step;
    }
}

// Both caps as fans from the vertex at angle 90, the vertices in (top, bottom) pairs.
void BuildCylinderCaps(TSurface* s, int segments, float step) {
    float r = 90;
    const auto pair = [&](int& top, int& bottom) {
        const float x = CircleX(r), z = CircleZ(r), u = x / 2 + 0.5f, v = z / 2 + 0.5f;
        top = AddVertexBothSets(s, x, 1, z, u, v);
        bottom = AddVertexBothSets(s, x, -1, z, u, v);
    };
    int t0, b0, tp, bp, tn, bn;
    pair(t0, b0);
    r += step;
    pair(tp, bp);
    for (int k = 0; k < segments - 2; ++k) {
        r += step;
        pair(tn, bn);
        s->AddTriangle(t0, tp, tn);
        s->AddTriangle(bn, bp, b0);
        tp = tn, bp = bn;
    }
}

// The top ring T0..Ts, then the bottom ring B0..Bs; Ts and Bs close the seam with u 0.
void BuildCylinderSide(TSurface* s, int segments, float step, float du) {
    for (const float y : {1.0f, -1.0f}) {
        const float v = y > 0 ? 0 : 1;
        float r = 90, u = 1;
        AddVertexBothSets(s, CircleX(r), y, CircleZ(r), u, v);
        for (int k = 0; k < segments; ++k) {
            r += step;
            u -= du;
            AddVertexBothSets(s, CircleX(r), y, CircleZ(r), u, v);
        }
    }
    const int bottomRing = segments + 1;
    for (int k = 1; k <= segments; ++k) {
        s->AddTriangle(k, k - 1, bottomRing + k - 1);
        s->AddTriangle(bottomRing + k, k, bottomRing + k - 1);
    }
}

bool InRange(int segments, int low, int high) { return segments >= low && segments <= high; }

}  // namespace

TMesh* TMesh::CreateSphere(int segments, TEntity* parent) {
    if (!InRange(segments, 2, maxSphereSegments)) return nullptr;
    TMesh* mesh = CreateMesh(parent);
    TSurface* surface = mesh->CreateSurface(nullptr);
    if (segments == 2)
        BuildOctahedron(surface);
    else
        BuildSphere(surface, segments);
    mesh->UpdateNormals();
    return mesh;
}

TMesh* TMesh::CreateCylinder(int segments, int solid, TEntity* parent) {
    if (!InRange(segments, 3, maxSegments)) return nullptr;
    const float step = 360.0f / segments, du = 1.0f / segments;
    TMesh* mesh = CreateMesh(parent);
    TSurface* side = mesh->CreateSurface(nullptr);
    if (solid == 1) BuildCylinderCaps(mesh->CreateSurface(nullptr), segments, step);
    BuildCylinderSide(side, segments, step, du);
    mesh->UpdateNormals();
    return mesh;
}

TMesh* TMesh::CreateCone(int segments, int solid, TEntity* parent) {
    if (!InRange(segments, 3, maxSegments)) return nullptr;
    const float step = 360.0f / segments, du = 1.0f / segments;
    TMesh* mesh = CreateMesh(parent);
    TSurface* side = mesh->CreateSurface(nullptr);
    TSurface* base = solid == 1 ? mesh->CreateSurface(nullptr) : nullptr;
    float r = 90, u = 1;
    // The rim vertex at the current angle: on the side with the given u, on the base mapped from above.
    const auto rim = [&](float rimU) { return AddVertexBothSets(side, CircleX(r), -1, CircleZ(r), rimU, 1); };
    const auto baseVertex = [&]() {
        const float x = CircleX(r), z = CircleZ(r);
        return AddVertexBothSets(base, x, -1, z, x / 2 + 0.5f, z / 2 + 0.5f);
    };
    int apex = AddVertexBothSets(side, 0, 1, 0, u - du / 2, 0);
    int last = rim(u);
    const int c0 = base ? baseVertex() : 0;
    r += step;
    int next = rim(u - du);
    int cp = base ? baseVertex() : 0;
    side->AddTriangle(next, apex, last);
    for (int k = 0; k < segments - 1; ++k) {
        last = next;
        u -= du;
        apex = AddVertexBothSets(side, 0, 1, 0, u - du / 2, 0);
        r += step;
        next = rim(u - du);
        side->AddTriangle(next, apex, last);
        if (base) {
            const int cn = baseVertex();
            base->AddTriangle(cn, cp, c0);
            cp = cn;
        }
    }
    mesh->UpdateNormals();
    return mesh;
}
