/*
 * Wraps a colour as a game resource, either built from components through Load or adopted from the
 * caller.
 */
#include "framework/TColorResource.h"

#include "framework/ValueTypes.h"

std::shared_ptr<TColorResource> TColorResource::Create(std::int32_t red, std::int32_t green, std::int32_t blue,
                                                       std::int32_t alpha) {
    auto resource = std::make_shared<TColorResource>();
    resource->Load(red, green, blue, alpha);
    return resource;
}

std::shared_ptr<TColorResource> TColorResource::CreateFromColor(std::shared_ptr<SColor> color) {
    auto resource = std::make_shared<TColorResource>();
    // A null colour still gives a resource, one with an empty res.
    resource->res = std::move(color);
    return resource;
}

int TColorResource::Load(std::int32_t red, std::int32_t green, std::int32_t blue, std::int32_t alpha) {
    res = _SCOLOR(red, green, blue, alpha);
    // 0 is the only result, unlike TFontResource::Load, where 0 means failure.
    return 0;
}

std::shared_ptr<SColor> TColorResource::GetResource() { return ResourceAs<SColor>(); }
