#pragma once

#include <memory>

#include "engine/commands/Handles.h"

class TBrush;
class TEntity;
class TMesh;
class TSurface;
class TTexture;

// The check every command makes of the objects it is handed before it forwards. An object that is not
// there is not acted on: the command does nothing, gives 0 or none, and one debug line names it.
//
// Entities of every class (cameras, lights, meshes, sprites) pass through the TEntity overload, which is
// the live-handle check of Handles.h: a null, freed or unknown entity is refused there. A handle where
// none means a root (a parent, a transform's source) goes through LiveOrNone.
bool Admit(const TEntity* ent, const char* command);
bool Admit(const TSurface* surface, const char* command);
bool Admit(const std::shared_ptr<TBrush>& brush, const char* command);
bool Admit(const std::shared_ptr<TTexture>& texture, const char* command);

// The entity as a mesh (a sprite is one), or none with a debug line when it is none or another class.
TMesh* AdmitMesh(TEntity* ent, const char* command);
