#include "engine/TGlobal.h"

int TGlobal::ClearCollisions() { return 0; }
