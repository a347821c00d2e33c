// Punch resolution on the generated boxers, one frame at a time on the fake clock: what lands, what is
// blocked, who scores and who reacts.
#include "game/TRingCollisions.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/TEntity.h"
#include "engine/commands/EntityCommands.h"
#include "game/RingKeys.h"
#include "game/TBoxer.h"
#include "game/TBoxerPunchAnimator.h"
#include "game/TPlayer.h"
#include "platform/Sound.h"
#include "tests/game/BoxerScene.h"

namespace {

constexpr std::uint32_t frameMs = 16;

int SoundsOf(const std::string& file) {
    int count = 0;
    for (const platform::SoundStart& start : platform::SoundStarts()) count += start.file == file;
    return count;
}

std::size_t Count(const std::vector<std::string>& lines, const std::string& part) {
    std::size_t count = 0;
    for (const std::string& line : lines) count += line.find(part) != std::string::npos;
    return count;
}

// Both built boxers with their players in the ring's state, the resolver registered as the ring does, the
// match running and the sounds logged.
class Resolution : public gametest::BoxerFrames {
  protected:
    // The base has to build the world first, since the boxers, players and resolver all go into
    // its state.
    void SetUp() override {
        BoxerFrames::SetUp();
        white = world.Build(whiteBoxerKey, 1);
        black = world.Build(blackBoxerKey, 2);
        AddPlayer(whitePlayerKey, whiteBoxerKey);
        AddPlayer(blackPlayerKey, blackBoxerKey);
        world.state->AddAnimator("collision_manager", TRingCollisions::Create(), 2);
        world.state->match_started = 1;
        white->can_move = 1;
        black->can_move = 1;
        platform::LogSoundStarts(true);
    }
    void TearDown() override {
        platform::LogSoundStarts(false);
        BoxerFrames::TearDown();
    }

    void AddPlayer(const char* key, const char* boxerKey) {
        world.state->AddGameObject(key, TPlayer::Create(boxerKey, ""));
    }
    std::shared_ptr<TBoxer> Boxer(const std::string& key) {
        return std::dynamic_pointer_cast<TBoxer>(world.state->GetGameObject(key));
    }
    std::int32_t Score(const char* key) {
        auto player = std::dynamic_pointer_cast<TPlayer>(world.state->GetGameObject(key));
        // -1 tells a missing player from one who has not scored.
        return player ? player->score : -1;
    }

    // The boxer at (x, 0, z) facing yaw.
    static void Place(TBoxer& boxer, float x, float z, float yaw) {
        PositionEntity(boxer.GetNodeObject(), x, 0, z, 1);
        RotateEntity(boxer.GetNodeObject(), 0, yaw, 0, 1);
    }
    // The puncher at the origin facing +z, the other at (x, 0, z) pointed at it.
    static void Face(TBoxer& puncher, TBoxer& other, float x, float z) {
        Place(puncher, 0, 0, 0);
        PositionEntity(other.GetNodeObject(), x, 0, z, 1);
        // Done last, because the turn is worked out from where the other now stands.
        PointEntity(other.GetNodeObject(), puncher.GetNodeObject(), 0);
    }

    // Frames until the boxer's punch is gone (at most a second).
    void FinishPunch(TBoxer& boxer) {
        // Sixty frames of 16 ms are 960 ms. The cap keeps a punch that does not end from looping
        // forever; with no punch running this returns at once.
        for (int frame = 0; frame < 60 && boxer.is_punching; ++frame) Frame(frameMs);
    }

