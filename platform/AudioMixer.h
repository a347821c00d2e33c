#pragma once

#include "platform/Sound.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

// One voice: a sound, the next frame to play and whether it is held. Touched only through the mixer,
// under the audio lock when a device is open.
class Channel {
  private:
    friend class AudioMixer;
    std::shared_ptr<const Sound> sound_;
    std::size_t position_ = 0;
    bool paused_ = false;
};

// Software mixing of every sounding channel into the mix format. Deterministic: the output depends only
// on the calls made, so tests pull samples from it directly.
class AudioMixer {
  public:
    // A new paused channel holding the sound at its start.
    std::shared_ptr<Channel> Cue(const std::shared_ptr<const Sound>& sound);
    // Plays the sound from its start on the channel (a new one when null); returns the channel.
    std::shared_ptr<Channel> Play(const std::shared_ptr<const Sound>& sound,
                                  std::shared_ptr<Channel> channel);
    void Stop(Channel& channel);
    void Pause(Channel& channel);
    void Resume(const std::shared_ptr<Channel>& channel);
    bool Playing(const Channel& channel) const;
    // Stops every channel that sounds.
    void StopAll();

    // Adds the next `frames` frames of every sounding channel into `out` (frames * 2 samples, overwritten),
    // clipping at the 16-bit limits. A null `out` advances the channels without output.
    void Mix(std::int16_t* out, std::size_t frames);

  private:
    static bool Ended(const Channel& channel);
    void Activate(const std::shared_ptr<Channel>& channel);
    void Deactivate(const Channel& channel);
    // Mixes one channel into the sums (none: only advances it); false when the channel has ended.
    static bool MixChannel(Channel& channel, std::int32_t* sums, std::size_t frames);

    // The channels that sound: held here until they end, so that a play nobody keeps still finishes.
    std::vector<std::shared_ptr<Channel>> active_;
    std::vector<std::int32_t> sums_;
};

}  // namespace platform
