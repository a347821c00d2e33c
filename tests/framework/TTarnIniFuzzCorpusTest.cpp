/*
 * Feeds each file of the stored corpus to TTarnIniRoundTrip, which gives back an empty string when
 * the input passes, and names the file that fails.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "fuzz/TTarnIniRoundTrip.h"
#include "tests/framework/SettingsFiles.h"
#include "tests/support/TempAppFolder.h"

namespace {

namespace fs = std::filesystem;

// The fuzzer's kept inputs, run again in every build (the sanitizer build included).
TEST(SettingsFuzzCorpus, EveryInputRoundTrips) {
    // Three steps up from tests/framework/TTarnIniFuzzCorpusTest.cpp drop the file name, then
    // framework, then tests, which leaves the source root.
    const fs::path corpus = fs::path(__FILE__).parent_path().parent_path().parent_path() / "fuzz/corpus/ttarnini";
    ASSERT_TRUE(fs::is_directory(corpus)) << corpus;
    testsupport::TempAppFolder folder;
    int inputs = 0;
    for (const auto& entry : fs::directory_iterator(corpus)) {
        std::string bytes = ReadBytes(entry.path().string());
        EXPECT_EQ(TTarnIniRoundTrip(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(),
                                    folder.Path().string()),
                  "")
            << entry.path().filename();
        ++inputs;
    }
    // Without this an empty corpus folder would pass with nothing checked.
    EXPECT_GT(inputs, 0);
}

}  // namespace
