/*
 * Turns clock readings into the speed factor and the measured frame rate. SetSpeedFactor must run
 * once per frame, since each call measures from the reading the previous one left in framedelay.
 * Pausing works only through the target rate.
 */
#include "framework/TFramerate.h"

#include <cstdio>
#include <string>

#include "platform/Clock.h"
#include "platform/Convert.h"
#include "platform/Log.h"

namespace {

constexpr float minimumSpeedFactor = 1e-10f;

std::string FpsLine(const TFramerate& timer) {
    return "FPS : " + platform::FloatToText(timer.fps) + " TargetFPS : " + platform::FloatToText(timer.targetfps);
}

}  // namespace

TFramerate::TFramerate() : framedelay(static_cast<std::int32_t>(platform::Millisecs())) {}

std::shared_ptr<TFramerate> TFramerate::FrameLimitInit() { return std::make_shared<TFramerate>(); }

int TFramerate::SetTargetFPS(float target) {
    targetfps = target;
    return 0;
}

float TFramerate::GetTargetFPS() { return targetfps; }

int TFramerate::SetSpeedFactor() {
    currentticks = static_cast<std::int32_t>(platform::Millisecs());
    std::int32_t elapsed = platform::ClockDiff(static_cast<std::uint32_t>(currentticks),
                                               static_cast<std::uint32_t>(framedelay));
    // At 1000 ticks and a target of 60 a frame lasts 16.67 ms, so 33 ms elapsed gives a factor of
    // 1.98 and about 30.3 fps.
    double frameLength = tickspersecond / static_cast<double>(targetfps);
    speedfactor = static_cast<float>(elapsed / frameLength);
    // Also catches NaN and the infinite frame length of a zero target.
    if (!(speedfactor > 0)) speedfactor = minimumSpeedFactor;
    fps = targetfps / speedfactor;
    // The same reading ends this frame and starts the next, so no time is lost between them.
    framedelay = currentticks;
    return 0;
}

int TFramerate::printfps() {
    std::printf("%s\n", FpsLine(*this).c_str());
    std::fflush(stdout);
    return 0;
}

int TFramerate::debugfps() {
    platform::DebugLog(FpsLine(*this));
    return 0;
}

int TFramerate::IsPaused() { return paused; }

int TFramerate::Pause() {
    if (!paused) {
        oldtargetfps = targetfps;
        SetTargetFPS(0);
        paused = 1;
    } else {
        // The kept target replaces one set during the pause.
        SetTargetFPS(oldtargetfps);
        paused = 0;
    }
    return 0;
}
