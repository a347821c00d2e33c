#pragma once

#include <string>

class TEntity;
class TMesh;

// Calls into the model reader, which is not built yet: the stub in TModelStub.cpp gives none and says
// so in a debug line.

// The root of a model file's entity hierarchy under `parent`, or none when the file holds no mesh node.
TMesh* LoadAnimB3D(const std::string& file, TEntity* parent);
