/*
 * Forwards position, rotation and visibility requests to the engine entity held in _node. Each of
 * these operations asks HasNode first, so a missing entity leads to a debug line and a neutral
 * result instead of an engine call on null. SetNodeObject supplies the entity, and Destroy frees
 * it before the base class does its own removal. Distances are taken between world positions read
 * back from the engine.
 */
#include "framework/TNodeGameObject.h"

#include "engine/commands/EntityCommands.h"
#include "framework/ValueTypes.h"
#include "platform/Log.h"

bool TNodeGameObject::HasNode(const char* operation) {
    if (_node) return true;
    platform::DebugLog(std::string("[framework] ") + operation + " of \"" + obj_key + "\" without an entity");
    return false;
}

int TNodeGameObject::Destroy() {
    // Clearing the pointer after the free makes a second Destroy skip FreeEntity and sends later
    // calls down the no-node path instead of to a freed entity.
    if (_node) {
        FreeEntity(_node);
        _node = nullptr;
    }
    return TGameObject::Destroy();
}

int TNodeGameObject::SetNodeObject(TEntity* entity) {
    if (obj_key.empty()) platform::Fatal("Object Key Not Set");
    // A null entity is stored too and so detaches the object; HasNode then logs it and ShowEntity
    // is skipped.
    _node = entity;
    if (HasNode("SetNodeObject")) ShowEntity(_node);
    return 0;
}

TEntity* TNodeGameObject::GetNodeObject() { return _node; }

int TNodeGameObject::SetPosition(const Vector3df& position, int global) {
    if (HasNode("SetPosition")) PositionEntity(_node, position._x, position._y, position._z, global);
    return 0;
}

int TNodeGameObject::SetRotation(const Vector3df& rotation, int global) {
    if (HasNode("SetRotation")) RotateEntity(_node, rotation._x, rotation._y, rotation._z, global);
    return 0;
}

std::shared_ptr<Vector3df> TNodeGameObject::GetPosition(int global) {
    if (!HasNode("GetPosition")) return _VECTOR3DF(0, 0, 0);
    return _VECTOR3DF(EntityX(_node, global), EntityY(_node, global), EntityZ(_node, global));
}

std::shared_ptr<Vector3df> TNodeGameObject::GetRotation(int global) {
    if (!HasNode("GetRotation")) return _VECTOR3DF(0, 0, 0);
    return _VECTOR3DF(EntityPitch(_node, global), EntityYaw(_node, global), EntityRoll(_node, global));
}

// A Vector3df is taken as world coordinates as it stands. A null pointer fails both casts and so
// counts as an invalid object. When this object has no node, the distance is measured from (0, 0,
// 0).
float TNodeGameObject::GetDistanceFrom(platform::Object* other) {
    std::shared_ptr<Vector3df> point;
    if (auto* v = dynamic_cast<Vector3df*>(other)) {
        point = _VECTOR3DF(v->_x, v->_y, v->_z);
    } else if (auto* node = dynamic_cast<TNodeGameObject*>(other)) {
        point = node->GetPosition(1);
    } else {
        platform::Fatal("Invalid object passed");
    }
    return GetPosition(1)->GetDistanceFrom(*point);
}

int TNodeGameObject::IsVisible() { return _visible; }

int TNodeGameObject::SetVisible(int visible) {
    // Stored as 0 or 1 before the node check, so IsVisible reports the last request even when
    // there was no entity to show or hide.
    _visible = visible != 0 ? 1 : 0;
    if (!HasNode("SetVisible")) return 0;
    if (_visible) {
        ShowEntity(_node);
    } else {
        HideEntity(_node);
    }
    return 0;
}
