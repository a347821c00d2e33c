#pragma once

#include <string>

#include "engine/TAnimation.h"
#include "engine/TGlobal.h"
#include "engine/TMesh.h"
#include "engine/TModel.h"

namespace b3dexercise {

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
