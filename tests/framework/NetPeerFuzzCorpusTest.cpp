#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz/NetPeerFuzz.h"

namespace {

// The peer-table fuzzer's kept corpus, run again on every test run.
TEST(NetPeerFuzzCorpus, EveryKeptInputPasses) {
    const auto folder = std::filesystem::path(__FILE__).parent_path() / "../../fuzz/corpus/net_peer";
    int inputs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream file(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
        SCOPED_TRACE(entry.path().filename().string());
        fuzz::FuzzNetPeerOnce(bytes.data(), bytes.size());
        ++inputs;
    }
    EXPECT_GT(inputs, 0);
}

}  // namespace
