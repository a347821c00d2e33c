#pragma once

#include <cstdint>
#include <memory>
#include <random>

namespace platform {

// Where random draws come from. A test puts one of its own in place to script the draws.
class RandomSource {
  public:
    virtual ~RandomSource() = default;
    // A whole number from low to high, both included; low <= high.
    virtual std::int32_t Int(std::int32_t low, std::int32_t high) = 0;
    // A number from 0 up to but not including 1.
    virtual float Float() = 0;
    virtual void Seed(std::uint32_t) {}
};

// The built-in source: a Mersenne twister, so one seed always gives the same draws.
class RandomGenerator : public RandomSource {
  public:
    explicit RandomGenerator(std::uint32_t seed = 1) : engine_(seed) {}
    std::int32_t Int(std::int32_t low, std::int32_t high) override;
    float Float() override;
    void Seed(std::uint32_t seed) override { engine_.seed(seed); }

  private:
    std::mt19937 engine_;
};

// A whole number between the two bounds, both included (in either order).
std::int32_t RandomInt(std::int32_t low, std::int32_t high);

// A number from 0 up to but not including 1, on a grid of 2^-24 so that it stays below 1 as a float.
float RandomFloat();

// Seeds the current source.
void SeedRandom(std::uint32_t seed);

// Puts a source in place of the built-in one; none brings the built-in one back.
void SetRandomSource(std::shared_ptr<RandomSource> source);

}  // namespace platform
