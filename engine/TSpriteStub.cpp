// Stub of the sprites' camera-facing matrices until sprites are built.
#include "engine/NotBuilt.h"
#include "engine/RenderSeams.h"

void UpdateSpriteMatrices(TCamera*, std::list<TMesh*>&) { NotBuilt("UpdateSprites: not built"); }
