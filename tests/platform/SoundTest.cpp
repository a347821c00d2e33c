#include "platform/Sound.h"

#include "platform/Log.h"
#include "tests/support/ImageFiles.h"
#include "tests/support/ManualClock.h"
#include "tests/support/OggFile.h"
#include "tests/support/TempAppFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

namespace {

// Waits, a little at a time, until the channel has ended; false when it is still playing at the deadline.
bool WaitUntilEnded(const std::shared_ptr<platform::Channel>& channel) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (platform::ChannelPlaying(channel)) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

class SoundFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        // With no session bus named, SDL's start-up has the bus library launch one through the X display,
        // which leaks a buffer the leak checker reports; a bus address that fails at once avoids it.
        setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 0);
        platform::SetDebugSink([this](const std::string& line) { debugLines.push_back(line); });
        // 0.25 s of a mono tone at 22050 Hz.
        toneBytes = testsupport::EncodeOgg(testsupport::Tone(5512, 1, 22050, 440, 0.5f), 1, 22050);
        testsupport::WriteBytes("tone.ogg", toneBytes);
    }
    void TearDown() override {
        platform::CloseAudio();
        platform::LogSoundStarts(false);
        platform::SetDebugSink(nullptr);
    }

    std::shared_ptr<platform::Sound> LoadCut(std::size_t keep) {
        testsupport::WriteBytes("cut.ogg",
                                std::vector<unsigned char>(toneBytes.begin(), toneBytes.begin() + keep));
        return platform::LoadSound("cut.ogg", 0);
    }

    testsupport::TempAppFolder folder;
    std::vector<unsigned char> toneBytes;
    std::vector<std::string> debugLines;
};

TEST_F(SoundFiles, LoadsIntoTheMixFormat) {
    auto sound = platform::LoadSound("tone.ogg", 0);
    ASSERT_NE(sound, nullptr) << (debugLines.empty() ? "" : debugLines.front());
    // 5512 frames at 22050 Hz are 11024 at 44100 Hz, two samples each.
    EXPECT_EQ(sound->Frames(), 11024u);
    EXPECT_EQ(sound->Samples().size(), 2u * 11024u);
    EXPECT_EQ(sound->File(), "tone.ogg");
    EXPECT_TRUE(debugLines.empty());
}

TEST_F(SoundFiles, OnlyTheFirstLoaderFlagMakesASoundLoop) {
    EXPECT_FALSE(platform::LoadSound("tone.ogg", 0)->Loops());
    EXPECT_FALSE(platform::LoadSound("tone.ogg", 2)->Loops());
    EXPECT_TRUE(platform::LoadSound("tone.ogg", 1)->Loops());
    EXPECT_TRUE(platform::LoadSound("tone.ogg", 3)->Loops());
}

TEST_F(SoundFiles, BackslashesInThePathActAsSlashes) {
    std::filesystem::create_directory("sounds");
    testsupport::WriteBytes("sounds/tone.ogg", toneBytes);
    EXPECT_NE(platform::LoadSound("sounds\\tone.ogg", 0), nullptr);
}

TEST_F(SoundFiles, AMissingFileGivesNoSound) {
    EXPECT_EQ(platform::LoadSound("nothing.ogg", 0), nullptr);
    EXPECT_EQ(platform::LoadSound("", 0), nullptr);
    std::filesystem::create_directory("folder.ogg");
    EXPECT_EQ(platform::LoadSound("folder.ogg", 0), nullptr);
    ASSERT_FALSE(debugLines.empty());
    EXPECT_NE(debugLines.front().find("nothing.ogg"), std::string::npos);
}

TEST_F(SoundFiles, GarbageGivesNoSound) {
    std::vector<unsigned char> garbage(20000);
    for (std::size_t i = 0; i < garbage.size(); ++i)
        garbage[i] = static_cast<unsigned char>((i * 2654435761u) >> 13);
    testsupport::WriteBytes("garbage.ogg", garbage);
    EXPECT_EQ(platform::LoadSound("garbage.ogg", 0), nullptr);
    EXPECT_EQ(debugLines.size(), 1u);
}

