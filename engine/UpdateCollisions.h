#pragma once

class TEntity;

// The collision pass of one world update, run before any animation step: every moved, visible entity of
// each collision type 1..99 (in ascending order) is swept from its last position to where it stands,
// against the destinations its type's rules name; it is stopped or slid, placed, and its contacts are
// recorded as impacts. Returns 0.
int UpdateCollisions();
// False when the mover has not moved since the last pass (exact comparison); the destination is not looked at.
bool QuickCheck(const TEntity* mover, const TEntity* destination);

struct Transform;
// The entity's world matrix as a kernel transform in interface (left-handed) coordinates.
Transform EntityFrame(const TEntity& ent);
