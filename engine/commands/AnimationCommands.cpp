#include "engine/commands/AnimationCommands.h"

#include "engine/TEntity.h"

int ExtractAnimSeq(TEntity* ent, int firstFrame, int lastFrame, int sequence) {
    return ent ? ent->ExtractAnimSeq(firstFrame, lastFrame, sequence) : 0;
}
int Animate(TEntity* ent, int mode, float speed, int sequence, int transition) {
    return ent ? ent->Animate(mode, speed, sequence, transition) : 0;
}
int SetAnimTime(TEntity* ent, float time, int sequence) { return ent ? ent->SetAnimTime(time, sequence) : 0; }
int AnimSeq(TEntity* ent) { return ent ? ent->AnimSeq() : 0; }
int AnimLength(TEntity* ent) { return ent ? ent->AnimLength() : 0; }
float AnimTime(TEntity* ent) { return ent ? ent->AnimTime() : 0.0f; }
int Animating(TEntity* ent) { return ent ? ent->Animating() : 0; }
