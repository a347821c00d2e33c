#pragma once

namespace platform {

// Root of the classes whose objects the type registry can name, create and read fields of: the
// virtual destructor gives every object a dynamic type the registry can look up.
class Object {
  public:
    virtual ~Object() = default;
};

}  // namespace platform
