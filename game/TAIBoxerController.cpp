#include "game/TAIBoxerController.h"

#include "framework/Vector3df.h"
#include "game/TBoxer.h"
#include "platform/Clock.h"
#include "platform/Convert.h"
#include "platform/Random.h"

namespace {

std::int32_t Now() { return static_cast<std::int32_t>(platform::Millisecs()); }

// Milliseconds from `earlier` to the clock.
std::int32_t SinceClock(std::int32_t earlier) {
    return platform::ClockDiff(platform::Millisecs(), static_cast<std::uint32_t>(earlier));
}

}  // namespace

std::shared_ptr<TAIBoxerController> TAIBoxerController::Create(const std::string& target,
                                                               const std::string& other) {
    auto controller = std::make_shared<TAIBoxerController>();
    controller->SetTarget(target);
    controller->SetOtherBoxer(other);
    return controller;
}

// The steps and their draws come in a fixed order, so that one seed always plays the same match.
int TAIBoxerController::OnUpdate() {
    TBoxerController::OnUpdate();
    const Boxers boxers = FindBoxers();
    if (!boxers || !boxers.boxer->can_move) return 0;
    const std::shared_ptr<TBoxer>& boxer = boxers.boxer;
    const std::shared_ptr<TBoxer>& other = boxers.other;

    const std::shared_ptr<Vector3df> target = other->GetPosition(1);
    const float distance = boxer->GetDistanceFrom(other.get());
    if (SinceClock(agression_start) > agression_length) current_mode = modeNormal;
    ChoosePunchSpeed(*boxer);
    if (distance <= punchReach && platform::RandomInt(0, 1) == 1) boxer->Punch(other.get());

    if (current_mode == modeAggressive) {
        // Twice forward; the sideways steps cancel.
        boxer->MoveForward();
        boxer->MoveLeft();
        boxer->MoveForward();
        boxer->MoveRight();
        return 0;
    }
    if (distance > approachDistance) {
        boxer->MoveTowards(target->_x, target->_y, target->_z);
        current_direction_end = 0;
        return 0;
    }
    if (distance < retreatDistance && current_direction == directionForward) {
        Retreat(*boxer, *other, *target, distance);
        return 0;
    }
    if (current_direction_end == 0 || SinceClock(current_direction_end) > 0) {
        DrawDirection();
        return 0;
    }
    Wander(*boxer);
    return 0;
}

void TAIBoxerController::ChoosePunchSpeed(TBoxer& boxer) {
    if (current_mode == modeAggressive) {
        boxer.punch_speed = aggressivePunchSpeed;
        return;
    }
    if (platform::RandomInt(0, punchSpeedOdds) == punchSpeedHit)
        boxer.punch_speed = platform::RandomInt(punchSpeedLowest, punchSpeedHighest);
}

void TAIBoxerController::Retreat(TBoxer& boxer, TBoxer& other, const Vector3df& from, float distance) {
    boxer.MoveAway(from._x, from._y, from._z);
    // Measured before the engine's collisions run: the gain is the step itself.
    if (boxer.GetDistanceFrom(&other) - distance < weakRetreatGain) ++agression_cnt;
    if (agression_cnt >= agression_countdown) {
        current_mode = modeAggressive;
        agression_cnt = 0;
        agression_start = Now();
    }
    current_direction_end = 0;
}

void TAIBoxerController::DrawDirection() {
    current_direction_start = Now();
    // Formed in single precision: from a clock of 2^24 ms on, the end is rounded to the float grid and
    // may lie just before the start, and the next wander frame draws again.
    const float end = static_cast<float>(current_direction_start) + platform::RandomFloat() * wanderMs;
    current_direction_end = platform::FloatToInt(end);
    current_direction = platform::RandomInt(directionForward, directionRight);
}

void TAIBoxerController::Wander(TBoxer& boxer) {
    switch (current_direction) {
        case directionForward: boxer.MoveForward(); break;
        case directionBackward: boxer.MoveBackward(); break;
        case directionLeft: boxer.MoveLeft(); break;
        case directionRight: boxer.MoveRight(); break;
        default: break;
    }
}
