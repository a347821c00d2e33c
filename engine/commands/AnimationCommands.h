#pragma once

class TEntity;

// Key-frame animation of boned meshes. A null, freed or unknown entity does nothing, reads 0 and writes
// a debug line; an unknown sequence number is ignored.
int ExtractAnimSeq(TEntity* ent, int firstFrame, int lastFrame, int sequence);   // new sequence's number
int Animate(TEntity* ent, int mode, float speed, int sequence, int transition);  // 0 once, 1 loop, 2, 3
int SetAnimTime(TEntity* ent, float time, int sequence);                         // stop and pose there
int AnimSeq(TEntity* ent);                                                       // current sequence
int AnimLength(TEntity* ent);                                                    // its last - first frame
float AnimTime(TEntity* ent);                                                    // frame within it
int Animating(TEntity* ent);                                                     // 1 while playing
