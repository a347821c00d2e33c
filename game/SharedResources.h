#pragma once

#include <array>
#include <memory>
#include <string>

class TFontResource;
class TGameBase;
class TSoundResource;

// The sounds and fonts every screen, the ring and the boxers share, held by the game object under fixed
// keys. The start-up state makes them anew each time it opens the graphics mode; everyone else reaches
// them through GameSound and GameFont, which stand in for one that failed to load.

inline constexpr const char* menuHoverSound = "menu_hover";
inline constexpr const char* startRingBellSound = "start_ring_bell";
inline constexpr const char* endRingBellSound = "end_ring_bell";
inline constexpr const char* blockSound = "block";
inline constexpr const char* hitSound = "hit";
// In the order they are made; each is loaded from sounds/<key>.ogg.
inline constexpr std::array<const char*, 5> sharedSoundKeys{menuHoverSound, startRingBellSound, endRingBellSound,
                                                            blockSound, hitSound};

// From the largest to the smallest; the names match the pixel sizes at the base size 36 only.
inline constexpr std::array<const char*, 6> sharedFontKeys{"fnt_36", "fnt_28", "fnt_24", "fnt_20", "fnt_18", "fnt_12"};
inline constexpr const char* sharedFontFile = "fonts/gaming_korvix.ttf";

// The pixel sizes of the fonts, in the order of sharedFontKeys, for the screen width the settings ask
// for (not the one opened): base 48 for 1024 and 1280, 40 for 800, 36 for any other.
std::array<int, 6> SharedFontSizes(int settingsWidth);

// Makes the five sounds (each with a channel of its own) and the six fonts and registers them on the
// game object in that order, replacing earlier ones. One whose file fails is registered as none.
void CreateSharedResources(TGameBase& game, int settingsWidth);

// The game object's sound under the key; when it holds none, a sound resource without a sound, which
// plays nothing.
std::shared_ptr<TSoundResource> GameSound(const std::string& key);

// The game object's font under the key; when it holds none, a font resource without a font, which
// measures and draws in the platform's built-in font.
std::shared_ptr<TFontResource> GameFont(const std::string& key);
