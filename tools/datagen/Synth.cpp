/*
 * Synthesises the game's sounds from sines, noise and exponential decays. Each generator sets its
 * own length in seconds, fills it at soundRate and leaves the level free, so values may go beyond
 * 1. MakeSounds pairs the results with file names and then runs Finish over each, which brings
 * them into range.
 */
#include "tools/datagen/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace datagen {

namespace {

constexpr double twoPi = 2 * std::numbers::pi;

size_t Frames(double seconds) { return static_cast<size_t>(std::lround(seconds * soundRate)); }

Samples MenuHover() {
    Samples s(Frames(0.09));
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / soundRate;
        const double freq = 880 + (1320 - 880) * t / 0.09;
        // The phase is summed step by step because the pitch moves: sin(twoPi * freq * t) with
        // this freq would end near 1760 Hz instead of 1320.
        phase += twoPi * freq / soundRate;
        s[i] = std::sin(phase) * std::exp(-t / 0.03);
    }
    return s;
}

// One bell strike of inharmonic partials, added into `s` from `start` seconds on.
void BellStrike(Samples& s, double start) {
    const double partials[4] = {1, 2.76, 5.40, 8.93};
    const double decays[4] = {1.2, 0.6, 0.3, 0.15};
    const double gains[4] = {1, 0.6, 0.4, 0.25};
    // Adds to what is there, so earlier strikes ring on under later ones; a start past the end
    // adds nothing.
    for (size_t i = Frames(start); i < s.size(); ++i) {
        const double t = static_cast<double>(i) / soundRate - start;
        for (int p = 0; p < 4; ++p) s[i] += gains[p] * std::sin(twoPi * 700 * partials[p] * t) * std::exp(-t / decays[p]);
    }
}

Samples Bell(double length, std::initializer_list<double> strikes) {
    Samples s(Frames(length));
    for (double start : strikes) BellStrike(s, start);
    return s;
}

Samples Block() {
    Samples s(Frames(0.16));
    Noise noise(0x0B10C);
    double low = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / soundRate;
        low += 0.08 * (noise.Next() - low);  // one-pole low-pass
        // The filter leaves about a fifth of the noise's RMS level, hence the factor 2.5.
        s[i] = std::sin(twoPi * 120 * t) * std::exp(-t / 0.05) + 2.5 * low * std::exp(-t / 0.02);
    }
    return s;
}

Samples Hit() {
    Samples s(Frames(0.24));
    Noise noise(0x417);
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / soundRate;
        const double freq = 60 + (180 - 60) * std::exp(-t / 0.05);
        phase += twoPi * freq / soundRate;
        s[i] = noise.Next() * std::exp(-t / 0.012) + std::sin(phase) * std::exp(-t / 0.09);
    }
    return s;
}

}  // namespace

double Noise::Next() {
    // The shifts map a state of 0 to 0, which is why the constructor replaces seed 0.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_ / 2147483648.0 - 1.0;
}

void Finish(Samples& samples) {
    double peak = 0;
    for (double v : samples) peak = std::max(peak, std::fabs(v));
    // Silence gets gain 0 instead of a division by zero; a peak of 2 gives about 0.354.
    const double gain = peak > 0 ? std::pow(10.0, -3.0 / 20.0) / peak : 0;
    // At most half the sound, so that the two fades cannot overlap in a short one. With fade 0
    // neither division below is reached.
    const size_t fade = std::min(Frames(0.005), samples.size() / 2);
    for (size_t i = 0; i < samples.size(); ++i) {
        double v = samples[i] * gain;
        if (i < fade) v *= static_cast<double>(i) / fade;
        if (samples.size() - 1 - i < fade) v *= static_cast<double>(samples.size() - 1 - i) / fade;
        samples[i] = std::round(v * 32767.0) / 32768.0;
    }
}

std::vector<Sound> MakeSounds() {
    std::vector<Sound> sounds = {
        {"sounds/menu_hover.ogg", MenuHover()},
        {"sounds/start_ring_bell.ogg", Bell(1.6, {0.0})},
        {"sounds/end_ring_bell.ogg", Bell(2.6, {0.0, 0.45, 0.9})},
        {"sounds/block.ogg", Block()},
        {"sounds/hit.ogg", Hit()},
    };
    for (Sound& sound : sounds) Finish(sound.samples);
    return sounds;
}

}  // namespace datagen
