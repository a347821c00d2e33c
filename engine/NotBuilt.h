#pragma once

#include <string>

#include "platform/Log.h"

// The one debug line of a stub for a part not built yet: "<name>: not built". A search for "not built"
// lists what is left.
inline void NotBuilt(const std::string& line) { platform::DebugLog(line); }
