// Makes the game's data files in the application folder.
// Usage: make_game_data <application folder> <font file> <font copyright file>
#include "tools/datagen/GameData.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <application folder> <font file> <font copyright file>\n", argv[0]);
        return 2;
    }
    std::string error;
    const auto files = datagen::GenerateGameData(argv[1], {argv[2], argv[3]}, error);
    if (files.empty()) {
        std::fprintf(stderr, "make_game_data: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
