#pragma once

#include "tools/datagen/Canvas.h"

#include <string>

namespace datagen {

class TextRenderer;

// The multiplied sphere-map ramp: light, middle and dark bands by distance from the centre.
Canvas MakeShadeRamp();
// The added sphere-map ramp: black with a soft grey highlight disc in the centre.
Canvas MakeHighlightRamp();
// The splash picture for one screen size, laid out in units of the size.
Canvas MakeSplash(int width, int height, TextRenderer& text);

}  // namespace datagen
