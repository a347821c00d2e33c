#pragma once

#include <string>

class TEntity;
class TSprite;

// Sprites: squares from -1 to 1 that face the camera. A null sprite does nothing but write a debug line.
TSprite* CreateSprite(TEntity* parent);                                    // full-bright, under the parent
TSprite* LoadSprite(const std::string& file, int flags, TEntity* parent);  // textured; additive unless 2 or 4
int RotateSprite(TSprite* sprite, float angle);                            // turn on screen, degrees
int ScaleSprite(TSprite* sprite, float x, float y);                        // width and height factors
int HandleSprite(TSprite* sprite, float x, float y);                       // the point placed at its position
int SpriteViewMode(TSprite* sprite, int mode);  // 2 free, otherwise facing the camera
