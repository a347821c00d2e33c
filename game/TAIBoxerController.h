#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/TBoxerController.h"

// The computer's boxer: approaches from afar, retreats when close, wanders in between, punches at
// random within reach, and turns aggressive for a while after enough retreats that gained little.
class TAIBoxerController : public TBoxerController {
  public:
    static constexpr std::int32_t modeNormal = 0;
    static constexpr std::int32_t modeAggressive = 1;

    std::int32_t current_mode = modeNormal;
    std::int32_t current_direction = 0;  // 0 forward, 1 backward, 2 left, 3 right
    std::int32_t current_direction_start = 0;
    std::int32_t current_direction_end = 0;  // 0 forces a new draw
    std::int32_t agression_countdown = 25;
    std::int32_t agression_cnt = 0;
    std::int32_t agression_length = 750;  // ms
    std::int32_t agression_start = 0;

    static std::shared_ptr<TAIBoxerController> Create(const std::string& target, const std::string& other);
    int OnUpdate() override;
};
