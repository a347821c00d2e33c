#include "game/TBoxerFaceBoxerAnimator.h"

#include <cmath>

#include "engine/commands/EntityCommands.h"
#include "framework/TMovableGameObject.h"
#include "framework/Vector3df.h"
#include "game/BoxerPair.h"

namespace {

// The largest float below 180: a yaw of this size or more counts as lying on the seam itself.
constexpr float seamYaw = 179.99998f;

// The turn, in single precision, that brings yaw `a` back within `limit` of bearing `b` (both in the
// engine's -180 to 180); 0 when it is within already.
float TurnIntoLimit(float a, float b, float limit) {
    // On either side of the +-180 seam: the angle between them is measured across it.
    const bool acrossSeam = (a < -90 && a > -seamYaw && b > 0) || (a > 90 && a < seamYaw && b < 0);
    if (acrossSeam) {
        const float apart = (180 - std::fabs(a)) + (180 - std::fabs(b));
        if (apart <= limit) return 0;
        return a < 0 ? -(apart - limit) : apart - limit;
    }
    const float d = a - b;
    if (std::fabs(d) <= limit) return 0;
    return d > 0 ? -(std::fabs(d) - limit) : std::fabs(d) - limit;
}

}  // namespace

std::shared_ptr<TBoxerFaceBoxerAnimator> TBoxerFaceBoxerAnimator::Create(const std::string& otherKey,
                                                                         float angleLimit) {
    auto animator = std::make_shared<TBoxerFaceBoxerAnimator>();
    animator->other_boxer_key = otherKey;
    animator->angle_limit = angleLimit;
    return animator;
}

int TBoxerFaceBoxerAnimator::OnAnimate(TGameObject* owner, int) {
    BoxerPair pair = FindBoxerPair(*this, owner, other_boxer_key, reported_);
    if (!pair) return 0;
    TEntity* node = pair.owner->_node;
    std::shared_ptr<Vector3df> rotation = pair.owner->GetRotation(1);
    // Pointing gives the bearing; the rotation is put back before the turn.
    PointEntity(node, pair.other->_node, 0);
    const float bearing = pair.owner->GetRotation(1)->_y;
    const float turn = TurnIntoLimit(rotation->_y, bearing, angle_limit);
    pair.owner->SetRotation(*rotation, 1);
    if (turn != 0) TurnEntity(node, 0, turn, 0, 0);
    return 0;
}
