/*
 * Switches by TGlobal's saved state; EndDrel2D saves before the 3D settings overwrite it.
 */
#include "engine/TFlarn2D.h"

#include "engine/TGlobal.h"

int TFlarn2D::BeginDrel2D() {
    TGlobal::Restore2DState();
    return 0;
}

int TFlarn2D::EndDrel2D() {
    TGlobal::Save2DState();
    TGlobal::Apply3DState();
    return 0;
}
