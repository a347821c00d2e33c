// Every file of the reader's fuzzing corpus (small files the fuzzer kept for the paths they reach) is
// loaded, posed, collapsed and freed as the fuzz target does: meant for the sanitizer build.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/EngineModule.h"
#include "tests/engine/B3DExercise.h"
#include "tests/support/TempAppFolder.h"

namespace fs = std::filesystem;

TEST(B3DCorpus, EveryCaseLoadsWithoutFault) {
    InitEngineModule();
    const fs::path corpus = fs::path(__FILE__).parent_path() / "b3d_corpus";
    testsupport::TempAppFolder folder;
    int cases = 0;
    for (const auto& entry : fs::directory_iterator(corpus)) {
        SCOPED_TRACE(entry.path().filename().string());
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        if (b3dexercise::FatalHeader(bytes.data(), bytes.size())) continue;
        fs::copy_file(entry.path(), "model.b3d", fs::copy_options::overwrite_existing);
        b3dexercise::LoadPoseAndFree("model.b3d");
        ++cases;
    }
    EXPECT_GT(cases, 0);
}
