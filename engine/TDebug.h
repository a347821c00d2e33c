#pragma once

#include <functional>

class TCamera;
class TEntity;
class TMesh;
class TSurface;

// An on-screen inspection aid: the world's entity counts, or one entity and its descendants walked with
// the keypad, marked on screen, with overlay meshes for its bounding sphere and selected surface and one
// page of details. Call it where 2D drawing over the picture is possible, in every frame it is to show.
class TDebug {
  public:
    // Virtual keys it reads.
    static constexpr int keyNextEntity = 107;    // keypad +
    static constexpr int keyPrevEntity = 109;    // keypad -
    static constexpr int keyNextSurface = 106;   // keypad *
    static constexpr int keyPrevSurface = 111;   // keypad /
    static constexpr int keyToggleOverlay = 96;  // keypad 0
    static constexpr int keyFirstPage = 97;      // keypad 1 .. keypad 5: pages 1 to 5

    static int cno;        // selected descendant, 0 the inspected entity itself
    static int surf_no;    // selected surface from 1, 0 for none
    static int info;       // page shown, 1 to 5
    static int show_ents;  // 1 shows the overlay meshes
    static TMesh* bounding_sphere;
    static TMesh* debug_mesh;
    static TSurface* debug_surf;

    // Where key hits come from: a count of hits of a virtual key since the last question. The platform's
    // polled input unless a program sets another, such as a toolkit that drains the platform's counts
    // itself every frame; none puts the platform's back.
    static void SetKeySource(std::function<int(int)> source);

    // Draws the counts of entities, cameras, lights, pivots, meshes, sprites and bones.
    static int DebugWorld();
    // Reads the keys, moves the selection, updates the overlays and markers and draws the header and
    // the page. Returns the selection, or none for no entity. The camera may be none.
    static TEntity* DebugEntity(TEntity* ent, TCamera* camera);

    static int UpdateBoundingSphere(TEntity* ent);
    static int UpdateSurface(TEntity* ent, TSurface* surface);
    static int UpdateMarker(TEntity* ent, TCamera* camera);
    static int EntityInfo1(TEntity* ent);
    static int EntityInfo2(TEntity* ent, TSurface* surface);
    static int EntityInfo3(TEntity* ent, TSurface* surface);
    static int EntityInfo4(TEntity* ent, TCamera* camera);

    // The start values; the overlay meshes are forgotten (ClearWorld frees them with the world).
    static void Reset();
    // Forgets an overlay mesh that is being freed; the next call makes a new one.
    static void Forget(const TEntity* ent);
};
