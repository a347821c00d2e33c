#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/TMovableGameObject.h"

class SColor;
class TCamera;
class TEntity;
class TPivot;
namespace platform {
class Channel;
}

// One fighter: a movable object whose node is an invisible pivot carrying the boxer's camera, four poses
// of each arm, the body and the hit body (switched by hiding one and showing another), the hit spheres
// that punches are tested with, its colours with cel shading and outlines, and two cued sound channels.
// Entity names are a fixed prefix followed by the boxer's key.
class TBoxer : public TMovableGameObject {
  public:
    // The pivot's children by number (GetChild), as Init leaves them.
    static constexpr int childCamera = 1;
    static constexpr int childLeftArm = 2;  // resting; then punch, hit and block
    static constexpr int childLeftArmPunch = 3;
    static constexpr int childLeftArmHit = 4;
    static constexpr int childLeftArmBlock = 5;
    static constexpr int childRightArm = 6;  // resting; then punch, hit and block
    static constexpr int childRightArmPunch = 7;
    static constexpr int childRightArmHit = 8;
    static constexpr int childRightArmBlock = 9;
    static constexpr int childBody = 10;
    static constexpr int childBodyHit = 11;
    static constexpr int childBodyHitSphere = 12;
    // The meshes: children 2 to 11.
    static constexpr int firstMeshChild = childLeftArm;
    static constexpr int lastMeshChild = childBodyHit;

    // Per frame at speed factor 1: degrees of turn, units of move.
    static constexpr float turnSpeed = 2.0f;
    static constexpr float moveSpeed = 0.25f;
    // The arm meshes' collision type is the pivot's plus this.
    static constexpr std::int32_t armTypeOffset = 20;
    static constexpr float pivotRadius = 3.0f;
    static constexpr float hitSphereRadius = 0.75f;
    // The body's hit sphere; the arms' spheres are named after their meshes.
    static constexpr const char* bodySphereName = "body_hit_sphere";
    static constexpr float outlineWidth = 0.05f;
    static constexpr int pickSphere = 1;

    // The keys of the punch and reaction animators, all in animator sequence 2.
    static constexpr const char* punchLeftKey = "punch_left";
    static constexpr const char* punchRightKey = "punch_right";
    static constexpr const char* crunchLeftKey = "crunch_left";
    static constexpr const char* crunchRightKey = "crunch_right";
    static constexpr const char* crunchFaceKey = "crunch_face";
    static constexpr const char* reelKey = "reel";
    static constexpr int animatorSequence = 2;

    std::shared_ptr<platform::Channel> hit_channel;    // cued with "hit" by Init
    std::shared_ptr<platform::Channel> block_channel;  // cued with "block" by Init
    std::int32_t entity_type = 0;                      // the pivot's collision type
    TCamera* boxer_cam = nullptr;                      // child 1
    TCamera* boxer_cam2 = nullptr;                     // stays empty
    std::shared_ptr<SColor> color;                     // of every mesh
    std::shared_ptr<SColor> secondary_color;           // of the outlines
    std::int32_t turning_right = 0;                    // set by TurnRight, cleared by OnPostUpdate
    std::int32_t turning_left = 0;                     // set by TurnLeft, cleared by OnPostUpdate
    std::int32_t is_punching = 0;
    std::int32_t punch_landed = 0;
    std::int32_t can_move = 0;  // 0: moves and punches do nothing
    // Each arm mesh, and the pivot, to its hit sphere.
    std::map<TEntity*, TEntity*> hit_spheres;
    std::int32_t cel_lines_are_hidden = 0;
    std::int32_t punch_speed = 25;  // milliseconds per step of a punch

    // A new boxer of the collision type, with its turn and move speeds.
    static std::shared_ptr<TBoxer> Create(std::int32_t entityType);
    // One hit sphere: a pivot with no parent.
    virtual TPivot* CreateHitSphere();
    // Collision types, radius and pick mode of the pivot and the arms, and the nine hit spheres.
    virtual int InitializeCollisions();
    // Keeps both colours and paints the pivot and every mesh child (colour, shading, outline).
    virtual int SetColor(std::shared_ptr<SColor> colour, std::shared_ptr<SColor> secondary);
    // Takes the shading off, or puts it on, children 2 to 11.
    virtual int HideCelShade();
    virtual int ShowCelShade();
    // Hides or shows every outline below the entity (none: the pivot), also those of hidden meshes.
    virtual int HideCelLines(TEntity* entity = nullptr);
    virtual int ShowCelLines(TEntity* entity = nullptr);
    virtual std::shared_ptr<SColor> GetColor();
    // Colours one mesh, shades it and outlines it in the secondary colour.
    virtual int ApplyColorAndShading(TEntity* entity, std::shared_ptr<SColor> colour,
                                     std::shared_ptr<SColor> secondary);
    // Builds the boxer: white with black outlines for no colours. The boxer must be registered under its
    // key first: "Object Key Not Set" is fatal. A model that is missing or holds no mesh is a cube.
    virtual int Init(std::shared_ptr<SColor> colour, std::shared_ptr<SColor> secondary);
    // One step each, while can_move is set; positive yaw turns left.
    virtual int TurnRight();
    virtual int TurnLeft();
    virtual int MoveForward();
    virtual int MoveBackward();
    virtual int MoveLeft();
    virtual int MoveRight();
    // A punch with the arm on the opponent's side: the right arm for an opponent straight ahead or to the
    // right, the left for one to the left. Like the two below, nothing while punching or unable to move;
    // then punch_landed starts afresh. Nothing either without an opponent placed in the world.
    virtual int Punch(TBoxer* other);
    virtual int PunchLeft();
    virtual int PunchRight();
    // The block or hit sound on the boxer's own channel; nothing when the game holds no such sound.
    virtual int PlayBlock();
    virtual int PlayHit();
    // Hit on the body by the attacker's arm sphere of that name: the idle arms and the body show their hit
    // poses, the boxer reels toward its own right for a right arm's sphere ("r..."), else toward its
    // left, and the hit sounds. An arm that is punching keeps its punch.
    virtual int WasHit(const std::string& sphereName);

    // The base's record, then the turning flags cleared.
    int OnPostUpdate() override;
    // Lets go of the spheres and channels (a sound under way plays on), frees the camera, then the pivot
    // with everything on it.
    int Destroy() override;

  private:
    // Adds the punch under the key, unless already punching or unable to move.
    int StartPunch(const char* key, const std::vector<std::int32_t>& sequence);
    // Hides or shows each outline below the entity, at any depth.
    void SetOutlinesHidden(TEntity* entity, bool hidden);
};
