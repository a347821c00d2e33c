#pragma once

#include <memory>
#include <vector>

// One bone's key tracks: per frame 0..frames a flag word and the position, scale and rotation keys,
// in the engine's storage form (z negated, rotations as the model reader converts them).
class TAnimationKeys {
  public:
    // Bits of `flags`: which kinds of key a frame holds.
    static constexpr int keyPosition = 1;
    static constexpr int keyScale = 2;
    static constexpr int keyRotation = 4;

    int frames = 0;  // the last frame; every array holds frames + 1 elements
    std::vector<int> flags = {0};
    std::vector<float> px = {0}, py = {0}, pz = {0};
    std::vector<float> sx = {0}, sy = {0}, sz = {0};
    std::vector<float> qw = {0}, qx = {0}, qy = {0}, qz = {0};

    // Keys for frames 0..lastFrame, all zero.
    explicit TAnimationKeys(int lastFrame = 0);

    // A copy of every array, nothing shared.
    std::shared_ptr<TAnimationKeys> Copy() const { return std::make_shared<TAnimationKeys>(*this); }
};
