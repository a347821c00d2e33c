#pragma once

#include <memory>

class TBrush;
class TSurface;

// Callers outside the engine are marked [F] (the framework), [G] (the game) or [FG] (both).
//
// Surfaces: vertices and triangles in the engine's form (left-handed, colours 0..255).
// Numbers count from 0; a null surface does nothing, reads 0 and writes a debug line.
int AddVertex(TSurface* surface, float x, float y, float z, float u, float v,
              float w);                                              // new vertex's number
int AddTriangle(TSurface* surface, int a, int b, int c);             // new triangle count; a, b, c clockwise
int ClearSurface(TSurface* surface, int clearVerts, int clearTris);  // empties vertices and/or triangles
int CountVertices(TSurface* surface);                                // number of vertices [G]
int CountTriangles(TSurface* surface);                               // number of triangles
int VertexCoords(TSurface* surface, int vertex, float x, float y, float z);  // moves a vertex [G]
int VertexColor(TSurface* surface, int vertex, float r, float g, float b,
                float a);                                                       // colour 0..255, alpha 0..1
int VertexNormal(TSurface* surface, int vertex, float nx, float ny, float nz);  // sets a normal
int VertexTexCoords(TSurface* surface, int vertex, float u, float v, float w, int set);  // UV of set 0 or 1
float VertexX(TSurface* surface, int vertex);                                            // position x [G]
float VertexY(TSurface* surface, int vertex);                                            // position y [G]
float VertexZ(TSurface* surface, int vertex);                                            // position z [G]
float VertexRed(TSurface* surface, int vertex);                                          // red 0..255
float VertexGreen(TSurface* surface, int vertex);                                        // green 0..255
float VertexBlue(TSurface* surface, int vertex);                                         // blue 0..255
float VertexAlpha(TSurface* surface, int vertex);                                        // alpha 0..1
float VertexNX(TSurface* surface, int vertex);                                           // normal x
float VertexNY(TSurface* surface, int vertex);                                           // normal y
float VertexNZ(TSurface* surface, int vertex);                                           // normal z
float VertexU(TSurface* surface, int vertex, int set);                                   // u of set 0 or 1
float VertexV(TSurface* surface, int vertex, int set);                                   // v of set 0 or 1
float VertexW(TSurface* surface, int vertex, int set);                                   // always 0
int TriangleVertex(TSurface* surface, int triangle, int corner);            // vertex at corner 0..2
int PaintSurface(TSurface* surface, const std::shared_ptr<TBrush>& brush);  // copies a brush's material in
