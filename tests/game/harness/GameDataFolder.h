#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/TempAppFolder.h"

namespace gametest {

// A fresh application folder, current for the fixture's life, holding every file the data generator
// made, each linked on its own (folders are real), so that a test can drop or break any one of them
// without touching the others or the build's copy.
class GameDataFolder {
  public:
    GameDataFolder();

    const std::filesystem::path& Path() const { return folder_.Path(); }

    // The generated files, relative to the application folder ("models/body.b3d").
    static const std::vector<std::string>& Files();
    // Where the build keeps a generated file.
    static std::filesystem::path Original(const std::string& file);

    // Takes the file away.
    void Remove(const std::string& file);
    // Puts these bytes in the file's place (its link is replaced, the build's copy is untouched).
    void Write(const std::string& file, const std::string& bytes);
    // The file's bytes as the folder holds them now.
    std::string Read(const std::string& file) const;

  private:
    testsupport::TempAppFolder folder_;
};

}  // namespace gametest
