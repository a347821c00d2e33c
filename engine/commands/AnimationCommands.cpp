/*
 * Passes each animation command on to the entity's method of the same name, but only after Admit
 * has accepted the pointer; a refused call returns zero without touching the entity.
 */
#include "engine/commands/AnimationCommands.h"

#include "engine/commands/CommandDoor.h"

#include "engine/TEntity.h"

// __func__ hands Admit this command's own name, so the check has to stay in each command's body.
int ExtractAnimSeq(TEntity* ent, int firstFrame, int lastFrame, int sequence) {
    return Admit(ent, __func__) ? ent->ExtractAnimSeq(firstFrame, lastFrame, sequence) : 0;
}
int Animate(TEntity* ent, int mode, float speed, int sequence, int transition) {
    return Admit(ent, __func__) ? ent->Animate(mode, speed, sequence, transition) : 0;
}
int SetAnimTime(TEntity* ent, float time, int sequence) { return Admit(ent, __func__) ? ent->SetAnimTime(time, sequence) : 0; }
int AnimSeq(TEntity* ent) { return Admit(ent, __func__) ? ent->AnimSeq() : 0; }
int AnimLength(TEntity* ent) { return Admit(ent, __func__) ? ent->AnimLength() : 0; }
float AnimTime(TEntity* ent) { return Admit(ent, __func__) ? ent->AnimTime() : 0.0f; }
int Animating(TEntity* ent) { return Admit(ent, __func__) ? ent->Animating() : 0; }
