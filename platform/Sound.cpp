#include "platform/Sound.h"

#include "platform/AudioMixer.h"
#include "platform/Clock.h"
#include "platform/FileStream.h"
#include "platform/Log.h"
#include "platform/MemoryStream.h"
#include "platform/MixFormat.h"
#include "platform/OggDecoder.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <optional>

namespace platform {

namespace {

struct AudioState {
    AudioMixer mixer;
    SDL_AudioDeviceID device = 0;
    // With no device the mixer is advanced by the real time passed, so that sounds still end.
    std::chrono::steady_clock::time_point silentUntil = std::chrono::steady_clock::now();
    bool logging = false;
    std::vector<SoundStart> starts;
};

// Never destroyed: the audio thread may still run while static destructors do.
AudioState& Audio() {
    static AudioState* state = new AudioState();
    return *state;
}

// Moves the mixer on by the whole frames of real time passed; the rest carries over to the next call.
void AdvanceSilently(AudioState& audio) {
    using namespace std::chrono;
    const std::int64_t passed = duration_cast<nanoseconds>(steady_clock::now() - audio.silentUntil).count();
    if (passed <= 0) return;
    constexpr std::int64_t second = 1'000'000'000;
    const std::int64_t frames = passed / second * mixRate + passed % second * mixRate / second;
    audio.mixer.Mix(nullptr, static_cast<std::size_t>(frames));
    audio.silentUntil += nanoseconds(frames / mixRate * second + frames % mixRate * second / mixRate);
}

// Holds the audio thread off the mixer while the main thread works on it; with no device, first brings
// the mixer up to the present.
class MixerAccess {
  public:
    MixerAccess() : device_(Audio().device) {
        if (device_) {
            SDL_LockAudioDevice(device_);
            return;
        }
        AdvanceSilently(Audio());
    }
    ~MixerAccess() {
        if (device_) SDL_UnlockAudioDevice(device_);
    }
    MixerAccess(const MixerAccess&) = delete;
    MixerAccess& operator=(const MixerAccess&) = delete;

    AudioMixer* operator->() const { return &Audio().mixer; }

  private:
    SDL_AudioDeviceID device_;
};

// SDL calls this on its audio thread with the device locked.
void FillOutput(void*, Uint8* stream, int bytes) {
    Audio().mixer.Mix(reinterpret_cast<std::int16_t*>(stream), static_cast<std::size_t>(bytes) / 4);
}

// The whole stream as interleaved PCM in its own format; nothing when it is damaged, which includes
// audio that ends before the stream's stated length (a lost page).
std::optional<std::vector<std::int16_t>> DecodeAll(OggDecoder& decoder) {
    constexpr long chunkFrames = 4096;
    // The stated length is reserved up to a bound, so that a damaged header asks for no huge buffer.
    constexpr std::int64_t reservedFramesAtMost = std::int64_t{1} << 24;
    const auto channels = static_cast<std::size_t>(decoder.Channels());
    std::vector<std::int16_t> samples;
    samples.reserve(static_cast<std::size_t>(std::min(decoder.TotalFrames(), reservedFramesAtMost) + chunkFrames) *
                    channels);
    for (;;) {
        const std::size_t at = samples.size();
        samples.resize(at + chunkFrames * channels);
        const long frames = decoder.Decode(samples.data() + at, chunkFrames);
        if (frames < 0) return std::nullopt;
        samples.resize(at + static_cast<std::size_t>(frames) * channels);
        if (frames == 0) break;
    }
    if (samples.size() != static_cast<std::size_t>(decoder.TotalFrames()) * channels) return std::nullopt;
    return samples;
}

std::shared_ptr<Sound> FailLoad(const std::string& file, const std::string& why) {
    DebugLog("LoadSound: " + file + ": " + why);
    return nullptr;
}

}  // namespace

void OpenAudio() {
    AudioState& audio = Audio();
    if (audio.device) return;
    { MixerAccess catchUp; }  // the silent time so far counts before the device takes over
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        DebugLog(std::string("OpenAudio: no audio driver, running silent: ") + SDL_GetError());
        return;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = mixRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = mixChannels;
    wanted.samples = 1024;
    wanted.callback = FillOutput;
    SDL_AudioSpec given{};
    audio.device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &given, 0);
    if (!audio.device) {
        DebugLog(std::string("OpenAudio: no audio device, running silent: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    SDL_PauseAudioDevice(audio.device, 0);
}

void CloseAudio() {
    AudioState& audio = Audio();
    if (!audio.device) return;
    SDL_CloseAudioDevice(audio.device);
    audio.device = 0;
    audio.silentUntil = std::chrono::steady_clock::now();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioOpen() { return Audio().device != 0; }

std::shared_ptr<Sound> LoadSound(const std::string& file, int flags) {
    // Read at once: the stream is checked to its end before it is decoded.
    std::optional<std::vector<std::uint8_t>> bytes = ReadFileBytes(file);
    if (!bytes) return FailLoad(file, "cannot open the file");
    std::unique_ptr<Stream> input = std::make_unique<MemoryStream>(std::move(*bytes));
    if (!HasEndOfStream(*input)) return FailLoad(file, "not an Ogg stream or cut short");
    std::string why;
    auto decoder = OggDecoder::Open(std::move(input), &why);
    if (!decoder) return FailLoad(file, why);
    auto samples = DecodeAll(*decoder);
    if (!samples) return FailLoad(file, "damaged audio data");
    return std::make_shared<Sound>(file, ToMixFormat(*samples, decoder->Channels(), decoder->Rate()),
                                   (flags & soundLoop) != 0);
}

std::shared_ptr<Channel> CueSound(const std::shared_ptr<Sound>& sound) {
    if (!sound) return nullptr;
    MixerAccess mixer;
    return mixer->Cue(sound);
}

std::shared_ptr<Channel> PlaySound(const std::shared_ptr<Sound>& sound,
                                   const std::shared_ptr<Channel>& channel) {
    if (!sound) return nullptr;
    AudioState& audio = Audio();
    if (audio.logging) audio.starts.push_back({sound.get(), sound->File(), Millisecs()});
    MixerAccess mixer;
    return mixer->Play(sound, channel);
}

void StopChannel(const std::shared_ptr<Channel>& channel) {
    if (!channel) return;
    MixerAccess mixer;
    mixer->Stop(*channel);
}

void PauseChannel(const std::shared_ptr<Channel>& channel) {
    if (!channel) return;
    MixerAccess mixer;
    mixer->Pause(*channel);
}

void ResumeChannel(const std::shared_ptr<Channel>& channel) {
    if (!channel) return;
    MixerAccess mixer;
    mixer->Resume(channel);
}

bool ChannelPlaying(const std::shared_ptr<Channel>& channel) {
    if (!channel) return false;
    MixerAccess mixer;
    return mixer->Playing(*channel);
}

void ResetSound() {
    CloseAudio();
    Audio().mixer.StopAll();
    LogSoundStarts(false);
}

void LogSoundStarts(bool on) {
    Audio().logging = on;
    Audio().starts.clear();
}

std::vector<SoundStart> SoundStarts() { return Audio().starts; }

}  // namespace platform
