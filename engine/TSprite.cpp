// TSprite: the camera-facing square, its settings and the sprite matrices of a camera pass.
#include "engine/TSprite.h"

#include "engine/TBrush.h"
#include "engine/TCamera.h"
#include "engine/TGlobal.h"
#include "engine/TSurface.h"
#include "engine/TTexture.h"

TSprite* TSprite::CreateSprite(TEntity* parent) {
    auto* sprite = new TSprite();
    sprite->class_name = "Sprite";
    sprite->Place(parent);
    TSurface* surf = sprite->CreateSurface(nullptr);
    // Texture v runs downwards: v = 1 lies at the bottom edge (y = -1) and v = 0 at the top.
    surf->AddVertex(-1, -1, 0, 0, 1, 0);
    surf->AddVertex(-1, 1, 0, 0, 0, 0);
    surf->AddVertex(1, 1, 0, 1, 0, 0);
    surf->AddVertex(1, -1, 0, 1, 1, 0);
    // Both triangles run clockwise seen from -z, so the front is towards a viewer looking along
    // +z.
    surf->AddTriangle(0, 1, 2);
    surf->AddTriangle(0, 2, 3);
    sprite->EntityFX(TBrush::fxFullBright);
    return sprite;
}

TSprite* TSprite::LoadSprite(const std::string& file, int flags, TEntity* parent) {
    TSprite* sprite = CreateSprite(parent);
    sprite->EntityTexture(TTexture::LoadTexture(file, flags), 0, 0);
    // Additive only when both bits are clear: flags 1 adds, while 2, 4 or 6 keep the blend the
    // sprite has.
    if (!(flags & (TTexture::flagAlpha | TTexture::flagMasked))) sprite->EntityBlend(TBrush::blendAdd);
    return sprite;
}

TSprite* TSprite::CopyEntity(TEntity* parent) {
    auto* copy = new TSprite();
    CopyMeshInto(copy, parent);
    // Gives the copy a usable sprite matrix before its first camera pass rebuilds it.
    copy->mat_sp.Overwrite(mat_sp);
    copy->angle = angle;
    copy->scale_x = scale_x, copy->scale_y = scale_y;
    copy->handle_x = handle_x, copy->handle_y = handle_y;
    copy->view_mode = view_mode;
    return copy;
}

int TSprite::RotateSprite(float degrees) {
    angle = degrees;
    return 0;
}

int TSprite::ScaleSprite(float x, float y) {
    scale_x = x;
    scale_y = y;
    return 0;
}

int TSprite::HandleSprite(float x, float y) {
    handle_x = x;
    handle_y = y;
    return 0;
}

int TSprite::SpriteViewMode(int mode) {
    view_mode = mode;
    return 0;
}

void TSprite::UpdateSpriteMatrix(const TCamera& cam) {
    // A free sprite keeps its own orientation and takes only the scale; angle and handle have no
    // effect in this mode.
    if (view_mode == viewFree) {
        mat_sp.Overwrite(mat);
        if (scale_x != 1 || scale_y != 1) mat_sp.Scale(scale_x, scale_y, 1);
        return;
    }
    // Kept aside because the next line overwrites `mat` with the camera's matrix, position
    // included.
    const float x = mat.grid[3][0], y = mat.grid[3][1], z = mat.grid[3][2];
    mat.Overwrite(cam.mat);
    mat.grid[3][0] = x, mat.grid[3][1] = y, mat.grid[3][2] = z;
    mat_sp.Overwrite(mat);
    if (angle != 0) mat_sp.RotateRoll(angle);
    if (scale_x != 1 || scale_y != 1) mat_sp.Scale(scale_x, scale_y, 1);
    // The handle is in the square's own units, before scale and turn: handle (-1, -1) shifts the
    // square to 0..2, so its lower left corner sits at the position, and scale 2 then makes it
    // 0..4.
    if (handle_x != 0 || handle_y != 0) mat_sp.Translate(-handle_x, -handle_y, 0);
}

int TGlobal::UpdateSprites(TCamera* cam, std::vector<TMesh*>& list) {
    for (TMesh* mesh : list) {
        // Other meshes in the list are passed over. `cam` must not be null once the list holds a
        // sprite.
        if (auto* sprite = dynamic_cast<TSprite*>(mesh)) sprite->UpdateSpriteMatrix(*cam);
    }
    return 0;
}
