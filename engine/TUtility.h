#pragma once

// Small numeric helpers.
class TUtility {
  public:
    // Moves `current` toward `target` by `factor` of the way: current + (target - current) * factor.
    static float UpdateValue(float current, float target, float factor);
};
