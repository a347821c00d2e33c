// The read-ahead of the camera pass runs ahead of the pass over its meshes and follows them into their
// surfaces and brushes; under the sanitizers a read outside what the meshes hold fails here.
#include "engine/CameraPassReadAhead.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/TBrush.h"
#include "engine/TGlobal.h"
#include "engine/TMesh.h"
#include "engine/TPivot.h"
#include "engine/TSurface.h"
#include "tests/engine/SceneTest.h"

class ReadAhead : public SceneTest {
  protected:
    // Steps once per mesh, as the pass does, and a few times past the end.
    static void Walk() {
        const std::vector<TMesh*>& meshes = TGlobal::PassMeshes();
        CameraPassReadAhead readAhead(meshes);
        for (std::size_t i = 0; i < meshes.size() + 10; ++i) readAhead.Step(i);
    }
};

TEST_F(ReadAhead, WalksListsOfEveryShape) {
    struct Case {
        const char* scene;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"no entity", [] {}},
        {"one pivot", [] { TPivot::CreatePivot(nullptr); }},
        {"a mesh without surfaces", [] { TMesh::CreateMesh(nullptr); }},
        {"a mesh whose surface list holds an empty slot",
         [] { TMesh::CreateMesh(nullptr)->surf_list->push_back(nullptr); }},
        {"a mesh without a brush", [] { TMesh::CreateMesh(nullptr)->brush.reset(); }},
        {"surfaces with and without brushes, among pivots",
         [] {
             for (int i = 0; i < 20; ++i) {
                 TPivot* parent = TPivot::CreatePivot(nullptr);
                 TMesh* mesh = TMesh::CreateMesh(i % 2 ? parent : nullptr);
                 mesh->CreateSurface(nullptr);
                 mesh->CreateSurface(std::make_shared<TBrush>());
             }
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        c.make();
        Walk();
        TGlobal::ClearWorld(1, 1, 1);
    }
}
