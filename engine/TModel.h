#pragma once

#include <cstdint>
#include <string>

class TEntity;
class TMesh;
class TSurface;

// The reader of B3D model files: one call turns a file into a tree of meshes (with their surfaces,
// brushes and textures) and bones (with key tracks and vertex weights). Only type functions.
//
// NOTE: the reader never trusts the file. Counts, sizes, ids, vertex and frame numbers are checked
// against what the file and the tables hold; data that fails a check is skipped. Only a missing file,
// a file that is no B3D file and a version of 100 or more end the program.
class TModel {
  public:
    // The root of the file's entity tree when it is a mesh (attached to `parent`), else none. Textures
    // named in the file are looked up from the model's folder, which is current during the call.
    static TMesh* LoadAnimB3D(const std::string& file, TEntity* parent);
    // Cuts the surface's vertex arrays to the vertices from `vmin` to `vmax` and renumbers its triangles
    // from 0; a surface without triangles is left as it is.
    static int TrimVerts(TSurface& surface);
    // Whether the four characters are one of the nine chunk tags.
    static int NewTag(const std::string& tag);
};
