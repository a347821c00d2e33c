// The stubs of the parts not built yet: each says so in one debug line, so that no test passes because
// a stub quietly did nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/MeshSeams.h"
#include "engine/RenderSeams.h"
#include "engine/TBone.h"
#include "engine/TPivot.h"
#include "tests/engine/SceneTest.h"
#include "tests/support/DebugLines.h"

namespace {

struct StubCase {
    const char* line;
    std::function<void()> call;
};

TEST(NotBuilt, EachStubWritesOneLineNamingItself) {
    const StubCase cases[] = {
        {"LoadAnimB3D: not built", [] { EXPECT_EQ(LoadAnimB3D("a.b3d", nullptr), nullptr); }},
        {"AnimateKeyFrames: not built", [] { AnimateKeyFrames(nullptr, 1); }},
    };
    for (const auto& c : cases) {
        testsupport::DebugLines lines;
        c.call();
        EXPECT_EQ(lines.All(), std::vector<std::string>{c.line});
    }
}

// A bone class that can be made, as the model reader will make them.
struct TestBone : TBone {
    TEntity* CopyEntity(TEntity*) override { return nullptr; }
    int Update() override { return 0; }
};

using Bones = SceneTest;

TEST_F(Bones, OnlyABoneIsABone) {
    TPivot* pivot = Pivot();
    EXPECT_EQ(AsBone(pivot), nullptr);
    EXPECT_EQ(AsBone(nullptr), nullptr);
    TestBone bone;
    EXPECT_EQ(AsBone(&bone), &bone);
}

}  // namespace
