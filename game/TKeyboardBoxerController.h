#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "game/TBoxerController.h"

// Turns five keys of the toolkit's key table into a boxer's moves and punches.
class TKeyboardBoxerController : public TBoxerController {
  public:
    // Up (forward), down (backward), left, right, punch.
    std::array<std::int32_t, 5> keys{};

    static std::shared_ptr<TKeyboardBoxerController> Create(const std::string& target, int up, int down,
                                                            int left, int right, int punch,
                                                            const std::string& other);
    virtual int SetKeys(int up, int down, int left, int right, int punch);
    int OnUpdate() override;
};
