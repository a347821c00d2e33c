#pragma once

#include "engine/collision/Vector.h"

// Whether an edge of triangle b passes through triangle a (touching counts). Only b's edges are tested
// against a's face: to know whether two triangles meet, ask both ways round.
bool triTest(const Vector a[3], const Vector b[3]);
