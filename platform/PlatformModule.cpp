/*
 * Puts the services back by calling their own resets and setters in turn; no state is held here.
 */
#include "platform/PlatformModule.h"

#include "platform/Clock.h"
#include "platform/Draw2D.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Sound.h"

namespace platform {

void ResetPlatformModule() {
    ResetDraw2D();
    ResetInput();
    SetSystemInput(true);
    SetClockSource({});
    SetRandomSource(nullptr);
    // Seeds whichever source is current, so the replacement is removed first.
    SeedRandom(1);
    SetDebugSink({});
    ResetSound();
}

}  // namespace platform
