/*
 * Moves and turns an entity by speed-scaled steps and derives its velocity from where it stood at
 * the last record. SetNodeObject takes the first position record and OnPostUpdate renews it each
 * frame, so a velocity read between the two covers the movement since then. MoveTowards and
 * MoveAway share StepTowards and write a world position, while Move and Turn act through the
 * entity's own axes.
 */
#include "framework/TMovableGameObject.h"

#include "engine/commands/EntityCommands.h"
#include "framework/TGame.h"
#include "framework/ValueTypes.h"
#include "platform/Log.h"

TMovableGameObject::TMovableGameObject()
    : lastGlobalPosition(_VECTOR3DF(0, 0, 0)),
      lastPosition(_VECTOR3DF(0, 0, 0)),
      lastGlobalRotation(_VECTOR3DF(0, 0, 0)),
      lastRotation(_VECTOR3DF(0, 0, 0)) {}

int TMovableGameObject::OnPostUpdate() {
    if (_node) {
        // Values are copied into the existing vectors, as callers may hold the pointers that the
        // getters return.
        lastGlobalPosition->SetFrom(*GetPosition(1));
        lastPosition->SetFrom(*GetPosition(0));
        lastGlobalRotation->SetFrom(*GetRotation(1));
        lastRotation->SetFrom(*GetRotation(0));
    }
    return TGameObject::OnPostUpdate();
}

int TMovableGameObject::SetNodeObject(TEntity* entity) {
    TNodeGameObject::SetNodeObject(entity);
    // Without these the first velocity would be measured from the old record, such as the origin
    // set by the constructor. The rotation records wait for the next OnPostUpdate.
    lastGlobalPosition->SetFrom(*GetPosition(1));
    lastPosition->SetFrom(*GetPosition(0));
    return 0;
}

std::shared_ptr<Vector3df> TMovableGameObject::GetLastGlobalPosition() { return lastGlobalPosition; }
std::shared_ptr<Vector3df> TMovableGameObject::GetLastPosition() { return lastPosition; }
std::shared_ptr<Vector3df> TMovableGameObject::GetLastGlobalRotation() { return lastGlobalRotation; }
std::shared_ptr<Vector3df> TMovableGameObject::GetLastRotation() { return lastRotation; }

std::shared_ptr<Vector3df> TMovableGameObject::GetDirection() {
    std::shared_ptr<Vector3df> velocity = GetVelocity();
    // A zero velocity would normalise to NaN, which must not reach the scene.
    if (velocity->GetLength() == 0) return _VECTOR3DF(0, 0, 0);
    // Normalises in place the vector that GetVelocity returned, so an override of GetVelocity must
    // not return one it still needs.
    velocity->Normalize();
    return velocity;
}

// With a record of (1, 0, 2) and a position of (4, 0, 6) this gives (3, 0, 4), and GetDirection
// gives (0.6, 0, 0.8). Right after OnPostUpdate it is zero.
std::shared_ptr<Vector3df> TMovableGameObject::GetVelocity() { return GetPosition(1)->Minus(*lastGlobalPosition); }

int TMovableGameObject::SetMoveSpeed(float speed) {
    baseMoveSpeed = speed;
    return 0;
}

int TMovableGameObject::SetTurnSpeed(float speed) {
    baseTurnSpeed = speed;
    return 0;
}

int TMovableGameObject::Move(float x, float y, float z, float multiplier) {
    if (!HasNode("Move")) return 0;
    // A z of 3 with a base speed of 2 and a multiplier of 0.5 gives 3 units before the speed
    // factor.
    MoveEntity(_node, TGame::ApplySpeedFactor(x * baseMoveSpeed * multiplier),
               TGame::ApplySpeedFactor(y * baseMoveSpeed * multiplier),
               TGame::ApplySpeedFactor(z * baseMoveSpeed * multiplier));
    return 0;
}

int TMovableGameObject::Turn(float pitch, float yaw, float roll) {
    if (!HasNode("Turn")) return 0;
    TurnEntity(_node, TGame::ApplySpeedFactor(pitch * baseTurnSpeed), TGame::ApplySpeedFactor(yaw * baseTurnSpeed),
               TGame::ApplySpeedFactor(roll * baseTurnSpeed), 0);
    return 0;
}

int TMovableGameObject::TurnTowards(TNodeGameObject* target) {
    if (!HasNode("TurnTowards")) return 0;
    if (!target || !target->_node) {
        platform::DebugLog("[framework] TurnTowards of \"" + obj_key + "\" without a target entity");
        return 0;
    }
    float roll = DeltaRoll(_node, target->_node);
    TurnEntity(_node, 0, 0, roll * TGame::ApplySpeedFactor(baseTurnSpeed), 0);
    MoveEntity(_node, 0, 0, 1);
    return 0;
}

// Fills `position` with the current world position as well as returning the step, so that the
// callers add to the same reading the step was worked out from. From the origin toward (0, 0, 10),
// a scaled speed of 2 gives (0, 0, 2). When none is returned the callers leave the object where it
// is.
std::shared_ptr<Vector3df> TMovableGameObject::StepTowards(float x, float y, float z,
                                                          std::shared_ptr<Vector3df>& position) {
    if (!HasNode("MoveTowards/MoveAway")) return nullptr;
    position = GetPosition(1);
    std::shared_ptr<Vector3df> toward = _VECTOR3DF(x, y, z)->Minus(*position);
    if (toward->GetLength() == 0) return nullptr;  // no direction from the point itself
    toward->Normalize();
    return toward->Mult(TGame::ApplySpeedFactor(baseMoveSpeed));
}

int TMovableGameObject::MoveTowards(float x, float y, float z) {
    std::shared_ptr<Vector3df> position;
    if (std::shared_ptr<Vector3df> step = StepTowards(x, y, z, position)) {
        position->PlusEqVect(*step);
        SetPosition(*position, 1);
    }
    return 0;
}

int TMovableGameObject::MoveAway(float x, float y, float z) {
    std::shared_ptr<Vector3df> position;
    if (std::shared_ptr<Vector3df> step = StepTowards(x, y, z, position)) {
        // The same step negated, so both directions run at the same speed.
        position->PlusEqVect(step->Invert());
        SetPosition(*position, 1);
    }
    return 0;
}
