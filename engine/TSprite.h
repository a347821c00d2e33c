#pragma once

#include <string>

#include "engine/TMesh.h"

class TCamera;

// A mesh of one square from -1 to 1 that faces the camera (unless set free), drawn with its sprite
// matrix `mat_sp`, which TGlobal::UpdateSprites builds in each camera pass. Class "Sprite".
class TSprite : public TMesh {
  public:
    // View modes (`view_mode`): any value but viewFree faces the camera.
    static constexpr int viewFacing = 1;
    static constexpr int viewFree = 2;

    float angle = 0;    // turn about the viewing axis, degrees; seen by the camera, counter-clockwise
    float scale_x = 1;  // width factor of the square
    float scale_y = 1;
    float handle_x = 0;  // the point of the square (-1..1 across) that sits at the sprite's position
    float handle_y = 0;
    int view_mode = viewFacing;

    bool IsSprite() const override { return true; }

    // A copy sharing this sprite's surfaces, with its own brush copy and the sprite settings.
    TSprite* CopyEntity(TEntity* parent) override;

    // A new full-bright sprite under the parent (none: a root).
    static TSprite* CreateSprite(TEntity* parent = nullptr);
    // A new sprite showing the texture of the file (none when it cannot be loaded), added to the
    // picture unless the flags ask for alpha (2) or masking (4).
    static TSprite* LoadSprite(const std::string& file, int flags, TEntity* parent = nullptr);
    int RotateSprite(float degrees);
    int ScaleSprite(float x, float y);
    int HandleSprite(float x, float y);
    int SpriteViewMode(int mode);

    // Builds `mat_sp` for a pass through the camera. A facing sprite's `mat` takes the camera's
    // orientation at the sprite's position, until a transform rebuilds it.
    void UpdateSpriteMatrix(const TCamera& cam);
};
