#pragma once

class TEntity;
class TSurface;

// One contact of the last collision pass, kept by the moving entity.
struct TCollisionImpact {
    float x = 0, y = 0, z = 0;     // world point of contact
    float nx = 0, ny = 0, nz = 0;  // world normal of the surface hit
    float time = 0;
    TEntity* ent = nullptr;    // the entity hit
    TSurface* surf = nullptr;  // the surface hit when that entity is a mesh
    int tri = 0;               // the triangle hit
};
