/*
 * Cuts a theme picture into equal frames by loading it once to learn its size and again with the
 * frame size worked out from that.
 */
#include "gui/vv_TGraphicsLoader.h"

#include "platform/Log.h"

std::shared_ptr<platform::Image> vv_TGraphicsLoader::LoadAnimImage(const std::string& path, int columns, int rows) {
    const auto whole = platform::LoadImage(path);
    if (!whole) return nullptr;  // the loader has named the file in its debug line
    // Testing the counts first keeps a zero out of the divisions.
    if (columns <= 0 || rows <= 0 || whole->Width() / columns == 0 || whole->Height() / rows == 0) {
        platform::DebugLog("vv_TGraphicsLoader: " + path + " cannot hold a grid of " + std::to_string(columns) +
                           " x " + std::to_string(rows) + " frames");
        return nullptr;
    }
    return platform::LoadAnimImage(path, whole->Width() / columns, whole->Height() / rows, 0, columns * rows);
}
