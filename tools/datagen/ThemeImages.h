#pragma once

#include "tools/datagen/Canvas.h"

#include <functional>
#include <string>
#include <vector>

namespace datagen {

// One frame-grid image of the theme: its file, grid and cell size, and how it is drawn.
struct ThemeImage {
    std::string file;  // below the theme folder
    int columns, rows;
    int cellWidth, cellHeight;
    std::function<void(Canvas&, const ThemeImage&)> draw;
};

// The 21 images the toolkit loads, each an exact multiple of its grid.
const std::vector<ThemeImage>& ThemeImages();
// Draws one image at its full size.
Canvas DrawThemeImage(const ThemeImage& image);

}  // namespace datagen
