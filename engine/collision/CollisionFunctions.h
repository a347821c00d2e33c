#pragma once

// The collision kernel's flat functions: every object is made on the heap and freed by its delete
// function (a null handle is ignored). The engine side drives trees, sweeps and picks through them.

struct Collision;
struct CollisionInfo;
class MeshCollider;
struct MeshInfo;
struct Line;
struct Matrix;
struct Transform;
struct Vector;

// Vectors, lines, matrices and transforms.
Vector* C_CreateVecObject(float x, float y, float z);
void C_UpdateVecObject(Vector* vec, float x, float y, float z);
void C_DeleteVecObject(Vector* vec);
float C_VecX(const Vector* vec);
float C_VecY(const Vector* vec);
float C_VecZ(const Vector* vec);
Line* C_CreateLineObject(float ox, float oy, float oz, float dx, float dy, float dz);
void C_UpdateLineObject(Line* line, float ox, float oy, float oz, float dx, float dy, float dz);
void C_DeleteLineObject(Line* line);
Matrix* C_CreateMatrixObject(const Vector* i, const Vector* j, const Vector* k);  // axes copied
void C_UpdateMatrixObject(Matrix* mat, const Vector* i, const Vector* j, const Vector* k);
void C_DeleteMatrixObject(Matrix* mat);
Transform* C_CreateTFormObject(const Matrix* mat, const Vector* v);  // v is the translation
void C_UpdateTFormObject(Transform* tform, const Matrix* mat, const Vector* v);
void C_DeleteTFormObject(Transform* tform);

// Triangle trees. Corner numbers count from the first vertex of the whole info; a triangle that names a
// vertex outside the surface just added is left out.
MeshInfo* C_NewMeshInfo();
void C_AddSurface(MeshInfo* info, int noTris, int noVerts, const int* tris, const float* verts, int surface);
MeshCollider* C_CreateColTree(const MeshInfo* info);  // the info stays the caller's
void C_DeleteMeshInfo(MeshInfo* info);
void C_DeleteColTree(MeshCollider* tree);

// Sweeps.
Collision* C_CreateCollisionObject();
void C_DeleteCollisionObject(Collision* collision);
CollisionInfo* C_CreateCollisionInfoObject(const Vector* dest, const Vector* src, const Vector* radii);
void C_UpdateCollisionInfoObject(CollisionInfo* info, float dstRadius, float minX, float minY, float minZ,
                                 float maxX, float maxY, float maxZ);
void C_DeleteCollisionInfoObject(CollisionInfo* info);
int C_CollisionDetect(CollisionInfo* info, Collision* collision, const Transform* tform, const MeshCollider* tree,
                      int method);
int C_CollisionResponse(CollisionInfo* info, Collision* collision, int response);
int C_CollisionFinal(CollisionInfo* info);

// Picks: tests one entity along the line with a sphere of `radius` (0: a line) by the pick mode; 1 when it
// gave the nearest hit so far, with the results set and the contact point on the entity's surface.
int C_Pick(const CollisionInfo* info, const Line* line, float radius, Collision* collision, const Transform* tform,
           const MeshCollider* tree, int method);

// Results of the last sweep step or pick.
float C_CollisionPosX();  // final position
float C_CollisionPosY();
float C_CollisionPosZ();
float C_CollisionX();  // contact point
float C_CollisionY();
float C_CollisionZ();
float C_CollisionNX();  // normal
float C_CollisionNY();
float C_CollisionNZ();
float C_CollisionTime();
int C_CollisionSurface();
int C_CollisionTriangle();
