#pragma once

// The keys under which the program's start-up registers the game's nine states, in its order.
inline constexpr const char* initStateKey = "init";
inline constexpr const char* titleScreenKey = "TitleScreen";
inline constexpr const char* splashStateKey = "splash";
inline constexpr const char* optionsStateKey = "Options";
inline constexpr const char* creditsStateKey = "Credits";
inline constexpr const char* singlePlayerInitKey = "SinglePlayerInit";
inline constexpr const char* twoPlayerInitKey = "TwoPlayerInit";
inline constexpr const char* networkInitKey = "NetworkInit";
inline constexpr const char* boxingRingKey = "BoxingRing";
