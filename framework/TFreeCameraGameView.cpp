/*
 * Steers the view's first camera from mouse and keyboard. Reset aligns the mouse look with the
 * screen and the camera, and OnPreRender3D then applies its angles and the key movement each
 * frame.
 */
#include "framework/TFreeCameraGameView.h"

#include "engine/TCamera.h"
#include "engine/commands/EntityCommands.h"
#include "framework/TGame.h"
#include "framework/ValueTypes.h"
#include "gui/vv_TVelvarn.h"
#include "platform/Log.h"

namespace {

constexpr int keyB = 66;
constexpr int keyC = 67;
constexpr int keyF = 70;
constexpr int keyV = 86;

}  // namespace

// No camera exists yet, so this only centres the pointer; AddCamera resets again to pick up the
// angles.
TFreeCameraGameView::TFreeCameraGameView() { Reset(); }

int TFreeCameraGameView::AddCamera(TCamera* camera, std::shared_ptr<Recti> rectangle) {
    TGameView::AddCamera(camera, std::move(rectangle));
    return Reset();
}

int TFreeCameraGameView::Reset() {
    const auto& screen = TGame::game ? TGame::game->screenRect : nullptr;
    // An 800x600 screen gives (400, 300); without a game or screen the point is (0, 0).
    mouselook->Init((screen ? screen->_width : 0) / 2, (screen ? screen->_height : 0) / 2);
    mouselook->flush();
    if (!cameras.empty()) {
        // Starting from the camera's own angles keeps the first OnPreRender3D from snapping it to
        // another direction.
        mouselook->pitch = EntityPitch(cameras.front(), 0);
        mouselook->yaw = EntityYaw(cameras.front(), 0);
    }
    return 0;
}

int TFreeCameraGameView::OnPreRender3D() {
    mouselook->Pollmouse();
    if (cameras.empty()) {
        platform::DebugLog("[framework] free view \"" + obj_key + "\" has no camera to steer");
        return 0;
    }
    TCamera* camera = cameras.front();
    // Turning comes before moving, so the step follows the new direction.
    RotateEntity(camera, mouselook->pitch, mouselook->yaw, 0, 0);
    const int dx = vv_TVelvarn::IsKeyDown(keyB) - vv_TVelvarn::IsKeyDown(keyC);
    const int dz = vv_TVelvarn::IsKeyDown(keyF) - vv_TVelvarn::IsKeyDown(keyV);
    MoveEntity(camera, static_cast<float>(dx), 0, static_cast<float>(dz));
    return 0;
}
