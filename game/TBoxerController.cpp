/*
 * Looks up the driven boxer and its opponent by key for the controllers built on this class, and
 * logs the first failure only.
 */
#include "game/TBoxerController.h"

#include "framework/TGameState.h"
#include "game/TBoxer.h"
#include "game/TPugnaroGameState.h"
#include "platform/Log.h"

int TBoxerController::SetOtherBoxer(const std::string& key) {
    other_boxer_key = key;
    return 0;
}

TBoxerController::Boxers TBoxerController::FindBoxers() {
    Boxers found;
    // Outside a TPugnaroGameState this is null and neither boxer is looked up, so the result
    // counts as missing.
    auto state = std::dynamic_pointer_cast<TPugnaroGameState>(GetState());
    if (state) {
        found.boxer = std::dynamic_pointer_cast<TBoxer>(GetTarget());
        found.other = std::dynamic_pointer_cast<TBoxer>(state->GetGameObject(other_boxer_key));
    }
    if (found) return found;
    if (!reportedMissing_) {
        std::string missing;
        if (!found.boxer) missing += " \"" + target_key + "\"";
        if (!found.other) missing += " \"" + other_boxer_key + "\"";
        platform::DebugLog("[game] controller " + obj_key + " steers nothing: no boxer" + missing +
                           (state ? " in its state" : ", as it is in no game state"));
    }
    reportedMissing_ = true;
    // Empty even if one of the two was found, so callers need just one test.
    return {};
}