    // The fixture owns the boxers too, so a test can take one out of the ring and still use it.
    std::shared_ptr<TBoxer> white, black;
};

// Whether the fist the punch reports reaches the other's body sphere.
bool FistOnBody(TBoxer& attacker, TBoxerPunchAnimator& punch, TBoxer& defender) {
    // The arm that punches is a child of the boxer's node, found by the number the punch reports.
    // Spheres are looked up by the node they belong to, and at() throws if a node has none.
    TEntity* arm = GetChild(attacker.GetNodeObject(), punch.GetCurrentChildNumber());
    TEntity* fist = attacker.hit_spheres.at(arm);
    TEntity* body = defender.hit_spheres.at(defender.GetNodeObject());
    return EntityDistance(fist, body) < fist->radius_x + body->radius_x;
}

struct PunchRow {
    const char* name;
    const char* puncher;
    const char* other;
    const char* scorer;
    const char* loser;
    float x, z;  // where the other stands
    int points, hits, blocks;
};

void PrintTo(const PunchRow& row, std::ostream* out) { *out << row.name; }

class OnePunch : public Resolution, public ::testing::WithParamInterface<PunchRow> {};

TEST_P(OnePunch, ScoresOnceOnTheBodyAndNothingOnTheGuard) {
    const PunchRow& row = GetParam();
    std::shared_ptr<TBoxer> puncher = Boxer(row.puncher);
    std::shared_ptr<TBoxer> other = Boxer(row.other);
    Face(*puncher, *other, row.x, row.z);
    puncher->Punch(other.get());
    // Keeping the pointer holds the animator alive after the boxer drops it, so the loop can read
    // it in the frame where the punch ends.
    auto punch = std::dynamic_pointer_cast<TBoxerPunchAnimator>(puncher->GetAnimator(TBoxer::punchRightKey));
    ASSERT_NE(punch, nullptr);
    int framesOnBody = 0;
    bool reacted = false;
    for (int frame = 0; frame < 60 && puncher->is_punching; ++frame) {
        Frame(frameMs);
        framesOnBody += FistOnBody(*puncher, *punch, *other);
        // Looks only at the first frame with a reel: by then the punch has spent its force, so
        // still_potent is 0 and a longer contact cannot score again.
        if (!reacted && other->GetAnimator(TBoxer::reelKey)) {
            reacted = true;
            EXPECT_EQ(punch->still_potent, 0);
            EXPECT_EQ(puncher->punch_landed, 1);
            for (const char* key : {TBoxer::crunchLeftKey, TBoxer::crunchRightKey, TBoxer::crunchFaceKey})
                EXPECT_NE(other->GetAnimator(key), nullptr) << key;
        }
    }
    // Shows that the loop ended because the punch did, not at its cap of 60 frames.
    EXPECT_EQ(puncher->is_punching, 0);
    // Well past the punch: nothing more.
    for (int frame = 0; frame < 30; ++frame) Frame(frameMs);
    EXPECT_EQ(Score(row.scorer), row.points);
    EXPECT_EQ(Score(row.loser), 0);
    EXPECT_EQ(reacted, row.hits == 1);
    EXPECT_EQ(SoundsOf("sounds/hit.ogg"), row.hits);
    EXPECT_EQ(SoundsOf("sounds/block.ogg"), row.blocks);
    if (row.hits) {
        EXPECT_GT(framesOnBody, 1);  // the contact lasts, the point does not repeat
    } else {
        EXPECT_EQ(puncher->punch_landed, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Boxers, OnePunch,
    ::testing::Values(PunchRow{"WhiteOnTheBody", "boxer1", "boxer2", "player1", "player2", 2.45f, 7, 1, 1, 0},
                      PunchRow{"WhiteOnTheGuard", "boxer1", "boxer2", "player1", "player2", 0.3f, 7.5f, 0, 0, 1},
                      PunchRow{"BlackOnTheBody", "boxer2", "boxer1", "player2", "player1", 2.45f, 7, 1, 1, 0},
                      PunchRow{"BlackOnTheGuard", "boxer2", "boxer1", "player2", "player1", 0.3f, 7.5f, 0, 0, 1}),
    [](const ::testing::TestParamInfo<PunchRow>& info) { return std::string(info.param.name); });

struct ReachRow {
    const char* name;
    float z;  // of the other, facing away; its body sphere is half a unit further
    int points;
};

// The white fist at full reach stands at (2.45, 0, 6.5); the black body sphere 1.5 beyond touches it.
TEST_F(Resolution, SpheresExactlyTheirRadiiApartDoNotTouch) {
    // At 7.5 the body sphere stands at 7.5 + 0.5 = 8, which is 1.5 from the fist at 6.5. That
    // equals the sum of the radii and the test for contact is strict, so nothing scores; at 7.49
    // the gap is 1.49 and it does.
    const ReachRow rows[] = {{"exactly the radii apart", 7.5f, 0}, {"a little closer", 7.49f, 1}};
    for (const ReachRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row needs fresh boxers and scores. Tearing down first keeps the calls paired with
        // the SetUp and TearDown that GoogleTest runs around the test.
        TearDown();
        SetUp();
        Place(*white, 0, 0, 0);
        Place(*black, 2.45f, row.z, 0);
        white->PunchRight();
        FinishPunch(*white);
        EXPECT_EQ(Score(whitePlayerKey), row.points);
        EXPECT_EQ(black->GetAnimator(TBoxer::reelKey) != nullptr, row.points == 1);
    }
}

TEST_F(Resolution, BothBoxersLandInTheSameFrameAndEachScores) {
    // Face to face, each right fist in line with the other's body.
    Place(*white, 0, 0, 0);
    // Turned by 180 degrees, black's right fist reaches out along x = 2.45 - 2.45 = 0, where
    // white's body is.
    Place(*black, 2.45f, 7, 180);
    white->Punch(black.get());
    black->Punch(white.get());
    ASSERT_NE(white->GetAnimator(TBoxer::punchRightKey), nullptr);
    ASSERT_NE(black->GetAnimator(TBoxer::punchRightKey), nullptr);
    int frame = 0;
    // Stops at the first frame with any point, so the checks below hold only if both scored in
    // that same frame; one hit must not end the pass before the other is tested.
    while (Score(whitePlayerKey) == 0 && Score(blackPlayerKey) == 0 && frame < 60) {
        Frame(frameMs);
        ++frame;
    }
    EXPECT_EQ(Score(whitePlayerKey), 1);
    EXPECT_EQ(Score(blackPlayerKey), 1);
    EXPECT_NE(white->GetAnimator(TBoxer::reelKey), nullptr);
    EXPECT_NE(black->GetAnimator(TBoxer::reelKey), nullptr);
    FinishPunch(*white);
    FinishPunch(*black);
    EXPECT_EQ(Score(whitePlayerKey), 1);
    EXPECT_EQ(Score(blackPlayerKey), 1);
}

TEST_F(Resolution, APunchThatLandsAfterTheEndReactsAndScoresNothing) {
    Face(*white, *black, 2.45f, 7);
    white->Punch(black.get());
    // The punch is already under way when the match ends; it still lands and makes black reel, but
    // the score stays.
    world.state->EndMatch();
    ASSERT_EQ(world.state->status_msg, "It's a Draw!");
    FinishPunch(*white);
    EXPECT_EQ(white->punch_landed, 1);
    EXPECT_NE(black->GetAnimator(TBoxer::reelKey), nullptr);
    EXPECT_EQ(SoundsOf("sounds/hit.ogg"), 1);
    EXPECT_EQ(Score(whitePlayerKey), 0);
}

TEST_F(Resolution, AMissingPlayerScoresNothingAndAMissingBoxerEndsResolutionEachSaidOnce) {
    world.state->RemoveGameObject(whitePlayerKey);
    Face(*white, *black, 2.45f, 7);
    white->Punch(black.get());
    FinishPunch(*white);
    EXPECT_EQ(white->punch_landed, 1);
    EXPECT_NE(black->GetAnimator(TBoxer::reelKey), nullptr);
    EXPECT_EQ(Score(blackPlayerKey), 0);

    world.state->RemoveGameObject(blackBoxerKey);
    // Still 1 from the first punch; cleared so that the check below speaks for the second one.
    white->punch_landed = 0;
    white->PunchRight();
    FinishPunch(*white);
    EXPECT_EQ(white->punch_landed, 0);
    EXPECT_EQ(Count(world.debug.All(), "the ring holds no player \"player1\""), 1u);
    // The second punch runs over many frames without black, so a count of 1 shows that the message
    // is not repeated.
    EXPECT_EQ(Count(world.debug.All(), "the ring holds no boxer \"boxer2\""), 1u);
}

}  // namespace
