/*
 * Creates, copies and prints colours, with both factories and SetFromColor ending in Set, the one
 * place here that assigns the components.
 */
#include "framework/SColor.h"

#include "platform/Convert.h"

std::string SColor::ToString() {
    using platform::IntToText;
    // Alpha goes last, unlike in Set: Set(255, 10, 20, 30) prints as 10|20|30|255.
    return IntToText(_red) + "|" + IntToText(_green) + "|" + IntToText(_blue) + "|" + IntToText(_alpha);
}

std::shared_ptr<SColor> SColor::Create(std::int32_t alpha, std::int32_t red, std::int32_t green, std::int32_t blue) {
    auto color = std::make_shared<SColor>();
    color->Set(alpha, red, green, blue);
    return color;
}

std::shared_ptr<SColor> SColor::CreateFromColor(const SColor& color) {
    auto copy = std::make_shared<SColor>();
    copy->SetFromColor(color);
    return copy;
}

SColor& SColor::Set(std::int32_t alpha, std::int32_t red, std::int32_t green, std::int32_t blue) {
    _alpha = alpha;
    _red = red;
    _green = green;
    _blue = blue;
    return *this;
}

SColor& SColor::SetFromColor(const SColor& color) {
    // Components pass by value, so copying a colour onto itself changes nothing.
    return Set(color._alpha, color._red, color._green, color._blue);
}
