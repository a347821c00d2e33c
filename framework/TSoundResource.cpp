/*
 * Loads a sound into the inherited res and plays it, passing along the channel that Create may
 * have reserved, or null without one.
 */
#include "framework/TSoundResource.h"

#include "platform/Sound.h"

std::shared_ptr<TSoundResource> TSoundResource::Create(const std::string& file, std::int32_t flags, std::int32_t cue) {
    auto resource = std::make_shared<TSoundResource>();
    if (resource->Load(file, flags) == 0) return nullptr;
    // Reserved once, for the sound just loaded; a later Load replaces res but leaves this channel
    // as it is.
    if (cue != 0) resource->channel = platform::CueSound(resource->GetResource());
    return resource;
}

int TSoundResource::Load(const std::string& path, std::int32_t flags) {
    std::shared_ptr<platform::Sound> sound = platform::LoadSound(path, flags);
    if (sound) {
        res = sound;
    } else {
        // A failed load also drops the sound held before, so Play then does nothing.
        res.reset();
    }
    return sound ? 1 : 0;
}

std::shared_ptr<platform::Sound> TSoundResource::GetResource() { return ResourceAs<platform::Sound>(); }

int TSoundResource::Play() {
    if (std::shared_ptr<platform::Sound> sound = GetResource()) platform::PlaySound(sound, channel);
    return 0;
}
