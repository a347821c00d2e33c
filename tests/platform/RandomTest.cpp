/*
 * Checks the random numbers at two levels: RandomGenerator objects with a seed of their own, and
 * the free functions, which draw from one shared source. That source is global state, so tests
 * using the built-in one seed it first. SetRandomSource can swap in a ScriptedRandom, and passing
 * null brings the built-in generator back.
 */
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace {

// Reseeds the shared source before drawing, so the result depends on the seed and not on earlier
// tests.
std::vector<std::int32_t> Draws(std::uint32_t seed) {
    platform::SeedRandom(seed);
    std::vector<std::int32_t> draws;
    for (int i = 0; i < 20; ++i) draws.push_back(platform::RandomInt(0, 1000000));
    return draws;
}

TEST(Random, OneSeedAlwaysGivesTheSameDraws) {
    EXPECT_EQ(Draws(42), Draws(42));
    EXPECT_NE(Draws(42), Draws(43));
}

TEST(Random, IntegerDrawsCoverTheClosedRange) {
    platform::RandomGenerator generator(7);
    std::set<std::int32_t> seen;
    // The set comparison checks both sides at once: a value outside -1 to 2 would add an element,
    // and an end that is never drawn would leave one out.
    for (int i = 0; i < 2000; ++i) seen.insert(generator.Int(-1, 2));
    EXPECT_EQ(seen, (std::set<std::int32_t>{-1, 0, 1, 2}));
}

TEST(Random, BoundsMayComeInEitherOrderOrMeet) {
    platform::SeedRandom(3);
    std::set<std::int32_t> seen;
    for (int i = 0; i < 500; ++i) seen.insert(platform::RandomInt(10, 8));
    EXPECT_EQ(seen, (std::set<std::int32_t>{8, 9, 10}));
    EXPECT_EQ(platform::RandomInt(5, 5), 5);
}

TEST(Random, TheWholeIntegerRangeIsDrawable) {
    platform::RandomGenerator generator(11);
    bool negative = false, positive = false;
    for (int i = 0; i < 100; ++i) {
        // This range has 2^32 values, a count that does not fit 32 bits, so computing it there
        // would give 0.
        const std::int32_t value = generator.Int(INT32_MIN, INT32_MAX);
        negative |= value < 0;
        positive |= value > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST(Random, FloatDrawsLieFromZeroUpToButNotIncludingOne) {
    platform::RandomGenerator generator(5);
    float lowest = 1, highest = 0;
    for (int i = 0; i < 100000; ++i) {
        const float value = generator.Float();
        ASSERT_GE(value, 0.0f);
        ASSERT_LT(value, 1.0f);
        lowest = std::min(lowest, value), highest = std::max(highest, value);
    }
    // About 100 of the 100000 draws should fall in each outer thousandth.
    EXPECT_LT(lowest, 0.001f);
    EXPECT_GT(highest, 0.999f);
}

// Draws taken from a script, and the bounds and seeds that were asked for.
class ScriptedRandom : public platform::RandomSource {
  public:
    std::int32_t Int(std::int32_t low, std::int32_t high) override {
        bounds.push_back({low, high});
        return nextInt;
    }
    float Float() override { return nextFloat; }
    void Seed(std::uint32_t seed) override { seeds.push_back(seed); }

    std::int32_t nextInt = 0;
    float nextFloat = 0;
    std::vector<std::pair<std::int32_t, std::int32_t>> bounds;
    std::vector<std::uint32_t> seeds;
};

TEST(Random, ATestSourceTakesOverUntilCleared) {
    auto script = std::make_shared<ScriptedRandom>();
    script->nextInt = 5;
    script->nextFloat = 0.25f;
    platform::SetRandomSource(script);
    platform::SeedRandom(99);
    EXPECT_EQ(platform::RandomInt(10, 0), 5);
    EXPECT_EQ(platform::RandomFloat(), 0.25f);
    EXPECT_EQ(script->seeds, std::vector<std::uint32_t>{99});
    // The call asked for (10, 0), so the bounds are put in order before they reach the source.
    EXPECT_EQ(script->bounds, (std::vector<std::pair<std::int32_t, std::int32_t>>{{0, 10}}));

    // Clearing the script also keeps it from serving later tests. With equal seeds, the free
    // functions and a separate generator must then agree.
    platform::SetRandomSource(nullptr);
    platform::SeedRandom(8);
    platform::RandomGenerator same(8);
    EXPECT_EQ(platform::RandomInt(0, 1000000), same.Int(0, 1000000));
}

}  // namespace
