/*
 * Finds the boxers a positioning animator works on, afresh on each call. FindBoxerPair first
 * settles the owner through PlacedBoxer, then looks up the opponent; both share the caller's
 * `reported` flag, which is set here but never cleared.
 */
#include "game/BoxerPair.h"

#include "framework/TGameObjectAnimator.h"
#include "framework/TGameState.h"
#include "framework/TMovableGameObject.h"
#include "platform/Log.h"

namespace {

bool Placed(const TMovableGameObject* boxer) { return boxer && boxer->_node; }

void ReportOnce(const TGameObjectAnimator& animator, const TGameObject* owner, const std::string& missing,
                bool& reported) {
    if (reported) return;
    reported = true;
    const std::string of = owner ? " of \"" + owner->obj_key + "\"" : "";
    platform::DebugLog("[game] \"" + animator.obj_key + "\"" + of + " skipped: no boxer " + missing);
}

}  // namespace

TMovableGameObject* PlacedBoxer(TGameObjectAnimator& animator, TGameObject* owner, bool& reported) {
    auto* boxer = dynamic_cast<TMovableGameObject*>(owner);
    if (Placed(boxer)) return boxer;
    ReportOnce(animator, owner, "to move", reported);
    return nullptr;
}

BoxerPair FindBoxerPair(TGameObjectAnimator& animator, TGameObject* owner, const std::string& otherKey,
                        bool& reported) {
    // PlacedBoxer has already reported a missing owner. As the flag is shared, an opponent found
    // missing later goes unlogged.
    TMovableGameObject* self = PlacedBoxer(animator, owner, reported);
    if (!self) return {};
    std::shared_ptr<TMovableGameObject> other;
    // Without a state `other` stays null and is reported like an opponent that is missing.
    if (std::shared_ptr<TGameState> state = animator.GetState())
        other = std::dynamic_pointer_cast<TMovableGameObject>(state->GetGameObject(otherKey));
    if (!Placed(other.get())) {
        ReportOnce(animator, owner, "\"" + otherKey + "\"", reported);
        return {};
    }
    return {self, other};
}
