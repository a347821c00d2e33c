#include "game/TRingCollisions.h"

#include "engine/TCollisionPair.h"
#include "engine/commands/CollisionCommands.h"
#include "engine/commands/EntityCommands.h"
#include "game/RingKeys.h"
#include "game/TBoxer.h"
#include "game/TBoxerPunchAnimator.h"
#include "game/TBoxingRing.h"
#include "game/TPlayer.h"

namespace {

// The boxer's punch under way: the left arm's first.
std::shared_ptr<TBoxerPunchAnimator> PunchUnderWay(TBoxer& boxer) {
    if (auto left = std::dynamic_pointer_cast<TBoxerPunchAnimator>(boxer.GetAnimator(TBoxer::punchLeftKey)))
        return left;
    return std::dynamic_pointer_cast<TBoxerPunchAnimator>(boxer.GetAnimator(TBoxer::punchRightKey));
}

// The hit sphere of the arm mesh the punch reports, or none.
TEntity* FistSphere(TBoxer& boxer, TBoxerPunchAnimator& punch) {
    TEntity* arm = GetChild(boxer.GetNodeObject(), punch.GetCurrentChildNumber());
    auto found = boxer.hit_spheres.find(arm);
    return arm && found != boxer.hit_spheres.end() ? found->second : nullptr;
}

bool InContact(TEntity* fist, TEntity* sphere) {
    return EntityDistance(fist, sphere) < GetEntityRadius(fist) + GetEntityRadius(sphere);
}

}  // namespace

std::shared_ptr<TRingCollisions> TRingCollisions::Create() {
    auto collisions = std::make_shared<TRingCollisions>();
    collisions->Init();
    return collisions;
}

int TRingCollisions::Init() {
    for (int boxerType : {TBoxingRing::whiteEntityType, TBoxingRing::blackEntityType})
        Collisions(boxerType, TBoxingRing::ringEntityType, TCollisionPair::methodPolygon,
                   TCollisionPair::responseSlideFree);
    return 0;
}

int TRingCollisions::OnAnimate(TGameState* state, int) {
    auto* ring = dynamic_cast<TBoxingRing*>(state);
    if (!ring) return 0;
    std::shared_ptr<TBoxer> white = ring->FindBoxer(whiteBoxerKey);
    std::shared_ptr<TBoxer> black = ring->FindBoxer(blackBoxerKey);
    std::shared_ptr<TPlayer> whitePlayer = ring->FindPlayer(whitePlayerKey);
    std::shared_ptr<TPlayer> blackPlayer = ring->FindPlayer(blackPlayerKey);
    if (!white || !black) return 0;
    ResolvePunch(*ring, *white, *black, whitePlayer.get());
    ResolvePunch(*ring, *black, *white, blackPlayer.get());
    return 0;
}

void TRingCollisions::ResolvePunch(const TBoxingRing& ring, TBoxer& attacker, TBoxer& defender,
                                   TPlayer* player) {
    if (attacker.is_punching == 0 || attacker.punch_landed != 0) return;
    std::shared_ptr<TBoxerPunchAnimator> punch = PunchUnderWay(attacker);
    if (!punch || punch->still_potent == 0) return;
    TEntity* fist = FistSphere(attacker, *punch);
    if (!fist) return;
    bool contact = false;
    for (const auto& [mesh, sphere] : defender.hit_spheres) {
        // A sphere goes with its mesh: only the poses shown, and the body, are in play.
        if (EntityHidden(sphere) != 0 || !InContact(fist, sphere)) continue;
        contact = true;
        punch->Reverse();
        if (EntityName(sphere) == TBoxer::bodySphereName) {
            attacker.punch_landed = 1;
            // After the end the result stands: the punch lands without a point.
            if (player && ring.match_started != 0) player->score += 1;
            defender.WasHit(EntityName(fist));
        } else {
            defender.PlayBlock();
        }
    }
    // Turned back, the punch still reports its full reach until its next step: it must not land then.
    if (contact) punch->still_potent = 0;
}
