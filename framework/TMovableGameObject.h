#pragma once

#include <memory>

#include "framework/TNodeGameObject.h"

// A node object that moves and turns by amounts per frame at 60 fps, scaled by its base speeds and the
// frame's speed factor, and records where its entity stood at the end of every frame.
class TMovableGameObject : public TNodeGameObject {
  public:
    float baseMoveSpeed = 1.0f;
    float baseTurnSpeed = 1.0f;
    // Made once and overwritten in place: a caller that keeps one sees every later record.
    std::shared_ptr<Vector3df> lastGlobalPosition;
    std::shared_ptr<Vector3df> lastPosition;
    std::shared_ptr<Vector3df> lastGlobalRotation;  // pitch, yaw, roll
    std::shared_ptr<Vector3df> lastRotation;

    TMovableGameObject();

    // The end-of-frame record (after the world update), then the animator removals.
    int OnPostUpdate() override;
    // Also takes the position records.
    int SetNodeObject(TEntity* entity) override;
    virtual std::shared_ptr<Vector3df> GetLastGlobalPosition();
    virtual std::shared_ptr<Vector3df> GetLastPosition();
    virtual std::shared_ptr<Vector3df> GetLastGlobalRotation();
    virtual std::shared_ptr<Vector3df> GetLastRotation();
    // The velocity as a unit vector; (0, 0, 0) when it has not moved since the last record.
    virtual std::shared_ptr<Vector3df> GetDirection();
    // The world displacement since the last record.
    virtual std::shared_ptr<Vector3df> GetVelocity();
    virtual int SetMoveSpeed(float speed);
    virtual int SetTurnSpeed(float speed);
    // Along its own axes.
    virtual int Move(float x, float y, float z, float multiplier);
    // Added to its own angles.
    virtual int Turn(float pitch, float yaw, float roll);
    // Rolls by DeltaRoll toward the target, then one unit along its own z.
    virtual int TurnTowards(TNodeGameObject* target);
    // One full step toward a world point (no clamp: a nearer point is passed); nothing at the point itself.
    virtual int MoveTowards(float x, float y, float z);
    // One full step straight away from a world point; nothing at the point itself.
    virtual int MoveAway(float x, float y, float z);

  private:
    // The step toward the point, or none when the object stands on it.
    std::shared_ptr<Vector3df> StepTowards(float x, float y, float z, std::shared_ptr<Vector3df>& position);
};
