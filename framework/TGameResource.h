#pragma once

#include <any>
#include <memory>
#include <string>

#include "framework/TGameBase.h"

// A named resource of a game object: one loaded platform object (sound, font) or a colour. The kinds
// derive from it.
class TGameResource : public TGameBase {
  public:
    // The wrapped object as T; none when it holds none or one of another kind.
    template <class T>
    std::shared_ptr<T> ResourceAs() const {
        const auto* held = std::any_cast<std::shared_ptr<T>>(&res);
        return held ? *held : nullptr;
    }

    // The kind: "Unknown" here; each kind's constructor replaces it.
    std::string res_type = "Unknown";
    // The wrapped object (a shared_ptr of its kind's type); empty until a load succeeds.
    std::any res;

    // Lets go of the wrapped object.
    virtual int Free();
    // Called after the graphics mode changed; nothing to renew here.
    virtual int GraphicsUpdate();
};
