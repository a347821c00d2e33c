// libFuzzer target: any bytes as a B3D model file, loaded, posed, collapsed and freed.
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/EngineModule.h"
#include "tests/engine/B3DExercise.h"

namespace {

// A folder of this process's own holding the model file; the reader makes it current while it loads.
std::string ModelPath() {
    static const std::string path = [] {
        InitEngineModule();
        const auto base = std::filesystem::exists("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                              : std::filesystem::temp_directory_path();
        const auto folder = base / ("b3dfuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        return (folder / "model.b3d").string();
    }();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The header's two fatal errors end the program on purpose; the fuzzer looks past them.
    if (b3dexercise::FatalHeader(data, size)) return 0;
    const std::string path = ModelPath();
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), long(size));
    b3dexercise::LoadPoseAndFree(path);
    return 0;
}
