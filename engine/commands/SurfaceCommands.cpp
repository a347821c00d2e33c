/*
 * Puts a checked, free-function face on TSurface: Admit tests the surface under the command's own
 * name, and an accepted one gets the matching member call with the arguments unchanged. A refused
 * surface gives 0 or 0.0f without being dereferenced. Vertices come first, since triangles and the
 * vertex readers and writers refer to them by number.
 */
#include "engine/commands/SurfaceCommands.h"

#include "engine/commands/CommandDoor.h"

#include "engine/TSurface.h"

// Keep the returned number for AddTriangle and the Vertex commands. Numbering starts at 0, so the
// first vertex of an empty surface gives the same 0 as a refused surface.
int AddVertex(TSurface* surface, float x, float y, float z, float u, float v, float w) {
    return Admit(surface, __func__) ? surface->AddVertex(x, y, z, u, v, w) : 0;
}
// Unlike AddVertex, the result is a count: the first triangle gives 1, so its number for
// TriangleVertex is the result minus 1.
int AddTriangle(TSurface* surface, int a, int b, int c) {
    return Admit(surface, __func__) ? surface->AddTriangle(a, b, c) : 0;
}
int ClearSurface(TSurface* surface, int clearVerts, int clearTris) {
    return Admit(surface, __func__) ? surface->ClearSurface(clearVerts, clearTris) : 0;
}
int CountVertices(TSurface* surface) { return Admit(surface, __func__) ? surface->CountVertices() : 0; }
int CountTriangles(TSurface* surface) { return Admit(surface, __func__) ? surface->CountTriangles() : 0; }
int VertexCoords(TSurface* surface, int vertex, float x, float y, float z) {
    return Admit(surface, __func__) ? surface->VertexCoords(vertex, x, y, z) : 0;
}
// The scales differ: half-transparent white is 255, 255, 255, 0.5.
int VertexColor(TSurface* surface, int vertex, float r, float g, float b, float a) {
    return Admit(surface, __func__) ? surface->VertexColor(vertex, r, g, b, a) : 0;
}
int VertexNormal(TSurface* surface, int vertex, float nx, float ny, float nz) {
    return Admit(surface, __func__) ? surface->VertexNormal(vertex, nx, ny, nz) : 0;
}
int VertexTexCoords(TSurface* surface, int vertex, float u, float v, float w, int set) {
    return Admit(surface, __func__) ? surface->VertexTexCoords(vertex, u, v, w, set) : 0;
}
float VertexX(TSurface* surface, int vertex) {
    return Admit(surface, __func__) ? surface->VertexX(vertex) : 0.0f;
}
float VertexY(TSurface* surface, int vertex) {
    return Admit(surface, __func__) ? surface->VertexY(vertex) : 0.0f;
}
float VertexZ(TSurface* surface, int vertex) {
    return Admit(surface, __func__) ? surface->VertexZ(vertex) : 0.0f;
}
// A refused surface reads as black through the three colour readers, and as fully transparent
// through VertexAlpha.
float VertexRed(TSurface* surface, int vertex) {
    return Admit(surface, __func__) ? surface->VertexRed(vertex) : 0.0f;
}
float VertexGreen(TSurface* surface, int vertex) {
    return Admit(surface, __func__) ? surface->VertexGreen(vertex) : 0.0f;
}
float VertexBlue(TSurface* surface, int vertex) {
    return Admit(surface, __func__) ? surface->VertexBlue(vertex) : 0.0f;
}
float VertexAlpha(TSurface* surface, int vertex) {
    return Admit(surface, __func__) ? surface->VertexAlpha(vertex) : 0.0f;
}
float VertexNX(TSurface* surface, int vertex) {
    return Admit(surface, __func__) ? surface->VertexNX(vertex) : 0.0f;
}
float VertexNY(TSurface* surface, int vertex) {
    return Admit(surface, __func__) ? surface->VertexNY(vertex) : 0.0f;
}
float VertexNZ(TSurface* surface, int vertex) {
    return Admit(surface, __func__) ? surface->VertexNZ(vertex) : 0.0f;
}
float VertexU(TSurface* surface, int vertex, int set) {
    return Admit(surface, __func__) ? surface->VertexU(vertex, set) : 0.0f;
}
float VertexV(TSurface* surface, int vertex, int set) {
    return Admit(surface, __func__) ? surface->VertexV(vertex, set) : 0.0f;
}
float VertexW(TSurface* surface, int vertex, int set) {
    return Admit(surface, __func__) ? surface->VertexW(vertex, set) : 0.0f;
}
// 0 is also a valid vertex number, so the result alone does not tell a refused surface from a
// corner on vertex 0.
int TriangleVertex(TSurface* surface, int triangle, int corner) {
    return Admit(surface, __func__) ? surface->TriangleVertex(triangle, corner) : 0;
}
// Only the surface passes through Admit; the brush goes on as given. Its material is copied, so
// later changes to the brush need another call.
int PaintSurface(TSurface* surface, const std::shared_ptr<TBrush>& brush) {
    return Admit(surface, __func__) ? surface->PaintSurface(brush) : 0;
}
