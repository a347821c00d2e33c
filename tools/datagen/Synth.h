#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace datagen {

constexpr int soundRate = 44100;

// Mono samples in double precision, -1 to 1.
using Samples = std::vector<double>;

// A reproducible noise source (xorshift), the same sequence on every machine.
class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed ? seed : 1) {}
    // Next value, uniform in [-1, 1).
    double Next();

private:
    uint32_t state_;
};

// The finishing every sound gets: scaled to a peak of -3 dBFS, 5 ms fades at both ends, and
// rounded to 16-bit steps.
void Finish(Samples& samples);

// One game sound: its file below the application folder and its samples.
struct Sound {
    std::string file;
    Samples samples;
};

// The five sounds of the game.
std::vector<Sound> MakeSounds();

}  // namespace datagen
