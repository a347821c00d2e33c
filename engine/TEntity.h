#pragma once

// The scene-graph node that every entity class derives from.
//
// Sections: the record (fields in declared order); copying, drawing and freeing (per class); transforms
// and space transforms (TEntity.cpp); hierarchy, list order, visibility, names and freeing
// (TEntityTree.cpp).
//
// Coordinates at the interface are left-handed (z into the screen) and angles are degrees. Inside, the
// entity keeps OpenGL's right-handed form: `pz` is the negated z and `rx` the negated pitch. Every
// operation that changes a local value rebuilds `mat` (parent's `mat` * T * R * S) and the matrices of
// all descendants before it returns, so world positions and matrices can be read directly.

#include <array>
#include <cstdint>
#include <iterator>
#include <list>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_set>
#include <vector>

#include "engine/TCollisionImpact.h"
#include "engine/TMD2Ani.h"
#include "engine/TMatrix.h"

class TBrush;
class TSurface;
class TTexture;

class TEntity {
  public:
    // Every live entity, placed by its order when it was added. The list owns the entities.
    static std::list<TEntity*> entity_list;
    // Counts the changes to entity_list, so that a copy of it can tell that it is out of date.
    static unsigned long long entity_list_changes;
    // Every entity made and not freed yet: the commands check their handles against it.
    static std::unordered_set<const TEntity*> live;
    // The result of the last TFormPoint, TFormVector or TFormNormal.
    static float tformed_x, tformed_y, tformed_z;

    std::list<TEntity*> child_list;  // direct children in the order they were attached
    TEntity* parent = nullptr;       // none for a root
    TMatrix mat;                     // world matrix; all zeros until the creating operation sets it
    float px = 0, py = 0, pz = 0;    // position relative to the parent; pz negated
    float sx = 1, sy = 1, sz = 1;
    float rx = 0, ry = 0, rz = 0;  // rx = -pitch, ry = yaw, rz = roll, relative to the parent

  private:
    // The local transform T * R * S, the local values it was built from and the cosines and sines of its
    // angles: built again only when a value's bits change, and a turn only when its angle's do. Keyed by
    // the values themselves, so whatever code writes px..rz, the next rebuild uses them. Next to the
    // local values, so that a rebuild reads them from the same cache lines.
    bool has_local_ = false;
    std::array<float, 9> local_of_{};  // px, py, pz, sx, sy, sz, rx, ry, rz
    TMatrix::Turn turns_[3];           // pitch (rx), yaw (ry), roll (rz)
    TMatrix local_;

  public:
    // What every camera pass reads of every mesh, beside the world matrix: kept together, so that the pass
    // reads few cache lines.
    int hide = 0;           // only 1 hides
    int order = 0;          // draw order
    float alpha_order = 0;  // squared distance from the current camera, for sorting transparent meshes
    int auto_fade = 0;
    float fade_near = 0, fade_far = 0;
    float fade_alpha = 0;
    int anim = 0;
    int anim_render = 0;
    std::shared_ptr<TBrush> brush;  // the entity's own material; a new default brush for a new entity
    float cull_radius = 0;          // negative when set by hand

    float qw = 0, qx = 0, qy = 0, qz = 0;  // rotation as read from a model; no transform reads it
    std::string name;
    std::string class_name;  // "Pivot", "Mesh", "Camera", "Light", "Sprite", "Bone"
    float radius_x = 1, radius_y = 1;
    float box_x = -1, box_y = -1, box_z = -1;
    float box_w = 2, box_h = 2, box_d = 2;
    int collision_type = 0;  // 0..99; 0 = none
    int no_collisions = 0;
    std::vector<TCollisionImpact> collision;  // the contacts of the last update
    int pick_mode = 0;                        // 0 not pickable, 1 sphere, 2 polygon, 3 box
    int obscurer = 0;
    int anim_mode = 0;
    float anim_time = 0;
    float anim_speed = 0;
    int anim_seq = 0;
    int anim_trans = 0;
    int anim_dir = 1;
    std::vector<int> anim_seqs_first{0};
    std::vector<int> anim_seqs_last{0};
    int no_seqs = 0;
    int anim_update = 0;
    float old_x = 0, old_y = 0, old_z = 0;  // start of the next collision sweep
    std::list<TEntity*>::iterator link{};   // the entity's place in entity_list
    std::uint8_t ismd2 = 0;
    int md2_frame = 0;
    float md2_speed = 0, md2_time = 0;
    int md2_mode = 0, md2_start = 0, md2_end = 0, md2_framenumber = 0;
    float md2_transition = 0;
    std::uint8_t md2_anim = 0;
    std::vector<TMD2Ani> md2_animation;

