// Stub of the model reader until it is built.
#include "engine/MeshSeams.h"
#include "engine/NotBuilt.h"

TMesh* LoadAnimB3D(const std::string&, TEntity*) {
    NotBuilt("LoadAnimB3D: not built");
    return nullptr;
}
