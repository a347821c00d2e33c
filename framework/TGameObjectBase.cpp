/*
 * Finds a member's state and registered class on demand; the hooks do nothing by default.
 */
#include "framework/TGameObjectBase.h"

#include "framework/TGame.h"
#include "framework/TGameState.h"
#include "platform/TypeRegistry.h"

std::shared_ptr<TGameState> TGameObjectBase::GetState() {
    return state_key.empty() ? nullptr : TGame::GetGameState(state_key);
}

int TGameObjectBase::OnAdd(TGameState*) { return 0; }
int TGameObjectBase::OnRemove(TGameState*) { return 0; }
std::string TGameObjectBase::GetKey() { return obj_key; }

const platform::ClassInfo* TGameObjectBase::RegisteredClass() {
    // A null result is not kept: the next call looks again.
    if (!class_) class_ = platform::ClassOf(*this);
    return class_;
}
