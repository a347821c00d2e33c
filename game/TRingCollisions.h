#pragma once

#include <memory>

#include "framework/TCollisionManager.h"

class TBoxer;
class TBoxingRing;
class TPlayer;

// The ring's punch resolution, once a frame after the boxers have moved: the hit sphere of a punching
// fist against the opponent's shown spheres. A guarding arm turns the punch back with the block sound; the
// body turns it back, scores the puncher's player a point while the match runs and makes the opponent
// react. Creating it registers the rules that keep both boxers out of the ring's mesh.
class TRingCollisions : public TCollisionManager {
  public:
    // A new resolver whose collision rules are registered.
    static std::shared_ptr<TRingCollisions> Create();
    // Both boxers swept against the ring's triangles, sliding along them.
    virtual int Init();
    // White punching black for "player1", then black punching white for "player2". A missing boxer ends
    // both; a missing player scores nothing. Always 0.
    int OnAnimate(TGameState* state, int ms) override;

  private:
    // One attacker's punch against the defender's spheres; every sphere in contact counts.
    void ResolvePunch(const TBoxingRing& ring, TBoxer& attacker, TBoxer& defender, TPlayer* player);
};
