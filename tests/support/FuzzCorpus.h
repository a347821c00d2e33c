#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Runs every kept input of a fuzz target's corpus (fuzz/corpus/<name>/) through its one-input function,
// so that the ordinary and the sanitizer test runs replay what fuzzing found.
template <class Once>
void ReplayFuzzCorpus(const std::string& name, Once once) {
    const auto folder = std::filesystem::path(__FILE__).parent_path() / "../../fuzz/corpus" / name;
    int inputs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream file(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
        SCOPED_TRACE(entry.path().filename().string());
        once(bytes.data(), bytes.size());
        ++inputs;
    }
    EXPECT_GT(inputs, 0) << "no corpus in " << folder;
}
