#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/ImageFont.h"
#include "platform/Object.h"

// One saved 2D drawing state, and the stack of them that every gadget's drawing is bracketed by.
class vv_TState : public platform::Object {
  public:
    std::array<int, 3> color{};
    float alpha = 0;
    std::array<float, 2> origin{};
    std::array<int, 4> viewport{};
    int blend = 0;
    std::shared_ptr<platform::ImageFont> font;
    float rotation = 0;
    float scalex = 0, scaley = 0;
    std::array<int, 3> clsColor{};

    // Saves colour, clear colour, alpha, origin, viewport, blend, font, rotation and scale on top of
    // the stack. The drawing handle is not saved.
    static int Push();
    // Restores the nine settings from the top of the stack and drops it; an empty stack changes
    // nothing (one debug line).
    static int Pop();

    // The saved states, the last one on top; empty between frames.
    static std::vector<std::unique_ptr<vv_TState>> list;
};
