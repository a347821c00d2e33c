#pragma once

// Internal to the platform: the one place where SDL's events are taken and turned into input state
// and the terminate request.
namespace platform {

// Processes every pending system event.
void PumpEvents();

}  // namespace platform
