/*
 * Fills a fresh folder with one symbolic link per generated file, so that tests can remove,
 * replace or read files by their relative names. The list of names comes from the build as one
 * comma-separated macro.
 */
#include "tests/game/harness/GameDataFolder.h"

#include <fstream>
#include <iterator>
#include <sstream>

namespace gametest {

namespace fs = std::filesystem;

const std::vector<std::string>& GameDataFolder::Files() {
    // Split once, on first use; empty pieces, such as one between two commas, are dropped.
    static const std::vector<std::string> files = [] {
        std::vector<std::string> list;
        std::stringstream joined(PUGNARO_GAME_DATA_FILES);
        for (std::string file; std::getline(joined, file, ',');)
            if (!file.empty()) list.push_back(file);
        return list;
    }();
    return files;
}

fs::path GameDataFolder::Original(const std::string& file) { return fs::path(PUGNARO_APP_DIR) / file; }

GameDataFolder::GameDataFolder() {
    for (const std::string& file : Files()) {
        fs::path link = Path() / file;
        fs::create_directories(link.parent_path());
        fs::create_symlink(Original(file), link);
    }
}

void GameDataFolder::Remove(const std::string& file) { fs::remove(Path() / file); }

void GameDataFolder::Write(const std::string& file, const std::string& bytes) {
    fs::path target = Path() / file;
    // Removes the link itself, not what it points to. Opening the link for writing would change
    // the build's copy instead.
    fs::remove(target);
    fs::create_directories(target.parent_path());
    std::ofstream(target, std::ios::binary) << bytes;
}

std::string GameDataFolder::Read(const std::string& file) const {
    std::ifstream in(Path() / file, std::ios::binary);
    // A missing file gives an empty string.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace gametest
