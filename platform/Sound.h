#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Sounds and channels: Ogg Vorbis files decoded into memory and mixed in software into the system's
// audio output. With no audio device everything works the same, silently.
namespace platform {

// Loader flag: the sound starts again at its end until its channel is stopped. No other flag has an
// effect.
constexpr int soundLoop = 1;

// A decoded sound in the mix format (44100 Hz interleaved stereo, signed 16-bit).
class Sound {
  public:
    Sound(std::string file, std::vector<std::int16_t> samples, bool loop)
        : file_(std::move(file)), samples_(std::move(samples)), loop_(loop) {}

    // The file the sound was loaded from.
    const std::string& File() const { return file_; }
    const std::vector<std::int16_t>& Samples() const { return samples_; }
    std::size_t Frames() const { return samples_.size() / 2; }
    bool Loops() const { return loop_; }

  private:
    std::string file_;
    std::vector<std::int16_t> samples_;
    bool loop_;
};

// A voice that plays one sound at a time; see AudioMixer.h.
class Channel;

// Opens the audio output (44100 Hz stereo). Without a usable device the program goes on silently.
void OpenAudio();
void CloseAudio();
// Back to the start: the audio output closed, every channel stopped, the start log off.
void ResetSound();
bool AudioOpen();

// Loads an Ogg Vorbis file; null (and a debug line) when the file is missing, cut short or corrupt.
std::shared_ptr<Sound> LoadSound(const std::string& file, int flags);

// Reserves a paused channel holding the sound at its start (cueing). Null for a null sound.
std::shared_ptr<Channel> CueSound(const std::shared_ptr<Sound>& sound);

// Plays the sound from its start: on `channel` when given (whatever that channel played is cut off),
// else on a new channel. Returns the channel played on; null for a null sound.
std::shared_ptr<Channel> PlaySound(const std::shared_ptr<Sound>& sound,
                                   const std::shared_ptr<Channel>& channel = nullptr);

// Null channels are ignored by these.
void StopChannel(const std::shared_ptr<Channel>& channel);
void PauseChannel(const std::shared_ptr<Channel>& channel);
void ResumeChannel(const std::shared_ptr<Channel>& channel);
// Whether the channel is sounding now: it has a sound that has not ended and is not paused or stopped.
bool ChannelPlaying(const std::shared_ptr<Channel>& channel);

// One play of a sound as the start log records it.
struct SoundStart {
    const Sound* sound;  // for comparing only: the log does not keep the sound alive
    std::string file;
    std::uint32_t millisecs;  // the platform clock when the play was asked for
};

// Starts the start log afresh (on) or stops and empties it (off); it is off at first.
void LogSoundStarts(bool on);
std::vector<SoundStart> SoundStarts();

}  // namespace platform
