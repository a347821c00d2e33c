/*
 * Joins names to the application folder and reads files as raw bytes; an empty file looks the same
 * as an unreadable one.
 */
#include "tests/tools/DataFiles.h"

#include <fstream>
#include <iterator>

namespace toolstest {

std::string AppFile(const std::string& file) { return std::string(PUGNARO_APP_DIR) + "/" + file; }

std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace toolstest
