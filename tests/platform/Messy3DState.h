#pragma once

// Clears the depth buffer (inside the scissor box, when on) to 0, so that a depth test hides all.
void FillDepthWithZero();

// Turns fog on, so dense that everything drawn with it comes out green.
void FogEverythingGreen();

// Leaves OpenGL state behind as a careless 3D pass might: depth test against a depth buffer of 0,
// lighting without lights, fog, front-face culling, wireframe, odd matrices, colour and depth writes off, a
// blend function and an alpha test that hide everything, coordinate generation, texturing on another unit
// which stays active, client arrays enabled, and buffers bound (an unpack buffer among them).
void LeaveMessy3DState();

// Deletes the objects LeaveMessy3DState made and gives back the default pixel store and write masks.
void CleanUpMessy3DState();
