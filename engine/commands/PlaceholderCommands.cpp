/*
 * Stub commands that take no arguments, touch no state and return 0.
 */
#include "engine/commands/PlaceholderCommands.h"

int LightMesh() { return 0; }
int MeshesIntersect() { return 0; }
int CreatePlane() { return 0; }
int AlignToVector() { return 0; }
int LoadAnimSeq() { return 0; }
int SetAnimKey() { return 0; }
int AddAnimSeq() { return 0; }
