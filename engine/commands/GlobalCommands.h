#pragma once

// World and graphics.
int Graphics3D(int width, int height, int depth, int mode, int rate);  // open the display for 3D
int AntiAlias(int samples);                                            // 0 off; 2..16 accumulation passes
int Wireframe(int on);                                                 // front faces as outlines
int AmbientLight(float red, float green, float blue);                  // world ambient light, 0..255
int ClearWorld(int entities, int brushes, int textures);               // free entities and/or textures
int UpdateWorld(float step);                                           // collisions, then animation steps
int RenderWorld();                                                     // draw through every shown camera