    TEntity();
    TEntity(const TEntity&) = delete;
    TEntity& operator=(const TEntity&) = delete;
    virtual ~TEntity();

    // A copy of the entity and its whole subtree under `parent` (none: a root), made by the entity's class.
    virtual TEntity* CopyEntity(TEntity* parent) = 0;
    // Draws the entity in the current camera pass.
    virtual int Update() = 0;
    // Takes the entity and its subtree out of every engine list and frees each child through its own
    // FreeEntity. NOTE: an override calls TEntity::FreeEntity first, then does its own clean-up; the
    // object is deleted later, at the next free or ClearWorld, so the override may still use it. A freed
    // entity must not be used by anyone else again.
    virtual int FreeEntity();
    // The entity as a mesh, or none: the camera pass asks of every entity, faster than a cast.
    virtual class TMesh* AsMesh() { return nullptr; }

    // Transforms. A setter's `global` means world space only when it is exactly 1.
    int PositionEntity(float x, float y, float z, int global);
    // Moves along the entity's own axes (its rotation, not its scale).
    int MoveEntity(float x, float y, float z);
    int TranslateEntity(float x, float y, float z, int global);
    int ScaleEntity(float x, float y, float z, int global);
    int RotateEntity(float pitch, float yaw, float roll, int global);
    // Adds the angles to the local rotation, whatever `global` says.
    int TurnEntity(float pitch, float yaw, float roll, int global);
    // Turns the forward (+z) axis at the target's world position, with the given roll.
    int PointEntity(TEntity* target, float roll);

    // Getters. `global` other than 0 reads world values.
    float EntityX(int global) const;
    float EntityY(int global) const;
    float EntityZ(int global) const;
    float EntityPitch(int global) const;
    float EntityYaw(int global) const;
    float EntityRoll(int global) const;
    // `global` 1 reads the product of the local scales up to the root.
    float EntityScaleX(int global) const;
    float EntityScaleY(int global) const;
    float EntityScaleZ(int global) const;

    float EntityDistance(const TEntity* other) const;
    // Straight from both world matrices.
    float EntityDistanceSquared(const TEntity* other) const;
    // The same through the world getters.
    float EntityDistanceSquared0(const TEntity* other) const;
    // The world yaw and pitch that would face the other entity.
    float DeltaYaw(const TEntity* other) const;
    float DeltaPitch(const TEntity* other) const;
    // grid[i][j] of the world matrix (column i, row j); 0 outside 0..3.
    float GetMatElement(int i, int j) const;

    // Post-multiplies T, R and S of the local values onto `mat` (the identity first when the flag is 1).
    int UpdateMat(int loadIdentity);
    // Rebuilds the world matrices of the entity's subtree below it, depth first, from their local values.
    static int UpdateChildren(TEntity* ent);
    // Sets the world matrix from the parent's (the identity for a root) and the local values, then those
    // of every descendant: what each setter ends with, and what a creating operation calls last.
    void RebuildMatrices();

    // Carry a point, a direction or a unit normal from the source's space into the destination's; none
    // means world space. The result goes to tformed_x, tformed_y and tformed_z.
    static int TFormPoint(float x, float y, float z, const TEntity* source, const TEntity* destination);
    static int TFormVector(float x, float y, float z, const TEntity* source, const TEntity* destination);
    static int TFormNormal(float x, float y, float z, const TEntity* source, const TEntity* destination);
    static float TFormedX() { return tformed_x; }
    static float TFormedY() { return tformed_y; }
    static float TFormedZ() { return tformed_z; }

