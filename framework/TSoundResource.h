#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/TGameResource.h"

namespace platform {
class Channel;
class Sound;
}  // namespace platform

// A named sound, optionally with a channel of its own on which every play starts it anew.
class TSoundResource : public TGameResource {
  public:
    std::string file;  // nothing fills it
    std::shared_ptr<platform::Channel> channel;

    TSoundResource() { res_type = "TSound"; }

    // None when the sound cannot be loaded. With cue set, a paused channel is reserved for the sound.
    static std::shared_ptr<TSoundResource> Create(const std::string& file, std::int32_t flags, std::int32_t cue);
    // 1 when the platform loaded the sound.
    virtual int Load(const std::string& file, std::int32_t flags);
    virtual std::shared_ptr<platform::Sound> GetResource();
    // On the reserved channel (restarting it), else on a new one, so plays may overlap. Without a sound
    // nothing plays.
    virtual int Play();
};
