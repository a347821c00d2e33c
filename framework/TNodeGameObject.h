#pragma once

#include <cstdint>
#include <memory>

#include "framework/TGameObject.h"

class TEntity;
class Vector3df;

// A game object that owns one engine entity, its node (the ring, and through TMovableGameObject the
// boxers). Without a node the operations act on none: setters do nothing, getters give (0, 0, 0), and a
// debug line says so.
class TNodeGameObject : public TGameObject {
  public:
    TEntity* _node = nullptr;
    std::int32_t _visible = 1;  // as last set with SetVisible

    // Frees the node and its descendants, then removes the object as every game object.
    int Destroy() override;
    // Attaches and shows the entity, whatever _visible says; an entity attached before is dropped, not
    // freed. The object must have its key (be registered) first: "Object Key Not Set" is fatal.
    virtual int SetNodeObject(TEntity* entity);
    virtual TEntity* GetNodeObject();
    // global: 1 world space, 0 the parent's.
    virtual int SetPosition(const Vector3df& position, int global);
    // pitch, yaw, roll in x, y, z.
    virtual int SetRotation(const Vector3df& rotation, int global);
    virtual std::shared_ptr<Vector3df> GetPosition(int global);
    virtual std::shared_ptr<Vector3df> GetRotation(int global);
    // From the world position to a Vector3df or to another node object's world position; anything else
    // is fatal ("Invalid object passed").
    virtual float GetDistanceFrom(platform::Object* other);
    virtual int IsVisible();
    virtual int SetVisible(int visible);

  protected:
    // Whether a node is attached; a debug line naming the operation when not.
    bool HasNode(const char* operation);
};
