#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Convert.h"
#include "platform/Random.h"

namespace gametest {

// A random source that answers the draws a test scripts and takes the others from a generator with a
// fixed seed, and writes down every draw it was asked for: "0-10" for a whole number from 0 to 10,
// "float" for a float.
class ScriptedRandom : public platform::RandomSource {
  public:
    explicit ScriptedRandom(std::uint32_t seed = 7) : fallback_(seed) {}

    std::int32_t Int(std::int32_t low, std::int32_t high) override {
        drawn.push_back(platform::IntToText(low) + "-" + platform::IntToText(high));
        const auto answer = ints.find({low, high});
        return answer != ints.end() ? answer->second : fallback_.Int(low, high);
    }
    float Float() override {
        drawn.push_back("float");
        return nextFloat ? *nextFloat : fallback_.Float();
    }
    void Seed(std::uint32_t seed) override { fallback_.Seed(seed); }

    // The draws asked for since the last call, joined by spaces, and forgotten.
    std::string TakeDrawn() {
        std::string joined;
        for (const std::string& draw : drawn) joined += (joined.empty() ? "" : " ") + draw;
        drawn.clear();
        return joined;
    }

    // The answer to every draw between these bounds.
    std::map<std::pair<std::int32_t, std::int32_t>, std::int32_t> ints;
    std::optional<float> nextFloat;
    std::vector<std::string> drawn;

  private:
    platform::RandomGenerator fallback_;
};

}  // namespace gametest
