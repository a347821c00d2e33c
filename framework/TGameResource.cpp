/*
 * Freeing drops this resource's share only; other holders keep the object.
 */
#include "framework/TGameResource.h"

int TGameResource::Free() {
    res.reset();
    return 0;
}

int TGameResource::GraphicsUpdate() { return 0; }
