/*
 * Blends two floats linearly; a factor above 1 overshoots the target.
 */
#include "engine/TUtility.h"

float TUtility::UpdateValue(float current, float target, float factor) {
    return current + (target - current) * factor;
}
