#pragma once

#include <list>

class TCamera;
class TEntity;
class TSurface;

// Picks the first pickable entity along a segment: under a screen point of a camera, along an entity's
// own z axis, or between two points, swept as a line or a sphere. The results of the last pick are kept
// for the Picked* queries.
class TPick {
  public:
    // Pick modes (`TEntity::pick_mode`).
    static constexpr int modeNone = 0;
    static constexpr int modeSphere = 1;
    static constexpr int modePolygon = 2;
    static constexpr int modeBox = 3;

    // Every entity whose pick mode is not 0, once each, in the order it became pickable.
    static std::list<TEntity*> ent_list;
    // The last hit: contact point and normal (world), time along the segment, entity, mesh surface and
    // triangle. A miss changes only the entity (none) and the time (1).
    static float picked_x, picked_y, picked_z;
    static float picked_nx, picked_ny, picked_nz;
    static float picked_time;
    static TEntity* picked_ent;
    static TSurface* picked_surface;
    static int picked_triangle;

    // From a to b with a sphere of `radius` (0: a line); the nearest hit wins, at equal times the later
    // entity of ent_list.
    static TEntity* Pick(float ax, float ay, float az, float bx, float by, float bz, float radius);
    // Along the ray through pixel (x, y), y from the top, from the camera's near plane to its far plane
    // as it last rendered; a camera that never rendered picks nothing.
    static TEntity* CameraPick(TCamera* camera, float x, float y);
    // From the entity's origin to its local point (0, 0, range).
    static TEntity* EntityPick(TEntity* ent, float range);
    static TEntity* LinePick(float x, float y, float z, float dx, float dy, float dz, float radius);
    // 1 when nothing pickable lies between the two world positions or the first thing hit is the target;
    // the last pick's results are left as they were.
    static int EntityVisible(TEntity* source, TEntity* target);

    static float PickedX() { return picked_x; }
    static float PickedY() { return picked_y; }
    static float PickedZ() { return picked_z; }
    static float PickedNX() { return picked_nx; }
    static float PickedNY() { return picked_ny; }
    static float PickedNZ() { return picked_nz; }
    static float PickedTime() { return picked_time; }
    static TEntity* PickedEntity() { return picked_ent; }
    static TSurface* PickedSurface() { return picked_surface; }
    static int PickedTriangle() { return picked_triangle; }

    // Forgets a freed entity: it leaves the pickable list and no result names it.
    static void Forget(const TEntity* ent);
    // Back to the start values: no pickable entity, no results.
    static void Reset();
};