TEST_F(SoundFiles, ADamagedPageGivesNoSound) {
    // One byte changed in the first page (the Vorbis identification header) or amid the audio of a tone
    // long enough to span several pages: the page's checksum fails and the page is lost.
    toneBytes = testsupport::EncodeOgg(testsupport::Tone(4 * 22050, 1, 22050, 440, 0.5f), 1, 22050);
    for (std::size_t at : {std::size_t{29}, toneBytes.size() / 2}) {
        std::vector<unsigned char> damaged(toneBytes);
        damaged[at] ^= 0x5A;
        testsupport::WriteBytes("damaged.ogg", damaged);
        EXPECT_EQ(platform::LoadSound("damaged.ogg", 0), nullptr) << "byte " << at;
    }
    ASSERT_EQ(debugLines.size(), 2u);
    EXPECT_NE(debugLines[1].find("damaged"), std::string::npos);
}

TEST_F(SoundFiles, AFileCutShortGivesNoSound) {
    for (std::size_t keep : {std::size_t{0}, std::size_t{4}, std::size_t{58}, std::size_t{200},
                             toneBytes.size() / 2, toneBytes.size() - 1}) {
        EXPECT_EQ(LoadCut(keep), nullptr) << "kept " << keep << " of " << toneBytes.size();
    }
    EXPECT_NE(LoadCut(toneBytes.size()), nullptr);
}

TEST_F(SoundFiles, NullHandlesAreIgnored) {
    EXPECT_EQ(platform::CueSound(nullptr), nullptr);
    EXPECT_EQ(platform::PlaySound(nullptr), nullptr);
    platform::StopChannel(nullptr);
    platform::PauseChannel(nullptr);
    platform::ResumeChannel(nullptr);
    EXPECT_FALSE(platform::ChannelPlaying(nullptr));
}

TEST_F(SoundFiles, WithoutADeviceChannelsBehaveAndEndInTime) {
    ASSERT_FALSE(platform::AudioOpen());
    auto sound = platform::LoadSound("tone.ogg", 0);
    auto cued = platform::CueSound(sound);
    EXPECT_FALSE(platform::ChannelPlaying(cued));
    EXPECT_EQ(platform::PlaySound(sound, cued), cued);
    EXPECT_TRUE(platform::ChannelPlaying(cued));
    platform::PauseChannel(cued);
    EXPECT_FALSE(platform::ChannelPlaying(cued));
    platform::ResumeChannel(cued);
    EXPECT_TRUE(platform::ChannelPlaying(cued));
    EXPECT_TRUE(WaitUntilEnded(cued));
    auto other = platform::PlaySound(sound);
    platform::StopChannel(other);
    EXPECT_FALSE(platform::ChannelPlaying(other));
}

TEST_F(SoundFiles, TheStartLogNamesEachPlayWithTheClock) {
    testsupport::ManualClock clock(500);
    auto sound = platform::LoadSound("tone.ogg", 0);
    platform::PlaySound(sound);
    platform::LogSoundStarts(true);
    EXPECT_TRUE(platform::SoundStarts().empty());
    auto channel = platform::CueSound(sound);
    clock.Set(1000);
    platform::PlaySound(sound, channel);
    clock.Set(1100);
    platform::PlaySound(sound, channel);
    const auto starts = platform::SoundStarts();
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[0].millisecs, 1000u);
    EXPECT_EQ(starts[1].millisecs, 1100u);
    for (const auto& start : starts) {
        EXPECT_EQ(start.sound, sound.get());
        EXPECT_EQ(start.file, "tone.ogg");
    }
    platform::LogSoundStarts(false);
    platform::PlaySound(sound);
    EXPECT_TRUE(platform::SoundStarts().empty());
}

