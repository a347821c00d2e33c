#pragma once

#include <list>
#include <utility>
#include <vector>

class TCamera;
class TMesh;

// The engine-wide state and the world as a whole: opening 3D graphics, anti-aliasing, wireframe, the
// ambient light and clearing the world. All of it is static; the class is never instantiated.
class TGlobal {
  public:
    static int width;  // graphics size in pixels, set by Graphics3D
    static int height;
    static int mode;                                        // display mode passed to Graphics3D
    static int depth;                                       // colour depth after the mode rule; 0 = a window
    static int rate;                                        // refresh rate passed to Graphics3D
    static float ambient_red, ambient_green, ambient_blue;  // world ambient light, 0..1 per channel
    static int vbo_enabled;                                 // 1 when surfaces use vertex buffer objects
    static int aa;                                          // 1 while anti-aliasing is on
    static int ACSIZE;                                      // accumulation passes per anti-aliased frame
    static int jitter;      // the current accumulation pass; 0 outside the anti-aliased render
    static float j[16][2];  // pixel offsets of the current jitter table: x, y per pass
    static int wireframe;   // 1 while front faces are drawn as outlines
    static std::vector<TMesh*> render_list;  // the meshes of the current camera pass, kept across frames
    static std::vector<std::pair<TMesh*, int>> render_keys;  // SortRenderList's work space
    static std::vector<TMesh*> render_sprites;  // the sprites of render_list, gathered by the cull pass
    // The meshes of entity_list in its order, as of entity_list_changes == pass_meshes_of: every camera
    // pass walks them, and PassMeshes makes them again only after the list changed.
    static std::vector<TMesh*> pass_meshes;
    static unsigned long long pass_meshes_of;
    static constexpr unsigned long long passMeshesNone = ~0ull;  // pass_meshes not made yet

    // Opens the display (mode 0 or 1: full screen, depth 0 meaning 16; any other mode: a window) and
    // sets up the 3D OpenGL state.
    static int Graphics3D(int width, int height, int depth, int mode, int rate);
    // The colour depth that Graphics3D opens for a requested depth and mode.
    static int DepthForMode(int requestedDepth, int displayMode);
    // After the display is open: extensions, the capability query, the saved 2D state, the 3D state.
    static int GraphicsInit();
    // The OpenGL capabilities and client arrays that the renderer expects.
    static int EnableStates();
    // Accumulation-buffer anti-aliasing with 2, 3, 4, 5, 6, 8, 9, 12 or 16 samples (1 means 2); 0 or any
    // other count switches it off.
    static int AntiAlias(int samples);
    // Front faces drawn as outlines when `on` is not 0.
    static int Wireframe(int on);
    // The world ambient light from channels 0..255 (not clamped).
    static int AmbientLight(float red, float green, float blue);
    // Frees every entity and/or every cached texture. `brushes` has no effect: brushes live as long as
    // something holds them.
    static int ClearWorld(int entities, int brushes, int textures);
    // Registers a collision rule: movers of the source type against the destination type by the method
    // and response (TCollisionPair's names). A rule for the same two types takes the new method and
    // response in its place.
    static int Collisions(int srcType, int desType, int method, int response);
    // Empties the rule list; the per-type entity lists stay.
    static int ClearCollisions();

    // The world update of one frame: the collision pass, then each entity's animation step scaled by
    // `step` (the caller's speed factor).
    static int UpdateWorld(float step);
    // Draws the world through every camera that is not hidden, in camera order (anti-aliased when on).
    static int RenderWorld();
    // RenderWorld averaged over the jitter passes in the accumulation buffer.
    static int RenderWorldAA();
    // One pass through one camera: its set-up, the lights, culling, the render list and the draws.
    static int RenderCamera(TCamera* cam);
    // pass_meshes, made again first if entity_list changed since they were taken.
    static const std::vector<TMesh*>& PassMeshes();
    // The mesh's fade_alpha from its distance to the camera.
    static int AutoFade(TCamera* cam, TMesh* mesh);
    // Inserts a mesh at its draw position: positive orders first (background), then opaque order 0,
    // then transparent order 0 farthest first, then negative orders (overlay).
    static int RenderListAdd(TMesh* mesh, std::list<TMesh*>& list);
    // Puts meshes listed in entity order into the order RenderListAdd would give them one by one, in one
    // sort: positive orders highest first (a later mesh before its equals), opaque order 0 latest first,
    // transparent order 0 farthest first, then negative orders highest first (a later one after its equals).
    static void SortRenderList(std::vector<TMesh*>& list);
    // Builds the camera-facing matrices of the sprites in the list (other meshes are passed over).
    static int UpdateSprites(TCamera* cam, std::vector<TMesh*>& list);

    // Saves the 2D drawing layer's state on OpenGL's stacks: all attributes, all client attributes and the
    // matrix stacks (the colour matrix only where the context has it).
    static void Save2DState();
    // Brings back the 2D layer's state that Save2DState saved.
    static void Restore2DState();
    // The engine's 3D state: EnableStates, then the lighting model, depth, hint and alpha-test settings,
    // 2D texturing off, the wireframe setting.
    static void Apply3DState();
};
