/*
 * Both calls ignore their arguments and give a null pointer.
 */
#include "engine/MeshSeams.h"

TMesh* LoadAnimB3D(const std::string&, TEntity*) { return nullptr; }

TBone* AsBone(TEntity*) { return nullptr; }
