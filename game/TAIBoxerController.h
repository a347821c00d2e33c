#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/TBoxerController.h"

class TBoxer;
class Vector3df;

// The computer's boxer: approaches from afar, retreats when close, wanders in between, punches at
// random within reach, and turns aggressive for a while after enough retreats that gained little.
//
// NOTE: a retreat counts as weak when its step is shorter than weakRetreatGain, so at speed factors of
// about 1.2 and more (frames of 20 ms and longer) no retreat counts and the boxer never turns aggressive.
class TAIBoxerController : public TBoxerController {
  public:
    static constexpr std::int32_t modeNormal = 0;
    static constexpr std::int32_t modeAggressive = 1;

    static constexpr std::int32_t directionForward = 0;
    static constexpr std::int32_t directionBackward = 1;
    static constexpr std::int32_t directionLeft = 2;
    static constexpr std::int32_t directionRight = 3;

    // Distances between the two boxers: a punch is tried within reach, the boxer approaches beyond
    // approachDistance and, heading forward, retreats inside retreatDistance.
    static constexpr float punchReach = 8.0f;
    static constexpr float approachDistance = 12.0f;
    static constexpr float retreatDistance = 5.0f;
    static constexpr float weakRetreatGain = 0.3f;

    // Punch speeds (milliseconds per punch step): while aggressive, and the range drawn from otherwise
    // when the draw from 0 to punchSpeedOdds gives punchSpeedHit.
    static constexpr std::int32_t aggressivePunchSpeed = 15;
    static constexpr std::int32_t punchSpeedOdds = 10;
    static constexpr std::int32_t punchSpeedHit = 5;
    static constexpr std::int32_t punchSpeedLowest = 20;
    static constexpr std::int32_t punchSpeedHighest = 30;
    // The longest a wander direction holds.
    static constexpr float wanderMs = 500.0f;

    std::int32_t current_mode = modeNormal;
    std::int32_t current_direction = directionForward;
    std::int32_t current_direction_start = 0;  // clock ms
    std::int32_t current_direction_end = 0;    // clock ms; 0 forces a new draw
    std::int32_t agression_countdown = 25;     // weak retreats that make the boxer aggressive
    std::int32_t agression_cnt = 0;
    std::int32_t agression_length = 750;  // ms
    std::int32_t agression_start = 0;     // clock ms

    static std::shared_ptr<TAIBoxerController> Create(const std::string& target, const std::string& other);
    // One decision a frame while the boxer may move; nothing while its target or opponent is missing.
    int OnUpdate() override;

  private:
    // A new punch speed: fixed while aggressive, now and then a random one otherwise.
    void ChoosePunchSpeed(TBoxer& boxer);
    // One step straight away; a weak one counts toward the aggressive mode.
    void Retreat(TBoxer& boxer, TBoxer& other, const Vector3df& from, float distance);
    // A direction and how long it holds, from now.
    void DrawDirection();
    // One step in the current direction.
    void Wander(TBoxer& boxer);
};
