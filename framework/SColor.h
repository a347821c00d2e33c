#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/Object.h"

// A colour as four integers meant as 0-255 (alpha 255 opaque), stored unchanged. Shared by reference;
// copies are made with CreateFromColor or SetFromColor.
// NOTE: Create and Set take alpha FIRST; the function _SCOLOR takes it last.
class SColor : public platform::Object {
  public:
    std::int32_t _red = 0;
    std::int32_t _green = 0;
    std::int32_t _blue = 0;
    std::int32_t _alpha = 0;

    // red, green, blue and alpha joined by "|" (the order of the fields).
    virtual std::string ToString();
    static std::shared_ptr<SColor> Create(std::int32_t alpha, std::int32_t red, std::int32_t green, std::int32_t blue);
    // A new colour with the components of `color`.
    static std::shared_ptr<SColor> CreateFromColor(const SColor& color);
    virtual SColor& Set(std::int32_t alpha, std::int32_t red, std::int32_t green, std::int32_t blue);
    virtual SColor& SetFromColor(const SColor& color);
    virtual std::int32_t GetRed() { return _red; }
    virtual std::int32_t GetGreen() { return _green; }
    virtual std::int32_t GetBlue() { return _blue; }
    virtual std::int32_t GetAlpha() { return _alpha; }
};
