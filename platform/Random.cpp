/*
 * Free functions draw through Current(), which picks the replacement source if one is set and the
 * built-in generator otherwise.
 */
#include "platform/Random.h"

#include <utility>

namespace platform {

namespace {

RandomGenerator& BuiltIn() {
    static RandomGenerator generator;
    return generator;
}

std::shared_ptr<RandomSource>& Replacement() {
    static std::shared_ptr<RandomSource> source;
    return source;
}

RandomSource& Current() {
    auto& replacement = Replacement();
    return replacement ? *replacement : BuiltIn();
}

}  // namespace

std::int32_t RandomGenerator::Int(std::int32_t low, std::int32_t high) {
    // 32 random bits scaled onto the 2^32 or fewer values of the range.
    const std::uint64_t span = static_cast<std::uint64_t>(std::int64_t{high} - low) + 1;
    // The span is at most 2^32, so the product fits 64 bits. For 1 to 6, a draw of 2^31 gives
    // offset 3, hence 4.
    const std::uint64_t offset = (std::uint64_t{engine_()} * span) >> 32;
    return static_cast<std::int32_t>(low + static_cast<std::int64_t>(offset));
}

// The 24 bits kept fit a float exactly, so the largest result is 1 - 2^-24 and never rounds to 1.
float RandomGenerator::Float() { return static_cast<float>(engine_() >> 8) * 0x1p-24f; }

std::int32_t RandomInt(std::int32_t low, std::int32_t high) {
    if (low > high) std::swap(low, high);
    return Current().Int(low, high);
}

float RandomFloat() { return Current().Float(); }

void SeedRandom(std::uint32_t seed) { Current().Seed(seed); }

void SetRandomSource(std::shared_ptr<RandomSource> source) { Replacement() = std::move(source); }

}  // namespace platform
