#pragma once

#include <string>

class TMesh;

// The model file as one mesh with no parent; a cube when the file is missing (the engine says so) or
// holds no mesh (said here).
TMesh* LoadModel(const std::string& file);
