#pragma once

#include <filesystem>

namespace testsupport {

// A fresh temporary application folder that becomes the current directory for the fixture's life; the
// previous directory comes back and the folder is removed when it ends.
class TempAppFolder {
public:
    TempAppFolder();
    ~TempAppFolder();
    TempAppFolder(const TempAppFolder&) = delete;
    TempAppFolder& operator=(const TempAppFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

    // Links a data folder (models, sounds, ...) of another folder into this one under the same name.
    void LinkFolder(const std::filesystem::path& folder);

private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};

}  // namespace testsupport