    // Material, through the entity's own brush; colours 0..255, alpha 0..1.
    int EntityColor(float red, float green, float blue);
    int EntityAlpha(float alpha);
    int EntityShininess(float shine);
    // A texture (or none) into slot 0..7, with the frame clamped to its frames.
    int EntityTexture(const std::shared_ptr<TTexture>& texture, int frame, int index);
    // A mesh also passes the blend to every surface's brush.
    virtual int EntityBlend(int blend);
    int EntityFX(int fx);
    // Fades the entity out between the two camera distances.
    int EntityAutoFade(float near, float far);
    // Copies the brush's values and textures, all but the frame, into the entity's brush; none does nothing.
    int PaintEntity(const std::shared_ptr<TBrush>& paint);
    // Fixes the culling radius: stored negated, so that bounds computations keep it.
    int MeshCullRadius(float radius);

    // Key-frame playback of a boned mesh (TEntityAnimation.cpp). Sequence 0 is the whole animation; a
    // sequence number outside 0..no_seqs is ignored.
    // Adds a sequence of frames counted from the start of `sequence`; its number, or 0 when ignored.
    int ExtractAnimSeq(int firstFrame, int lastFrame, int sequence);
    // Starts playback: mode 0 pose once, 1 loop, 2 ping-pong, 3 one-shot, blending in from the current
    // pose over `transition` updates.
    int Animate(int mode, float speed, int sequence, int transition);
    // Stops playback and poses at once at a time of the sequence, wrapped into its frames.
    int SetAnimTime(float time, int sequence);
    int AnimSeq() const { return anim_seq; }
    // The current sequence's last frame minus its first.
    int AnimLength() const;
    // The current frame within the sequence while playing or after SetAnimTime; 0 otherwise.
    float AnimTime() const;
    // 1 during a transition or while a mode above 0 plays.
    int Animating() const { return anim_trans > 0 || anim_mode > 0 ? 1 : 0; }
    // Whether the sequence number names a defined sequence.
    bool ValidSequence(int sequence) const;

    // Collision and pick settings (TEntityCollision.cpp). Each setter returns 0.
    // The ellipsoid's x (and z) and y radii; a y radius of 0 takes the x radius.
    int EntityRadius(float radiusX, float radiusY);
    // The box from (x, y, z) of the given size, in the entity's own space.
    int EntityBox(float x, float y, float z, float width, float height, float depth);
    // Puts the entity into the list of its collision type (0: none; outside 0..99 changes nothing) and
    // starts its next sweep where it stands; `recursive` exactly 1 does the same to the whole subtree.
    int EntityType(int type, int recursive);
    // 0 takes the entity out of the pickable list, another mode puts it in (once).
    int EntityPickMode(int mode, int obscurer);
    // Forgets the impacts and starts the next sweep where the entity stands now.
    int ResetEntity();
    int GetEntityType() const { return collision_type; }
    int CountCollisions() const { return no_collisions; }
    // Fields of impact `index`, counted from 1; 0 or none outside 1..CountCollisions().
    float CollisionX(int index) const;
    float CollisionY(int index) const;
    float CollisionZ(int index) const;
    float CollisionNX(int index) const;
    float CollisionNY(int index) const;
    float CollisionNZ(int index) const;
    float CollisionTime(int index) const;
    TEntity* CollisionEntity(int index) const;
    TSurface* CollisionSurface(int index) const;
    int CollisionTriangle(int index) const;
    // An entity of that type that this one hit in the last pass, else one of that type that hit this one;
    // none otherwise.
    TEntity* EntityCollided(int type) const;
    // Picks passed on to TPick (the entity's own position and axis for EntityPick).
    TEntity* EntityPick(float range);
    TEntity* LinePick(float x, float y, float z, float dx, float dy, float dz, float radius);
    int EntityVisible(TEntity* source, TEntity* target);

    // MD2 morph playback (TMD2Animation.cpp). Modes: 0 hold, 1 loop, 2 ping-pong, 3 one-shot.
    static constexpr int md2Hold = 0;
    static constexpr int md2Loop = 1;
    static constexpr int md2PingPong = 2;
    static constexpr int md2OneShot = 3;
    // Plays frames start..end (-1: the model's frame count) by `speed` frames per world update.
    int AnimateMD2(int mode, float speed, int start, int end, float transition);
    float MD2AnimTime() const { return md2_time; }
    // The model's frame count, whatever range plays.
    int MD2AnimLength() const { return md2_framenumber; }
    std::uint8_t MD2Animating() const { return md2_anim; }
    int MD2AnimSpeed(float speed);
    // Plays range `number` of MD2DefineAnimation; a number that names no range is the fatal error
    // "AnimNr is higher than the defined animations!".
    int MD2SetAnimation(int number, int mode);
    // Appends a range and gives its number, from 0.
    int MD2DefineAnimation(int start, int end);

