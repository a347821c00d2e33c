#include "engine/TMesh.h"

// Drawing comes with the mesh renderer.
int TMesh::Update() { return 0; }
