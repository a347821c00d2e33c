/*
 * Moves the process into a new temporary folder and back again.
 */
#include "tests/support/TempAppFolder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace testsupport {

TempAppFolder::TempAppFolder() : previous_(std::filesystem::current_path()) {
    // mkdtemp replaces the six X characters in place, so it needs a writable string, which
    // afterwards holds the real name.
    std::string pattern = (std::filesystem::temp_directory_path() / "pugnaro-app-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
    std::filesystem::current_path(path_);
}

TempAppFolder::~TempAppFolder() {
    std::error_code ignored;
    // Leaves the folder before deleting it; the error_code overloads keep the destructor from
    // throwing.
    std::filesystem::current_path(previous_, ignored);
    std::filesystem::remove_all(path_, ignored);
}

void TempAppFolder::LinkFolder(const std::filesystem::path& folder) {
    std::filesystem::create_directory_symlink(std::filesystem::absolute(folder), path_ / folder.filename());
}

}  // namespace testsupport
