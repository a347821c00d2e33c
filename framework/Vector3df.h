#pragma once

#include <memory>
#include <string>

#include "platform/Object.h"

// Three floats: positions, rotations and directions of game objects. Shared by reference: the
// in-place operations change the vector for every holder and return it; Mult, Plus and Minus make a
// new vector.
class Vector3df : public platform::Object {
  public:
    float _x = 0;
    float _y = 0;
    float _z = 0;

    // x, y and z as "%#.9g" joined by "|".
    virtual std::string ToString();
    static std::shared_ptr<Vector3df> Create(float x, float y, float z);
    virtual Vector3df& Set(float x, float y, float z);
    // Copies the components of `v`; gives 0, not the vector.
    virtual int SetFrom(const Vector3df& v);
    virtual float GetX() { return _x; }
    virtual float GetY() { return _y; }
    virtual float GetZ() { return _z; }
    // The length, summed and rooted in double and then rounded to a float.
    virtual float GetLength();
    virtual float GetDistanceFrom(const Vector3df& v);
    // Divides by the length; a zero vector becomes NaN (no guard, as callers expect the IEEE result).
    virtual Vector3df& Normalize();
    virtual Vector3df& MultEq(float f);
    // Adds the same number to each component.
    virtual Vector3df& PlusEq(float f);
    virtual Vector3df& PlusEqVect(const Vector3df& v);
    virtual Vector3df& Invert();
    virtual std::shared_ptr<Vector3df> Mult(float f);
    virtual std::shared_ptr<Vector3df> Plus(const Vector3df& v);
    virtual std::shared_ptr<Vector3df> Minus(const Vector3df& v);
};
