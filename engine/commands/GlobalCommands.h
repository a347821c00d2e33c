#pragma once

// Callers outside the engine are marked [F] (the framework), [G] (the game) or [FG] (both).
//
// World and graphics.
int Graphics3D(int width, int height, int depth, int mode, int rate);  // open the display for 3D [F]
int AntiAlias(int samples);                                            // 0 off; 2..16 accumulation passes
int Wireframe(int on);                                                 // front faces as outlines
int AmbientLight(float red, float green, float blue);                  // world ambient light, 0..255 [F]
int ClearWorld(int entities, int brushes, int textures);               // free entities and/or textures [G]
int UpdateWorld(float step);                                           // collisions, then animation steps [F]
int RenderWorld();                                                     // draw through every shown camera [F]
