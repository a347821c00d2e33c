#pragma once

#include <array>

// The keys of what lives in the ring state during a match.
inline constexpr const char* ringKey = "ring";
inline constexpr const char* whiteBoxerKey = "boxer1";
inline constexpr const char* blackBoxerKey = "boxer2";
inline constexpr std::array<const char*, 2> boxerKeys{whiteBoxerKey, blackBoxerKey};
inline constexpr const char* whitePlayerKey = "player1";
inline constexpr const char* blackPlayerKey = "player2";

// The views, in the order the ring makes them.
inline constexpr const char* freeViewKey = "free_view";
inline constexpr const char* overheadViewKey = "overhead_view";
inline constexpr const char* overheadAngledViewKey = "overhead_angled_view";
inline constexpr const char* blackCornerViewKey = "overhead_angled_black_corner";
inline constexpr const char* whiteCornerViewKey = "overhead_angled_white_corner";
inline constexpr const char* whiteBoxerViewKey = "boxer1_view";
inline constexpr const char* blackBoxerViewKey = "boxer2_view";
inline constexpr const char* orthoViewKey = "ortho_view";

// The controllers a match set-up puts beside the players; the state updates them in this key order.
inline constexpr const char* whiteJoystickControllerKey = "player1_joy_controller";
inline constexpr const char* whiteKeyControllerKey = "player1_key_controller";
inline constexpr const char* blackJoystickControllerKey = "player2_joy_controller";
inline constexpr const char* blackKeyControllerKey = "player2_key_controller";
