#include "engine/commands/SpriteCommands.h"

#include "engine/commands/CommandDoor.h"

#include "engine/TSprite.h"

TSprite* CreateSprite(TEntity* parent) { return TSprite::CreateSprite(parent); }
TSprite* LoadSprite(const std::string& file, int flags, TEntity* parent) {
    return TSprite::LoadSprite(file, flags, parent);
}
int RotateSprite(TSprite* sprite, float angle) {
    return Admit(sprite, __func__) ? sprite->RotateSprite(angle) : 0;
}
int ScaleSprite(TSprite* sprite, float x, float y) {
    return Admit(sprite, __func__) ? sprite->ScaleSprite(x, y) : 0;
}
int HandleSprite(TSprite* sprite, float x, float y) {
    return Admit(sprite, __func__) ? sprite->HandleSprite(x, y) : 0;
}
int SpriteViewMode(TSprite* sprite, int mode) {
    return Admit(sprite, __func__) ? sprite->SpriteViewMode(mode) : 0;
}
