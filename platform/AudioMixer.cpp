/*
 * Mixes sounds by keeping a list of the channels that are sounding and adding their samples
 * together on request. Play and Resume put a channel on the list, Pause and Stop take it off, and
 * Mix drops those that reach their end. A channel off the list keeps its own state, so a paused
 * one can continue where it was held.
 */
#include "platform/AudioMixer.h"

#include <algorithm>
#include <limits>

namespace platform {

std::shared_ptr<Channel> AudioMixer::Cue(const std::shared_ptr<const Sound>& sound) {
    auto channel = std::make_shared<Channel>();
    channel->sound_ = sound;
    channel->paused_ = true;
    return channel;
}

std::shared_ptr<Channel> AudioMixer::Play(const std::shared_ptr<const Sound>& sound,
                                          std::shared_ptr<Channel> channel) {
    if (!channel) channel = std::make_shared<Channel>();
    // A channel passed in is reused: its old sound is replaced and it starts from frame 0, even if
    // it was paused or still sounding.
    channel->sound_ = sound;
    channel->position_ = 0;
    channel->paused_ = false;
    Activate(channel);
    return channel;
}

void AudioMixer::Stop(Channel& channel) {
    // The fields are cleared before the channel leaves the list, since the list may hold its last
    // owner.
    channel.sound_.reset();
    channel.position_ = 0;
    Deactivate(channel);
}

void AudioMixer::StopAll() {
    // Stop erases from active_: walk a copy.
    const auto sounding = active_;
    for (const auto& channel : sounding) Stop(*channel);
}

void AudioMixer::Pause(Channel& channel) {
    channel.paused_ = true;
    Deactivate(channel);
}

void AudioMixer::Resume(const std::shared_ptr<Channel>& channel) {
    channel->paused_ = false;
    // The position is kept. A stopped or finished channel has nothing left to play and stays off
    // the list.
    if (!Ended(*channel)) Activate(channel);
}

bool AudioMixer::Playing(const Channel& channel) const { return !channel.paused_ && !Ended(channel); }

bool AudioMixer::Ended(const Channel& channel) {
    // A sound without frames counts as ended even when it loops; otherwise the loop in MixChannel
    // would never advance.
    if (!channel.sound_ || channel.sound_->Frames() == 0) return true;
    return !channel.sound_->Loops() && channel.position_ >= channel.sound_->Frames();
}

void AudioMixer::Activate(const std::shared_ptr<Channel>& channel) {
    // A channel listed twice would be mixed twice in each call and run at double speed.
    if (std::find(active_.begin(), active_.end(), channel) == active_.end()) active_.push_back(channel);
}

void AudioMixer::Deactivate(const Channel& channel) {
    std::erase_if(active_, [&channel](const auto& held) { return held.get() == &channel; });
}

void AudioMixer::Mix(std::int16_t* out, std::size_t frames) {
    // Advancing without output needs no sums: a long silent stretch costs no memory.
    std::int32_t* sums = nullptr;
    if (out) {
        // Samples are summed in 32 bits and clipped only at the end: 30000 + 10000 gives 40000,
        // written as 32767, where a 16-bit sum would wrap.
        sums_.assign(frames * 2, 0);
        sums = sums_.data();
    }
    std::erase_if(active_,
                  [sums, frames](const auto& channel) { return !MixChannel(*channel, sums, frames); });
    if (!out) return;
    constexpr std::int32_t low = std::numeric_limits<std::int16_t>::min();
    constexpr std::int32_t high = std::numeric_limits<std::int16_t>::max();
    for (std::size_t i = 0; i < sums_.size(); ++i)
        out[i] = static_cast<std::int16_t>(std::clamp(sums_[i], low, high));
}

bool AudioMixer::MixChannel(Channel& channel, std::int32_t* sums, std::size_t frames) {
    std::size_t done = 0;
    while (done < frames && !Ended(channel)) {
        const Sound& sound = *channel.sound_;
        if (channel.position_ >= sound.Frames()) channel.position_ = 0;  // a looping sound starts again
        // Takes the smaller of what is still wanted and what is left before the sound's end. A
        // looping sound of 100 frames at position 90, asked for 30, gives 10 frames, restarts at 0
        // and gives 20 more.
        const std::size_t count = std::min(frames - done, sound.Frames() - channel.position_);
        const std::int16_t* from = sound.Samples().data() + channel.position_ * 2;
        if (sums) {
            for (std::size_t i = 0; i < count * 2; ++i) sums[done * 2 + i] += from[i];
        }
        channel.position_ += count;
        done += count;
    }
    return !Ended(channel);
}

}  // namespace platform
