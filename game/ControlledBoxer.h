#pragma once

#include <memory>
#include <string>

class TBoxer;
class TBoxerController;

// The boxer under the key in the controller's state, with its entity, or none: a controller then leaves
// that frame alone. A missing boxer is said once per controller in a debug line (`reported` remembers
// it), not in every frame.
std::shared_ptr<TBoxer> ControlledBoxer(TBoxerController& controller, const std::string& key, bool& reported);
