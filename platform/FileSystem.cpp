/*
 * Wraps std::filesystem using the std::error_code overloads, so a failed query comes back as 0,
 * false or an empty string instead of an exception.
 */
#include "platform/FileSystem.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace platform {

std::string ForwardSlashes(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

int FileType(const std::string& path) {
    if (path.empty()) return 0;
    std::error_code error;
    const auto status = std::filesystem::status(ForwardSlashes(path), error);
    // After an error, status() gives a type that is neither file nor folder, so `error` need not
    // be read.
    if (std::filesystem::is_regular_file(status)) return 1;
    if (std::filesystem::is_directory(status)) return 2;
    return 0;
}

std::string CurrentDir() {
    std::error_code error;
    return ForwardSlashes(std::filesystem::current_path(error).string());
}

bool ChangeDir(const std::string& path) {
    if (path.empty()) return false;
    std::error_code error;
    std::filesystem::current_path(ForwardSlashes(path), error);
    return !error;
}

}  // namespace platform
