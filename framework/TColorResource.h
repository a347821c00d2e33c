#pragma once

#include <cstdint>
#include <memory>

#include "framework/TGameResource.h"

class SColor;

// A named colour.
class TColorResource : public TGameResource {
  public:
    TColorResource() { res_type = "SColor"; }

    static std::shared_ptr<TColorResource> Create(std::int32_t red, std::int32_t green, std::int32_t blue,
                                                  std::int32_t alpha);
    // Holds the colour itself, not a copy: later changes of it show through.
    static std::shared_ptr<TColorResource> CreateFromColor(std::shared_ptr<SColor> color);
    virtual int Load(std::int32_t red, std::int32_t green, std::int32_t blue, std::int32_t alpha);
    virtual std::shared_ptr<SColor> GetResource();
};
