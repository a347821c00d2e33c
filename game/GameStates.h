#pragma once

#include <array>
#include <memory>

class TGameState;

// One of the game's states: its key and how it is made.
struct GameStateRow {
    const char* key;
    std::shared_ptr<TGameState> (*make)();
};

// The game's nine states in their registration order, the one place that says which class serves
// which key. Each is made just before it is registered ("init" reads the settings when it is made).
extern const std::array<GameStateRow, 9> gameStates;
