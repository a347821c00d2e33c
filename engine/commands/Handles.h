#pragma once

class TEntity;

// The check every command makes at the door. A handle is live from the entity's creation until it is
// freed; a freed or unknown handle must never be used (its entity may be deleted already). A dead
// handle makes the command do nothing and give 0 or none, with one debug line naming the command.

// True for a live entity; false, with the debug line, for a null, freed or unknown one.
bool Live(const TEntity* ent, const char* command);
// The same for a handle where none has a meaning (no parent: a root): true for null too.
bool LiveOrNone(const TEntity* ent, const char* command);
