#pragma once

class TEntity;

// The world update's MD2 step of one entity playing (md2_anim 1): the time advanced by md2_speed by
// its mode's rule, then the frame blended.
void AnimateMD2Frames(TEntity* ent);
