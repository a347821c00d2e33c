// The real backend under Xvfb: what it wires together when the toolkit starts.
#include <gtest/gtest.h>

#include "engine/EngineModule.h"
#include "engine/TDebug.h"
#include "engine/TPivot.h"
#include "engine/commands/Drel2DCommands.h"
#include "engine/commands/GlobalCommands.h"
#include "framework/RealFrameBackend.h"
#include "gui/vv_TVelvarn.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "tests/support/GLWindowTest.h"

namespace {

class RealBackendToolkit : public testsupport::GLWindowTest {
  protected:
    void SetUp() override {
        GLWindowTest::SetUp();
        InitEngineModule();
        Graphics3D(800, 600, 0, 2, 60);
        platform::ResetInput();
        platform::SetDebugSink([](const std::string&) {});
        vv_ResetModule();
        TDebug::Reset();
        TDebug::SetKeySource(nullptr);
    }
    void TearDown() override {
        ClearWorld(1, 1, 1);
        TDebug::SetKeySource(nullptr);
        TDebug::Reset();
        vv_ResetModule();
        platform::SetDebugSink(nullptr);
        platform::ResetInput();
    }
};

}  // namespace

TEST_F(RealBackendToolkit, TheDebugDisplayReadsItsKeysFromTheToolkitOnceTheToolkitRuns) {
    RealFrameBackend backend;
    backend.ToolkitInit("theme");
    TPivot* parent = TPivot::CreatePivot(nullptr);
    TPivot* child = TPivot::CreatePivot(parent);
    platform::InjectKey(TDebug::keyNextEntity, true);
    platform::InjectKey(TDebug::keyNextEntity, false);
    // As in every frame, the toolkit's pass drains the platform's hit counts into its own key table.
    BeginDrel2D();
    backend.ToolkitRender();
    backend.ToolkitUpdate();
    TEntity* selected = TDebug::DebugEntity(parent, nullptr);
    EndDrel2D();
    EXPECT_EQ(selected, child);
}