TEST_F(SoundFiles, PlayingOnTheDiskDriverWritesTheSound) {
    const std::string output = (folder.Path() / "output.raw").string();
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    platform::OpenAudio();
    ASSERT_TRUE(platform::AudioOpen());
    auto channel = platform::PlaySound(platform::LoadSound("tone.ogg", 0));
    EXPECT_TRUE(platform::ChannelPlaying(channel));
    EXPECT_TRUE(WaitUntilEnded(channel));
    platform::CloseAudio();
    EXPECT_FALSE(platform::AudioOpen());

    std::ifstream in(output, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto* samples = reinterpret_cast<const std::int16_t*>(bytes.data());
    const std::size_t count = bytes.size() / 2;
    // The whole tone went out: at least its 11024 frames, with samples near its half-scale peak.
    EXPECT_GE(count, 2u * 11024u);
    std::size_t loud = 0;
    for (std::size_t i = 0; i < count; ++i) loud += std::abs(samples[i]) > 12000;
    EXPECT_GT(loud, 1000u);
}

// Played again while it sounds, a reserved channel's sound starts anew: the old voice stops. The sound is
// 0.5 s of silence, then 1.5 s of tone; replayed during the tone, the output falls silent for the new
// start's 0.5 s, where a second voice beside the first would go on sounding.
TEST_F(SoundFiles, PlayingAgainOnAReservedChannelOnTheDiskDriverRestartsTheSound) {
    constexpr long rate = 22050;
    std::vector<float> samples(rate / 2, 0.0f);
    const auto tone = testsupport::Tone(rate * 3 / 2, 1, rate, 440, 0.5f);
    samples.insert(samples.end(), tone.begin(), tone.end());
    testsupport::WriteBytes("late.ogg", testsupport::EncodeOgg(samples, 1, rate));
    const std::string output = (folder.Path() / "restart.raw").string();
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    platform::OpenAudio();
    ASSERT_TRUE(platform::AudioOpen());
    auto sound = platform::LoadSound("late.ogg", 0);
    auto channel = platform::CueSound(sound);
    platform::PlaySound(sound, channel);
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    ASSERT_TRUE(platform::ChannelPlaying(channel)) << "the replay must come while the tone sounds";
    EXPECT_EQ(platform::PlaySound(sound, channel), channel);
    EXPECT_TRUE(WaitUntilEnded(channel));
    platform::CloseAudio();

    std::ifstream in(output, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto* out = reinterpret_cast<const std::int16_t*>(bytes.data());
    const std::size_t frames = bytes.size() / 4;
    // The quiet stretches between loud frames, in frames of 44100 Hz stereo output.
    std::size_t lastLoud = 0, longestGap = 0, loudRuns = 0;
    bool loudSeen = false;
    for (std::size_t f = 0; f < frames; ++f) {
        if (std::abs(out[2 * f]) < 8000) continue;
        if (loudSeen && f - lastLoud > 2205) {  // more than 50 ms of quiet ends a run
            ++loudRuns;
            longestGap = std::max(longestGap, f - lastLoud);
        }
        loudSeen = true;
        lastLoud = f;
    }
    EXPECT_EQ(loudRuns, 1u) << "two stretches of tone";
    EXPECT_GE(longestGap, 44100u * 45 / 100) << "the first play went quiet when the second began";
}

TEST_F(SoundFiles, AnUnusableDriverLeavesTheProgramSilent) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    platform::OpenAudio();
    EXPECT_FALSE(platform::AudioOpen());
    auto channel = platform::PlaySound(platform::LoadSound("tone.ogg", 0));
    EXPECT_TRUE(platform::ChannelPlaying(channel));
    ASSERT_FALSE(debugLines.empty());
    EXPECT_NE(debugLines.back().find("silent"), std::string::npos);
}

}  // namespace
