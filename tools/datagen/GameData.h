#pragma once

#include <string>
#include <vector>

namespace datagen {

// Where the generator finds the freely licensed font it ships, and its licence text.
struct FontSource {
    std::string fontFile;
    std::string copyrightFile;
};

// Makes every data file of the game below the application folder: the font and its licence, the
// models, the shading ramps, the splash pictures, the theme and the sounds. Returns the files
// written (relative to the folder); on a failure `error` names the file and the result is empty.
std::vector<std::string> GenerateGameData(const std::string& appDir, const FontSource& font, std::string& error);

// The game's font file below the application folder.
constexpr const char* gameFontFile = "fonts/gaming_korvix.ttf";

}  // namespace datagen
