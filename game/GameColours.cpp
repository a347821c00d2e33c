/*
 * Turns plain channel triples into the framework's shared colour objects at full alpha.
 */
#include "game/GameColours.h"

#include "framework/SColor.h"
#include "framework/ValueTypes.h"

std::shared_ptr<SColor> ToSColor(const GameColour& colour) {
    constexpr int opaque = 255;
    return _SCOLOR(colour.red, colour.green, colour.blue, opaque);
}
