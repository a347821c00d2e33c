/*
 * Passes a Key record's section, name and default on to the ini object, so callers never spell
 * them out.
 */
#include "game/GameSettings.h"

#include "framework/TTarnIni.h"

namespace gamesettings {

std::string Read(TTarnIni& settings, const Key& key) {
    return settings.GetSectionValue(key.section, key.name, key.defaultValue);
}

void Write(TTarnIni& settings, const Key& key, const std::string& value) {
    settings.SetSectionValue(key.section, key.name, value);
}

}  // namespace gamesettings
