/*
 * Adds the camera through the base view first, then sets its projection; a null camera gets only
 * the base call.
 */
#include "framework/TOrthogonalGameView.h"

#include "engine/TCamera.h"

int TOrthogonalGameView::AddCamera(TCamera* camera, std::shared_ptr<Recti> rectangle) {
    TGameView::AddCamera(camera, std::move(rectangle));
    if (camera) camera->CameraProjMode(TCamera::projOrthographic);
    return 0;
}
