/*
 * Guards calls into TSprite: creation tests the parent with LiveOrNone, the setters test the
 * sprite with Admit, and only an accepted pointer is passed on or dereferenced.
 */
#include "engine/commands/SpriteCommands.h"

#include "engine/commands/CommandDoor.h"

#include "engine/TSprite.h"

TSprite* CreateSprite(TEntity* parent) {
    return LiveOrNone(parent, __func__) ? TSprite::CreateSprite(parent) : nullptr;
}
// A parent that LiveOrNone refuses gives nullptr before TSprite sees the file name; no sprite is
// made under another parent instead.
TSprite* LoadSprite(const std::string& file, int flags, TEntity* parent) {
    return LiveOrNone(parent, __func__) ? TSprite::LoadSprite(file, flags, parent) : nullptr;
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
