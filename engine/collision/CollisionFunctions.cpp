/*
 * Wraps the collision classes in plain functions working on heap objects. A tree is made by
 * filling a MeshInfo surface by surface and handing it to C_CreateColTree. A sweep makes a
 * CollisionInfo, detects against the destinations, responds to the nearest hit, repeats and ends
 * with C_CollisionFinal, while a pick calls C_Pick per entity. Outcomes land in globals that the
 * getters at the end read, so a new hit replaces the previous result.
 */
#include "engine/collision/CollisionFunctions.h"

#include "engine/collision/Collision.h"
#include "engine/collision/CollisionInfo.h"
#include "engine/collision/Line.h"
#include "engine/collision/Matrix.h"
#include "engine/collision/MeshCollider.h"
#include "engine/collision/Transform.h"
#include "engine/collision/Vector.h"

Vector* C_CreateVecObject(float x, float y, float z) { return new Vector(x, y, z); }
void C_UpdateVecObject(Vector* vec, float x, float y, float z) {
    if (vec) *vec = Vector(x, y, z);
}
void C_DeleteVecObject(Vector* vec) { delete vec; }
float C_VecX(const Vector* vec) { return vec ? vec->x : 0; }
float C_VecY(const Vector* vec) { return vec ? vec->y : 0; }
float C_VecZ(const Vector* vec) { return vec ? vec->z : 0; }

Line* C_CreateLineObject(float ox, float oy, float oz, float dx, float dy, float dz) {
    return new Line(Vector(ox, oy, oz), Vector(dx, dy, dz));
}
void C_UpdateLineObject(Line* line, float ox, float oy, float oz, float dx, float dy, float dz) {
    if (line) *line = Line(Vector(ox, oy, oz), Vector(dx, dy, dz));
}
void C_DeleteLineObject(Line* line) { delete line; }

Matrix* C_CreateMatrixObject(const Vector* i, const Vector* j, const Vector* k) {
    auto* mat = new Matrix();
    // With a missing axis the update does nothing, and the caller still gets a matrix, the default
    // one.
    C_UpdateMatrixObject(mat, i, j, k);
    return mat;
}
void C_UpdateMatrixObject(Matrix* mat, const Vector* i, const Vector* j, const Vector* k) {
    if (mat && i && j && k) *mat = Matrix(*i, *j, *k);
}
void C_DeleteMatrixObject(Matrix* mat) { delete mat; }

Transform* C_CreateTFormObject(const Matrix* mat, const Vector* v) {
    auto* tform = new Transform();
    C_UpdateTFormObject(tform, mat, v);
    return tform;
}
void C_UpdateTFormObject(Transform* tform, const Matrix* mat, const Vector* v) {
    if (tform && mat && v) *tform = Transform(*mat, *v);
}
void C_DeleteTFormObject(Transform* tform) { delete tform; }

MeshInfo* C_NewMeshInfo() { return new MeshInfo(); }

void C_AddSurface(MeshInfo* info, int noTris, int noVerts, const int* tris, const float* verts, int surface) {
    // Leaving here adds no vertices either, so a skipped surface does not shift the numbers of the
    // next.
    if (!info || noTris <= 0 || noVerts <= 0 || !tris || !verts) return;
    // Taken before the new vertices are appended. After a surface of 4 vertices, one of 3 has
    // first = 4 and last = 7, so its corners must be 4, 5 or 6.
    const int first = static_cast<int>(info->verts.size());
    const long long last = static_cast<long long>(first) + noVerts;
    for (int t = 0; t < noTris; ++t) {
        const int* corner = tris + 3 * t;
        bool inside = true;
        for (int c = 0; c < 3; ++c) inside = inside && corner[c] >= first && corner[c] < last;
        // t is the triangle's place in the caller's list, so dropped triangles leave gaps instead
        // of renumbering the rest.
        if (inside) info->tris.push_back({surface, {corner[0], corner[1], corner[2]}, t});
    }
    for (int v = 0; v < noVerts; ++v) info->verts.push_back({{verts[3 * v], verts[3 * v + 1], verts[3 * v + 2]}});
}

MeshCollider* C_CreateColTree(const MeshInfo* info) { return info ? new MeshCollider(*info) : nullptr; }
void C_DeleteMeshInfo(MeshInfo* info) { delete info; }
void C_DeleteColTree(MeshCollider* tree) { delete tree; }

Collision* C_CreateCollisionObject() { return new Collision(); }
void C_DeleteCollisionObject(Collision* collision) { delete collision; }

CollisionInfo* C_CreateCollisionInfoObject(const Vector* dest, const Vector* src, const Vector* radii) {
    if (!dest || !src || !radii) return nullptr;
    return new CollisionInfo(*dest, *src, *radii);
}
void C_UpdateCollisionInfoObject(CollisionInfo* info, float dstRadius, float minX, float minY, float minZ,
                                 float maxX, float maxY, float maxZ) {
    // Needed before a sphere or box detection against each new destination; the sphere method
    // reads the radius, the box method the corners.
    if (info) info->setDestination(dstRadius, Box(Vector(minX, minY, minZ), Vector(maxX, maxY, maxZ)));
}
void C_DeleteCollisionInfoObject(CollisionInfo* info) { delete info; }

int C_CollisionDetect(CollisionInfo* info, Collision* collision, const Transform* tform, const MeshCollider* tree,
                      int method) {
    return info && collision && tform ? info->detect(*collision, *tform, tree, method) : 0;
}
int C_CollisionResponse(CollisionInfo* info, Collision* collision, int response) {
    // Overwrites the collision's time, so the next cycle needs a new Collision starting at 1.
    return info && collision ? info->respond(*collision, response) : 0;
}
int C_CollisionFinal(CollisionInfo* info) { return info ? info->finalPosition() : 0; }

int C_Pick(const CollisionInfo* info, const Line* line, float radius, Collision* collision, const Transform* tform,
           const MeshCollider* tree, int method) {
    if (!info || !line || !collision || !tform) return 0;
    // info supplies just the destination's radius and box here, not its segment or y scale.
    // Passing the same Collision for one entity after another keeps the nearest hit.
    if (!hitTest(*line, radius, *tform, tree, method, *collision, *info)) return 0;
    col_normal = collision->normal;
    col_time = collision->time;
    col_surface = collision->surface;
    col_index = collision->index;
    // From the sphere's centre at contact back to the surface: centre (0, 2, 0), normal (0, 1, 0)
    // and radius 2 give (0, 0, 0).
    col_coords = *line * collision->time - collision->normal * radius;
    return 1;
}

// Set by C_CollisionFinal when it returns 1; a return of 0 leaves the earlier value here.
float C_CollisionPosX() { return col_pos.x; }
float C_CollisionPosY() { return col_pos.y; }
float C_CollisionPosZ() { return col_pos.z; }
float C_CollisionX() { return col_coords.x; }
float C_CollisionY() { return col_coords.y; }
float C_CollisionZ() { return col_coords.z; }
float C_CollisionNX() { return col_normal.x; }
float C_CollisionNY() { return col_normal.y; }
float C_CollisionNZ() { return col_normal.z; }
float C_CollisionTime() { return col_time; }
int C_CollisionSurface() { return col_surface; }
int C_CollisionTriangle() { return col_index; }
