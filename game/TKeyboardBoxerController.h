#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "game/TBoxerController.h"

// Turns five keys of the toolkit's key table into a boxer's moves and punches. The table is refreshed
// while the frame draws, so the controller sees the keys of the frame before: a punch on the frame a key
// went down (once per press), a move on every frame after that while it is held. A code that names no key
// of the table (0, negative, above 226) is a key never pressed.
class TKeyboardBoxerController : public TBoxerController {
  public:
    // Indices into keys.
    static constexpr int upKey = 0;
    static constexpr int downKey = 1;
    static constexpr int leftKey = 2;
    static constexpr int rightKey = 3;
    static constexpr int punchKey = 4;

    // Up (forward), down (backward), left, right, punch.
    std::array<std::int32_t, 5> keys{};

    static std::shared_ptr<TKeyboardBoxerController> Create(const std::string& target, int up, int down,
                                                            int left, int right, int punch,
                                                            const std::string& other);
    virtual int SetKeys(int up, int down, int left, int right, int punch);
    // Each key on its own: up and down together cancel out, two directions move diagonally.
    int OnUpdate() override;
};
