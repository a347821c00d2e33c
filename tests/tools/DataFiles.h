#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace toolstest {

// A file of the application folder the build filled, by its path below that folder.
std::string AppFile(const std::string& file);
// The whole file, or nothing when it cannot be read.
std::vector<uint8_t> ReadBytes(const std::string& path);

}  // namespace toolstest
