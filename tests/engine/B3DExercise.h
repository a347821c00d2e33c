#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/TAnimation.h"
#include "engine/TGlobal.h"
#include "engine/TMesh.h"
#include "engine/TModel.h"

namespace b3dexercise {

// Whether the reader ends the program on these bytes, as it must for a tag other than "BB3D" or a
// version of 100 or more: such files are passed over.
inline bool FatalHeader(const std::uint8_t* data, std::size_t size) {
    if (size < 4 || std::memcmp(data, "BB3D", 4) != 0) return true;
    std::uint32_t version = 0;
    for (std::size_t i = 0; i < 4 && 8 + i < size; ++i) version |= std::uint32_t{data[8 + i]} << (8 * i);
    return static_cast<std::int32_t>(version) / 100 > 0;
}

// Everything a loaded model goes through in the game and the tools: the load, posing and playing its
// animation, collapsing it into one mesh, and freeing it all. For the reader's fuzzing and its corpus.
inline void LoadPoseAndFree(const std::string& path) {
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

}  // namespace b3dexercise
