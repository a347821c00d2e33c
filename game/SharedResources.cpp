#include "game/SharedResources.h"

#include "framework/TFontResource.h"
#include "framework/TGame.h"
#include "framework/TSoundResource.h"
#include "platform/Convert.h"
#include "platform/ImageFont.h"

namespace {

// Sounds play once; flag 2 has no effect of its own.
constexpr int sharedSoundFlags = 2;
// Every play of a shared sound restarts it on its own channel instead of layering it.
constexpr int reserveChannel = 1;
constexpr int fontStyle = platform::FontSmooth;

int FontBaseSize(int settingsWidth) {
    if (settingsWidth == 1024 || settingsWidth == 1280) return 48;
    if (settingsWidth == 800) return 40;
    return 36;
}

// The resource of that kind under the key, or an empty one of the kind.
template <class R>
std::shared_ptr<R> SharedResource(const std::string& key) {
    std::shared_ptr<R> found;
    if (TGame::game) found = std::dynamic_pointer_cast<R>(TGame::game->GetGameResource(key));
    return found ? found : std::make_shared<R>();
}

}  // namespace

std::array<int, 6> SharedFontSizes(int settingsWidth) {
    const int b = FontBaseSize(settingsWidth);
    // The smallest is a third of the base in single precision, truncated: 13 of 40, 11 of 36.
    return {b, b - 8, b - 12, b - 16, b / 2, platform::FloatToInt(static_cast<float>(b) * 0.33f)};
}

void CreateSharedResources(TGameBase& game, int settingsWidth) {
    for (const char* key : sharedSoundKeys)
        game.AddGameResource(key, TSoundResource::Create(std::string("sounds/") + key + ".ogg", sharedSoundFlags,
                                                         reserveChannel));
    const std::array<int, 6> sizes = SharedFontSizes(settingsWidth);
    for (std::size_t i = 0; i < sharedFontKeys.size(); ++i)
        game.AddGameResource(sharedFontKeys[i], TFontResource::Create(sharedFontFile, sizes[i], fontStyle));
}

std::shared_ptr<TSoundResource> GameSound(const std::string& key) { return SharedResource<TSoundResource>(key); }

std::shared_ptr<TFontResource> GameFont(const std::string& key) { return SharedResource<TFontResource>(key); }
