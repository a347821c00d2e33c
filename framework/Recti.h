#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/Object.h"

// An integer rectangle: the screen rectangle, camera viewports. Shared by reference: changing one
// changes it for every holder. Values are stored unchanged (a negative width stays negative).
class Recti : public platform::Object {
  public:
    std::int32_t _x = 0;
    std::int32_t _y = 0;
    std::int32_t _width = 0;
    std::int32_t _height = 0;

    // x, y, width and height joined by "|".
    virtual std::string ToString();
    static std::shared_ptr<Recti> Create(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height);
    virtual std::int32_t GetX() { return _x; }
    virtual std::int32_t GetY() { return _y; }
    virtual std::int32_t GetWidth() { return _width; }
    virtual std::int32_t GetHeight() { return _height; }
    virtual Recti& Set(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height);
};
