/*
 * Fills an integer rectangle and writes it as text: Create passes its values through Set, and 0,
 * 0, 800, 600 reads "0|0|800|600". Set returns the rectangle itself, so calls can be chained.
 */
#include "framework/Recti.h"

#include "platform/Convert.h"

std::string Recti::ToString() {
    using platform::IntToText;
    return IntToText(_x) + "|" + IntToText(_y) + "|" + IntToText(_width) + "|" + IntToText(_height);
}

std::shared_ptr<Recti> Recti::Create(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) {
    auto rect = std::make_shared<Recti>();
    rect->Set(x, y, width, height);
    return rect;
}

Recti& Recti::Set(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) {
    _x = x;
    _y = y;
    _width = width;
    _height = height;
    return *this;
}
