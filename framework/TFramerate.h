#pragma once

#include <cstdint>
#include <memory>

#include "platform/Object.h"

// The frame timer: once per frame it turns the milliseconds since the previous frame into the speed
// factor, the elapsed time in frames of the target rate, by which every move is scaled. It never
// waits: the loop is paced by presenting the frame.
class TFramerate : public platform::Object {
  public:
    float targetfps = 60.0f;
    float speedfactor = 0;
    float fps = 0;
    std::int32_t tickspersecond = 1000;
    std::int32_t currentticks = 0;
    std::int32_t framedelay;  // the previous frame's clock reading
    float oldtargetfps = 0;   // the target kept while paused
    std::int32_t paused = 0;

    // The measurement starts at construction.
    TFramerate();

    static std::shared_ptr<TFramerate> FrameLimitInit();
    // Takes effect at the next SetSpeedFactor.
    virtual int SetTargetFPS(float fps);
    virtual float GetTargetFPS();
    // Measures the frame. The factor is never below 1e-10, so paused or zero-length frames still move
    // by a positive amount.
    virtual int SetSpeedFactor();
    // "FPS : <fps> TargetFPS : <target>" on standard output.
    virtual int printfps();
    // The same line on the debug channel.
    virtual int debugfps();
    virtual int IsPaused();
    // Flips the pause: paused, the target is 0, so the factor sits at its floor.
    virtual int Pause();
};
