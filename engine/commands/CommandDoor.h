#pragma once

#include <memory>

class TBrush;
class TEntity;
class TMesh;
class TSurface;
class TTexture;

// The check every command makes of the objects it is handed before it forwards. An object that is not
// there is not acted on: the command does nothing, gives 0 or none, and one debug line names it.
//
// NOTE: entities of every class (cameras, lights, meshes, sprites) pass through the TEntity overload, the
// one place that decides whether an entity handle may be used.
bool Admit(const TEntity* ent, const char* command);
bool Admit(const TSurface* surface, const char* command);
bool Admit(const std::shared_ptr<TBrush>& brush, const char* command);
bool Admit(const std::shared_ptr<TTexture>& texture, const char* command);

// The entity as a mesh (a sprite is one), or none with a debug line when it is none or another class.
TMesh* AdmitMesh(TEntity* ent, const char* command);
