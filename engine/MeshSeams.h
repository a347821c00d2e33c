#pragma once

#include <string>

class TBone;
class TEntity;
class TMesh;

// Calls into engine parts that are not built yet. Each gives none until its part fills it in.

// The root of a model file's entity hierarchy under `parent`, or none when the file holds no mesh node.
TMesh* LoadAnimB3D(const std::string& file, TEntity* parent);
// The entity as a bone, or none when it is another kind of entity.
TBone* AsBone(TEntity* ent);
