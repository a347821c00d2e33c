#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/TPlayerGameObject.h"

// A player of a match: the keys of the boxer it steers and of the controller that steers it, and its
// points. Every match makes new players, so nothing resets the score.
class TPlayer : public TPlayerGameObject {
  public:
    std::int32_t score = 0;

    // A player with no points, steering the avatar through the controller (both keys in the ring state).
    static std::shared_ptr<TPlayer> Create(const std::string& avatar, const std::string& controller);
};