    // Hierarchy, order, visibility and names.
    // Sets the draw order; the entity keeps its place in entity_list (a camera re-places itself).
    virtual int EntityOrder(int newOrder);
    int ShowEntity();
    int HideEntity();
    // 1 when the entity or one of its ancestors is hidden.
    int Hidden() const;
    int NameEntity(const std::string& newName);
    // Re-parents the entity (none: a root). `global` 1 keeps the world placement; otherwise the world
    // values become the local ones under the new parent. A new parent that is the entity itself or one of
    // its descendants is refused (nothing changes).
    int EntityParent(TEntity* newParent, int global);
    TEntity* GetParent() const { return parent; }
    std::string EntityClass() const { return class_name; }
    std::string EntityName() const { return name; }
    int CountChildren() const;
    // The n-th child, counting from 1; none outside 1..CountChildren().
    TEntity* GetChild(int n) const;
    // The first descendant of that exact name, depth first in child order, each child before its subtree.
    TEntity* FindChild(const std::string& childName) const;
    // count plus the number of the entity's descendants; 0 for none.
    static int CountAllChildren(const TEntity* ent, int count);
    // The descendant numbered `number` in FindChild's order, counting on from `counter`.
    TEntity* GetChildFromAll(int number, int& counter, TEntity* ent = nullptr);
    // A world bounding sphere: the world position and |cull_radius| (TMesh: about its bounds).
    virtual int BoundingSphereNew(float& x, float& y, float& z, float& radius);
    // Attaches the entity at the end of the parent's children with the parent's matrix (none: a root).
    // NOTE: it neither detaches from a previous parent nor multiplies in the entity's own transform.
    int AddParent(TEntity* newParent);
    // Inserts the entity into a list ordered by `order`: positive orders first, highest first and a
    // newcomer before its equals; then 0 in insertion order; then negative, a newcomer after its equals.
    template <class T>
    int EntityListAdd(std::list<T*>& list);

    // Deletes the entities freed so far. Runs by itself at the next free, at ClearWorld and when the
    // program ends. NOTE: the end of the program also deletes every entity still alive, so code that runs
    // in static destructors must not touch entities.
    static void DeleteFreed();
    // Adds the entity to the list of its collision_type (1-99) and, when pick_mode is not 0, to the
    // pickable list; the collision and pick settings call it after changing those fields.
    void JoinSettingLists();
    // Frees under way (a free walks its subtree); deleting waits until it is back at 0.
    static int free_depth;

  protected:
    // What every creating operation does with its new entity: attaches it to the parent (none: a root),
    // adds it to entity_list and builds its world matrix.
    void Place(TEntity* newParent);
    // The steps every class's CopyEntity shares, on a new `copy` of this entity's class: the children
    // copied under it, attached to `parent` and listed, the collision and pick lists joined, this entity's
    // transform, names, order and collision and pick settings copied (visible), and the world matrices of
    // the copy's subtree set. The class then copies its own fields.
    void CopyInto(TEntity* copy, TEntity* newParent) const;

  private:
    // The local transform, built again first if a local value changed since it was last built.
    const TMatrix& LocalMatrix();
    // Adds a stored-space step to the position.
    int Shift(float dx, float dy, float dz);
    // True when `ent` is this entity or one of its descendants.
    bool HasInSubtree(const TEntity* ent) const;
    void LeaveLists();
    // The impact of `index` (from 1), or none.
    const TCollisionImpact* Impact(int index) const;
    // Drops every impact of another entity that names this one, so that none outlives it.
    void ForgetImpactsOnMe() const;

    static std::vector<TEntity*> freed;
};

template <class T>
int TEntity::EntityListAdd(std::list<T*>& list) {
    static_assert(std::is_base_of_v<TEntity, T>);
    auto self = static_cast<T*>(this);
    auto place = list.begin();
    if (order > 0) {
        while (place != list.end() && (*place)->order > order) ++place;
    } else {
        place = list.end();
        while (place != list.begin() && (*std::prev(place))->order < order) --place;
    }
    auto added = list.insert(place, self);
    if constexpr (std::is_same_v<T, TEntity>) {
        link = added;
        ++entity_list_changes;
    }
    return 0;
}
