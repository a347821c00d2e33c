#pragma once

#include <string>

namespace platform {

// The path with every "\" turned into "/".
std::string ForwardSlashes(std::string path);

// 0 nothing there (or not a regular file or folder), 1 a regular file, 2 a folder. "\" reads as "/".
int FileType(const std::string& path);

// The current folder, absolute, with "/" separators and no trailing one (but for the root).
std::string CurrentDir();

// Makes the folder current ("\" read as "/"); false, with the current folder unchanged, when it cannot.
bool ChangeDir(const std::string& path);

}  // namespace platform
