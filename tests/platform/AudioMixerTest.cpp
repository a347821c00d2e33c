/*
 * Mixes small hand-made sounds and compares the output sample by sample. Sounds are ramps whose
 * values name their own frame, so a wrong position, a lost frame or two voices at once show up as
 * a wrong number. Play and Cue hand out channels, Mix moves them on, and Pause, Resume and Stop
 * act between two mixes. Because each Mix continues where the last one ended, the order of the
 * pulls in a test is part of its expectation.
 */
#include "platform/AudioMixer.h"

#include <gtest/gtest.h>

namespace {

using Samples = std::vector<std::int16_t>;

// A sound whose frame i holds (i + 1) * step on the left and its negation on the right, so that every
// output frame tells which frame of which sound it came from.
std::shared_ptr<platform::Sound> Ramp(int frames, int step, bool loop = false) {
    // Counting from i + 1 keeps the first frame from being 0, which would look like silence.
    // Ramp(3, 10) gives 10, -10, 20, -20, 30, -30.
    Samples samples;
    for (int i = 0; i < frames; ++i) {
        samples.push_back(static_cast<std::int16_t>((i + 1) * step));
        samples.push_back(static_cast<std::int16_t>(-(i + 1) * step));
    }
    return std::make_shared<platform::Sound>("ramp", samples, loop);
}

// The left samples of the next `frames` mixed frames.
std::vector<int> PullLeft(platform::AudioMixer& mixer, std::size_t frames) {
    // The filler value makes samples that Mix leaves unwritten visible, since silence has to be
    // written as 0.
    Samples out(frames * 2, 12345);
    mixer.Mix(out.data(), frames);
    std::vector<int> left;
    for (std::size_t i = 0; i < frames; ++i) left.push_back(out[i * 2]);
    return left;
}

using Left = std::vector<int>;

TEST(AudioMixer, APlayedSoundComesOutFrameByFrameOnBothSides) {
    platform::AudioMixer mixer;
    auto channel = mixer.Play(Ramp(3, 10), nullptr);
    // Ten samples are five stereo frames, two more than the sound has, so the tail must be zeros
    // and the channel must have ended.
    Samples out(10, 12345);
    mixer.Mix(out.data(), 5);
    EXPECT_EQ(out, (Samples{10, -10, 20, -20, 30, -30, 0, 0, 0, 0}));
    EXPECT_FALSE(mixer.Playing(*channel));
}

TEST(AudioMixer, NothingPlayingMixesSilence) {
    platform::AudioMixer mixer;
    EXPECT_EQ(PullLeft(mixer, 3), (Left{0, 0, 0}));
}

TEST(AudioMixer, ACuedChannelIsSilentAndPausedUntilResumed) {
    platform::AudioMixer mixer;
    auto channel = mixer.Cue(Ramp(4, 10));
    EXPECT_FALSE(mixer.Playing(*channel));
    // Mixing while cued must not use up frames: after Resume the sound still begins at 10.
    EXPECT_EQ(PullLeft(mixer, 2), (Left{0, 0}));
    mixer.Resume(channel);
    EXPECT_TRUE(mixer.Playing(*channel));
    EXPECT_EQ(PullLeft(mixer, 2), (Left{10, 20}));
}

TEST(AudioMixer, EveryPlayOnAReservedChannelStartsTheSoundAnew) {
    platform::AudioMixer mixer;
    auto sound = Ramp(6, 10);
    auto channel = mixer.Cue(sound);
    EXPECT_EQ(mixer.Play(sound, channel), channel);
    EXPECT_EQ(PullLeft(mixer, 3), (Left{10, 20, 30}));
    mixer.Play(sound, channel);
    // One voice, from its first frame again: not the old one going on beside it.
    EXPECT_EQ(PullLeft(mixer, 4), (Left{10, 20, 30, 40}));
    // After the end, a play starts it again too.
    PullLeft(mixer, 10);
    EXPECT_FALSE(mixer.Playing(*channel));
    mixer.Play(sound, channel);
    EXPECT_TRUE(mixer.Playing(*channel));
    EXPECT_EQ(PullLeft(mixer, 2), (Left{10, 20}));
}

TEST(AudioMixer, PlaysWithoutAChannelOverlap) {
    platform::AudioMixer mixer;
    auto sound = Ramp(4, 10);
    auto first = mixer.Play(sound, nullptr);
    EXPECT_EQ(PullLeft(mixer, 2), (Left{10, 20}));
    auto second = mixer.Play(sound, nullptr);
    EXPECT_NE(first, second);
    // The first voice stands at its third frame when the second starts: 30 + 10, then 40 + 20,
    // then 30 from the second alone.
    EXPECT_EQ(PullLeft(mixer, 3), (Left{30 + 10, 40 + 20, 30}));
}

TEST(AudioMixer, APlayNobodyKeepsStillFinishes) {
    platform::AudioMixer mixer;
    // The returned channel is dropped at once, so the mixer itself has to keep the voice alive
    // until its end.
    mixer.Play(Ramp(3, 10), nullptr);
    EXPECT_EQ(PullLeft(mixer, 4), (Left{10, 20, 30, 0}));
}

TEST(AudioMixer, OverflowClipsInsteadOfWrappingAround) {
    platform::AudioMixer mixer;
    // Two voices give 30000 + 30000 = 60000, beyond the 16-bit maximum of 32767. A plain cast
    // would wrap to -5536.
    auto loud = std::make_shared<platform::Sound>("loud", Samples{30000, -30000, 20000, -20000}, false);
    mixer.Play(loud, nullptr);
    mixer.Play(loud, nullptr);
    Samples out(4);
    mixer.Mix(out.data(), 2);
    EXPECT_EQ(out, (Samples{32767, -32768, 32767, -32768}));
}

// A five-frame ramp, two frames played.
class AudioMixerMidSound : public ::testing::Test {
  protected:
    void SetUp() override {
        channel = mixer.Play(Ramp(5, 10), nullptr);
        // Frames 10 and 20 are used up here, so a test that goes on from this place hears 30 next.
        PullLeft(mixer, 2);
    }
    platform::AudioMixer mixer;
    std::shared_ptr<platform::Channel> channel;
};

TEST_F(AudioMixerMidSound, PauseHoldsThePlaceAndResumeGoesOnFromIt) {
    mixer.Pause(*channel);
    EXPECT_FALSE(mixer.Playing(*channel));
    EXPECT_EQ(PullLeft(mixer, 2), (Left{0, 0}));
    mixer.Resume(channel);
    EXPECT_TRUE(mixer.Playing(*channel));
    EXPECT_EQ(PullLeft(mixer, 4), (Left{30, 40, 50, 0}));
}

TEST_F(AudioMixerMidSound, StopSilencesTheChannelForGood) {
    mixer.Stop(*channel);
    // A stopped channel differs from a paused one: Resume must not bring it back.
    mixer.Resume(channel);
    EXPECT_FALSE(mixer.Playing(*channel));
    EXPECT_EQ(PullLeft(mixer, 3), (Left{0, 0, 0}));
}

TEST(AudioMixer, ALoopingSoundStartsAgainAtItsEnd) {
    platform::AudioMixer mixer;
    auto channel = mixer.Play(Ramp(3, 10, true), nullptr);
    // Seven frames are two full rounds of three and one more, without a gap at the seam.
    EXPECT_EQ(PullLeft(mixer, 7), (Left{10, 20, 30, 10, 20, 30, 10}));
    EXPECT_TRUE(mixer.Playing(*channel));
}

TEST(AudioMixer, AdvancingWithoutOutputMovesEveryChannelOn) {
    platform::AudioMixer mixer;
    auto once = mixer.Play(Ramp(3, 10), nullptr);
    auto looping = mixer.Play(Ramp(4, 1, true), nullptr);
    // A null output advances the channels without writing samples.
    mixer.Mix(nullptr, 1000001);
    EXPECT_FALSE(mixer.Playing(*once));
    EXPECT_TRUE(mixer.Playing(*looping));
    // 1000001 frames into a 4-frame loop: frame 1000001 % 4 = 1 comes next.
    EXPECT_EQ(PullLeft(mixer, 2), (Left{2, 3}));
}

TEST(AudioMixer, AnEmptySoundNeverPlays) {
    platform::AudioMixer mixer;
    // Looping is on because it is the hard case: with no frames there is nothing to wrap around
    // to, and the channel must still count as not playing.
    auto empty = std::make_shared<platform::Sound>("empty", Samples{}, true);
    auto channel = mixer.Play(empty, nullptr);
    EXPECT_FALSE(mixer.Playing(*channel));
    EXPECT_EQ(PullLeft(mixer, 2), (Left{0, 0}));
}

}  // namespace
