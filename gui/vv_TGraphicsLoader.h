#pragma once

#include <memory>
#include <string>

#include "platform/Image.h"

// Loads the theme's frame-grid images.
class vv_TGraphicsLoader {
  public:
    // The image cut into columns x rows equal frames of (width / columns) x (height / rows) pixels,
    // numbered left to right, then top to bottom. None for a missing or unreadable file, or a grid
    // whose frames would be empty.
    static std::shared_ptr<platform::Image> LoadAnimImage(const std::string& path, int columns, int rows);
};
