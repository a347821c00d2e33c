#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/EngineModule.h"
#include "engine/TAnimation.h"
#include "engine/TGlobal.h"
#include "engine/TMesh.h"
#include "engine/TModel.h"

namespace fuzz {

// Whether the reader ends the program on these bytes, as it must for a tag other than "BB3D" or a
// version of 100 or more: such inputs are passed over.
inline bool FatalB3DHeader(const std::uint8_t* data, std::size_t size) {
    if (size < 4 || std::memcmp(data, "BB3D", 4) != 0) return true;
    std::uint32_t version = 0;
    for (std::size_t i = 0; i < 4 && 8 + i < size; ++i) version |= std::uint32_t{data[8 + i]} << (8 * i);
    return static_cast<std::int32_t>(version) / 100 > 0;
}

// A folder of this process's own for the model file; the reader makes it current while it loads.
inline const std::filesystem::path& B3DFuzzFolder() {
    static const std::filesystem::path folder = [] {
        const auto base = std::filesystem::exists("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                              : std::filesystem::temp_directory_path();
        auto path = base / ("b3dfuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}

// One input as a model file through everything a loaded model goes through: the load, posing and
// playing its animation, collapsing it into one mesh, and freeing it all.
inline void FuzzB3DReaderOnce(const std::uint8_t* data, std::size_t size) {
    if (FatalB3DHeader(data, size)) return;
    InitEngineModule();
    const std::string path = (B3DFuzzFolder() / "model.b3d").string();
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), long(size));
    if (TMesh* root = TModel::LoadAnimB3D(path, nullptr)) {
        root->SetAnimTime(3.5f, 0);
        root->ExtractAnimSeq(1, 4, 0);
        root->Animate(2, 1.5f, 1, 2);
        for (int i = 0; i < 4; ++i) TGlobal::UpdateWorld(1);
        root->Animate(1, 0.75f, 0, 0);
        TGlobal::UpdateWorld(1);
        delete root->CollapseAnimMesh(nullptr);
    }
    TGlobal::ClearWorld(1, 0, 1);
}

}  // namespace fuzz
