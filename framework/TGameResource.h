#pragma once

#include <memory>
#include <string>

#include "framework/TGameBase.h"

// A named resource of a game object: one loaded platform object (sound, font) or a colour. The kinds
// derive from it.
class TGameResource : public TGameBase {
  public:
    // The kind: "Unknown" here; each kind's constructor replaces it.
    std::string res_type = "Unknown";
    // The wrapped object; none until a load succeeds.
    std::shared_ptr<platform::Object> res;

    // Lets go of the wrapped object.
    virtual int Free();
    // Called after the graphics mode changed; nothing to renew here.
    virtual int GraphicsUpdate();
};
