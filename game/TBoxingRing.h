#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "game/TPugnaroGameState.h"

class TBoxer;
class TPlayer;

// The state "BoxingRing": the match. Entering builds the ring, the two boxers and the eight views, hides
// the pointer and registers the match's animators (keys, punches, start delay, end test); the state
// keeps the clock and the status text the head-up display shows; StartMatch and EndMatch ring the bell,
// free or freeze the boxers, start or stop the clock and set the result; leaving tears it all down.
// The one object is reused for every match, so entering sets every value a match depends on again.
//
// A missing player shows no score and counts 0; a player without its boxer is passed over when the boxers
// are freed or frozen. Each missing member is said once per entry on the debug channel.
class TBoxingRing : public TPugnaroGameState {
  public:
    static constexpr const char* ringModelFile = "models/ring.b3d";
    static constexpr const char* ringMeshName = "boxing_ring";
    static constexpr float ringOutlineWidth = 0.075f;
    // The ring mesh's collision type; the boxers' are 1 and 2.
    static constexpr int ringEntityType = 3;
    static constexpr int whiteEntityType = 1;
    static constexpr int blackEntityType = 2;
    static constexpr float orthoZoom = 0.035f;
    // The sequence every animator of the match runs in.
    static constexpr int matchSequence = 2;
    static constexpr std::int32_t matchMinutes = 2;
    // The score that ends a match at once.
    static constexpr std::int32_t knockOutScore = 100;

    std::int32_t min_remaining = 0;
    std::int32_t secs_remaining = 0;
    std::int32_t match_started = 0;  // 1 from StartMatch to EndMatch
    std::string status_msg;          // drawn while no match runs

    virtual int SetStatusMsg(const std::string& text);
    // The clock back to 2:00.
    virtual int ResetTime();
    // The clock as "m:ss".
    virtual std::string GetTimeRemaining();
    // The bell, both boxers free to move, the match running, the clock started.
    virtual int StartMatch();
    // The bell, both boxers frozen, the clock stopped at what it shows, the match over, the result as the
    // status text, and the return to the title menu 8000 ms on.
    virtual int EndMatch();
    // The ring: its gold mesh, outlined, scaled, placed, shaded, of collision type 3.
    virtual int InitBoxingRing();
    // The white and the black boxer, placed facing each other.
    virtual int InitBoxers();
    // The eight views, then the one the settings name made current ("ortho_view" for none); a key that
    // names no view is fatal.
    virtual int InitGameViews();

    int OnSetGameState(std::shared_ptr<TGameState> previous) override;
    // Both scores in their boxers' colours, the clock, and the status text while no match runs.
    int OnRender2D() override;
    // Pointer shown; views, objects (players and controllers too) and animators removed; the engine's
    // collision rules, entities and cached textures freed.
    int OnLeaveGameState(std::shared_ptr<TGameState> next) override;

    // The player or the boxer under the key, or none (said once per entry).
    std::shared_ptr<TPlayer> FindPlayer(const std::string& key);
    std::shared_ptr<TBoxer> FindBoxer(const std::string& key);

  private:
    // Each boxer's animators that keep it facing the other, on the floor and apart.
    void AddPositioningAnimators(TBoxer& white, TBoxer& black);
    // The player's boxer, or none (said once per entry).
    std::shared_ptr<TBoxer> FindAvatarBoxer(const std::string& playerKey);
    // Both players' boxers free to move (1) or frozen (0).
    void SetBoxersCanMove(std::int32_t canMove);
    // The player's score; 0 without the player.
    std::int32_t ScoreOf(const std::string& playerKey);
    void ReportMissingOnce(const std::string& what);

    std::set<std::string> reportedMissing_;  // since the last entry
};
