/*
 * On each pass reads the boxer's world position, sets y to 0 and writes it back, leaving x and z
 * alone; without a placed boxer it does nothing.
 */
#include "game/TBoxerMaintainYAnimator.h"

#include "framework/TMovableGameObject.h"
#include "framework/Vector3df.h"
#include "game/BoxerPair.h"

std::shared_ptr<TBoxerMaintainYAnimator> TBoxerMaintainYAnimator::Create() {
    return std::make_shared<TBoxerMaintainYAnimator>();
}

int TBoxerMaintainYAnimator::OnAnimate(TGameObject* owner, int) {
    TMovableGameObject* boxer = PlacedBoxer(*this, owner, reported_);
    if (!boxer) return 0;
    std::shared_ptr<Vector3df> position = boxer->GetPosition(1);
    position->_y = 0;
    boxer->SetPosition(*position, 1);
    return 0;
}
