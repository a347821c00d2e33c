/*
 * Checks how a boxer reacts to a hit. WasHit gets the name of a hit sphere and adds a crunch for
 * each arm that is not punching, one for the face, and a reel, all queued in the boxer's animator
 * sequence 2. Most tests build a boxer, hit it and step the clock with Frame, reading child
 * visibility, position and can_move as they go. While the reel runs it holds can_move at 0, and at
 * its end can_move follows the match. Two tests run a reel by hand instead, and the last one reads
 * the platform's log of sound starts.
 */
#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/TEntity.h"
#include "engine/commands/EntityCommands.h"
#include "framework/TFramerate.h"
#include "framework/TGame.h"
#include "framework/TSoundResource.h"
#include "game/TBoxer.h"
#include "game/TBoxerArmHitAnimator.h"
#include "game/TBoxerFaceHitAnimator.h"
#include "game/TBoxerReelAnimator.h"
#include "platform/Sound.h"
#include "tests/game/BoxerScene.h"

namespace {

using Reaction = gametest::BoxerFrames;

// Keys come out in the order of the animators container, so the expected lists in the rows have to
// be written in that order, here alphabetical.
std::vector<std::string> Keys(const TBoxer& boxer) {
    std::vector<std::string> keys;
    for (const auto& entry : boxer.animators) keys.push_back(entry.first);
    return keys;
}

// Every outline below the pivot that is not hidden, by name.
std::vector<std::string> OutlinesShown(TEntity* pivot) {
    // The result follows the child numbers, left arm before right arm before body, and expected
    // vectors must keep that order. Only the outline's own hide flag is read, not that of the mesh
    // above it.
    std::vector<std::string> shown;
    for (int number = TBoxer::firstMeshChild; number <= TBoxer::lastMeshChild; ++number) {
        TEntity* mesh = GetChild(pivot, number);
        TEntity* outline = FindChild(mesh, "outline_" + EntityName(mesh));
        if (outline && outline->hide == 0) shown.push_back(EntityName(outline));
    }
    return shown;
}

// The punch is thrown just before the hit, or is null for a boxer hit while idle. The keys are the
// animators expected right after the hit.
struct HitRow {
    const char* name;
    int (TBoxer::*punch)();
    std::vector<std::string> keys;
};

TEST_F(Reaction, AHitCrunchesTheIdleArmsAndTheFaceAndReels) {
    const std::vector<HitRow> rows{
        {"idle", nullptr, {"crunch_face", "crunch_left", "crunch_right", "reel"}},
        {"left arm punching", &TBoxer::PunchLeft, {"crunch_face", "crunch_right", "punch_left", "reel"}},
        {"right arm punching", &TBoxer::PunchRight, {"crunch_face", "crunch_left", "punch_right", "reel"}},
    };
    for (const HitRow& row : rows) {
        SCOPED_TRACE(row.name);
        std::shared_ptr<TBoxer> boxer = world.Build("boxer2", 2);
        boxer->can_move = 1;
        if (row.punch) (boxer.get()->*row.punch)();
        // No frame runs between the punch and the hit, so the punch call alone must mark the arm
        // as busy. After PunchLeft there is no crunch_left, and punch_left stays in its place.
        boxer->WasHit("r_arm_punch_hit_sphere");
        EXPECT_EQ(Keys(*boxer), row.keys);
        // The punch is kept and every new one runs in the boxer's sequence 2, after it.
        const std::optional<AnimatorSequence>& sequence = boxer->animator_seq.lists[2];
        ASSERT_TRUE(sequence.has_value());
        EXPECT_EQ(sequence->back().key, "reel");
        // In the punching rows the four entries are the kept punch and the three new animators.
        EXPECT_EQ(sequence->size(), row.keys.size());
    }
    std::shared_ptr<TBoxer> boxer = world.Build("boxer2", 2);
    boxer->WasHit("l_arm_hit_hit_sphere");
    auto left = std::dynamic_pointer_cast<TBoxerArmHitAnimator>(boxer->GetAnimator("crunch_left"));
    auto right = std::dynamic_pointer_cast<TBoxerArmHitAnimator>(boxer->GetAnimator("crunch_right"));
    auto face = std::dynamic_pointer_cast<TBoxerFaceHitAnimator>(boxer->GetAnimator("crunch_face"));
    ASSERT_TRUE(left && right && face);
    // Each sequence goes from a rest pose to the hit pose and back: 2 and 6 are the resting arms,
    // 5 and 9 their blocks, 10 the body and 11 the hit body.
    EXPECT_EQ(left->sequence, (std::vector<std::int32_t>{2, 5, 2}));
    EXPECT_EQ(right->sequence, (std::vector<std::int32_t>{6, 9, 6}));
    EXPECT_EQ(face->sequence, (std::vector<std::int32_t>{10, 11, 10}));
    EXPECT_EQ(left->anim_speed, 200);
    EXPECT_EQ(face->anim_speed, 200);
}

TEST_F(Reaction, TheCrunchesShowTheBlockAndTheHitBodyForTwelveFramesAndEndOnTheRestPoses) {
    std::shared_ptr<TBoxer> boxer = world.Build("boxer2", 2);
    TEntity* pivot = boxer->GetNodeObject();
    boxer->WasHit("r_arm_punch_hit_sphere");
    auto shownOf = [pivot](int number) { return GetChild(pivot, number)->hide == 0; };
    // 200 ms at 16 ms a frame: a step every 13th frame.
    for (int frame = 1; frame <= 40; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        Frame(16);
        // Thirteen frames of 16 ms make 208 ms, the first multiple above 200, so the timed runs
        // fall in frames 1, 14, 27 and 40. The first already shows the middle pose, the second
        // returns to rest, the third is past the last pose and the fourth ends the crunch. That is
        // why crunch_face is still there in frame 39 and gone in frame 40.
        const bool crunching = frame < 14;
        EXPECT_EQ(shownOf(TBoxer::childLeftArmBlock), crunching);
        EXPECT_EQ(shownOf(TBoxer::childLeftArm), !crunching);
        EXPECT_EQ(shownOf(TBoxer::childRightArmBlock), crunching);
        EXPECT_EQ(shownOf(TBoxer::childBodyHit), crunching);
        EXPECT_EQ(shownOf(TBoxer::childBody), !crunching);
        EXPECT_EQ(boxer->GetAnimator("crunch_face") != nullptr, frame < 40);
    }
    EXPECT_EQ(boxer->GetAnimator("crunch_left"), nullptr);
}

// A direction of 1 drifts to the boxer's right and -1 to its left. Of these spheres only the two
// on the right arm give 1; the body sphere goes the same way as the left arm.
struct ReelRow {
    const char* sphere;
    float direction;
    int matchStarted;
};

TEST_F(Reaction, TheReelDriftsSidewaysAndBackWhileTheBoxerIsFrozenThenFollowsTheMatch) {
    const ReelRow rows[] = {
        {"r_arm_punch_hit_sphere", 1, 1}, {"r_arm_mesh_hit_sphere", 1, 0}, {"l_arm_punch_hit_sphere", -1, 1},
        {"l_arm_hit_hit_sphere", -1, 0},  {"body_hit_sphere", -1, 1},
    };
    for (const ReelRow& row : rows) {
        SCOPED_TRACE(row.sphere);
        std::shared_ptr<TBoxer> boxer = world.Build("boxer2", 2);
        TEntity* pivot = boxer->GetNodeObject();
        world.state->match_started = row.matchStarted;
        boxer->can_move = 1;
        // The reel's end time counts from the moment of the hit, so the clock is read with no
        // frame in between.
        const std::uint32_t hit = clock.Now();
        boxer->WasHit(row.sphere);
        auto reel = std::dynamic_pointer_cast<TBoxerReelAnimator>(boxer->GetAnimator("reel"));
        ASSERT_NE(reel, nullptr);
        EXPECT_EQ(reel->end_time, static_cast<std::int32_t>(hit + 250));
        EXPECT_EQ(reel->direction, row.direction);
        // The boxer's own moves and punches are refused from the reel's first run.
        int frames = 0;
        // Frame 15 comes 240 ms after the hit and frame 16 comes 256 ms after it, past the 250 ms
        // limit. The loop therefore leaves through the break in frame 16, where can_move has
        // already been set from the match and the checks for a frozen boxer no longer hold.
        while (boxer->GetAnimator("reel")) {
            const float x = EntityX(pivot, 1), z = EntityZ(pivot, 1);
            Frame(16);
            ++frames;
            if (!boxer->GetAnimator("reel")) break;
            // Read after the frame, so that it is the factor this step was made with and not that
            // of the frame before.
            const float factor = TGame::timer->speedfactor;
            EXPECT_NEAR(EntityX(pivot, 1) - x, row.direction * 0.3125f * factor, 1e-5);
            EXPECT_NEAR(EntityZ(pivot, 1) - z, -0.1375f * factor, 1e-5);
            EXPECT_EQ(boxer->can_move, 0);
            boxer->MoveForward();
            boxer->PunchRight();
            EXPECT_EQ(boxer->is_punching, 0);
        }
        // Moving in every frame up to 250 ms after the hit; the frame after ends it.
        EXPECT_EQ(frames, 16);
        EXPECT_EQ(boxer->can_move, row.matchStarted);
    }
}

TEST_F(Reaction, AtSpeedFactorOneTheReelMovesExactlyItsSteps) {
    std::shared_ptr<TBoxer> boxer = world.Build("boxer2", 2);
    TEntity* pivot = boxer->GetNodeObject();
    RotateEntity(pivot, 0, 90, 0, 1);              // facing -x: its right is +z
    auto reel = TBoxerReelAnimator::Create(1.9f);  // truncated to 1
    EXPECT_EQ(reel->direction, 1);
    // Calling OnAnimate directly instead of Frame keeps the factor at exactly 1, so the bare steps
    // show: 0.3125 to the right is +z here, and 0.1375 backwards is +x.
    TGame::timer->speedfactor = 1;
    reel->OnAnimate(boxer.get(), static_cast<int>(clock.Now()));
    EXPECT_NEAR(EntityZ(pivot, 1), 0.3125f, 1e-6);
    EXPECT_NEAR(EntityX(pivot, 1), 0.1375f, 1e-6);
    EXPECT_EQ(TBoxerReelAnimator::Create(-1.0f)->direction, -1);
    EXPECT_EQ(TBoxerReelAnimator::Create(-0.5f)->direction, 0);
}

TEST_F(Reaction, AReelEndingInAStateWithoutAMatchLeavesTheBoxerFrozen) {
    auto plain = std::make_shared<TGameState>();
    TGame::AddGameState("plain", plain);
    auto boxer = TBoxer::Create(1);
    plain->AddGameObject("boxer1", boxer);
    boxer->can_move = 1;
    boxer->AddAnimator("reel", TBoxerReelAnimator::Create(1), 2);
    // The clock has not moved since the reel was created, so a run at 251 ms is past its 250 ms
    // and ends it at once. Its key goes into the delete queue, and can_move, set to 1 above, is
    // left at 0.
    boxer->RunAnimator("reel", static_cast<int>(clock.Now() + 251));
    EXPECT_EQ(boxer->can_move, 0);
    EXPECT_EQ(boxer->GameObjectAnimatorDeleteQueue, std::list<std::string>{"reel"});
}

TEST_F(Reaction, ASecondHitRestartsTheReelAndTheCrunches) {
    std::shared_ptr<TBoxer> boxer = world.Build("boxer2", 2);
    world.state->match_started = 1;
    boxer->can_move = 1;
    boxer->WasHit("r_arm_punch_hit_sphere");
    // Ten frames are 160 ms, so the first reel still has six frames to go when the second hit
    // lands. Counting 16 frames afterwards shows that the time starts over, and can_move must stay
    // 0 throughout, so replacing a reel must not free the boxer.
    for (int frame = 0; frame < 10; ++frame) Frame(16);
    auto firstFace = boxer->GetAnimator("crunch_face");
    const std::uint32_t second = clock.Now();
    boxer->WasHit("l_arm_punch_hit_sphere");
    auto reel = std::dynamic_pointer_cast<TBoxerReelAnimator>(boxer->GetAnimator("reel"));
    EXPECT_EQ(reel->end_time, static_cast<std::int32_t>(second + 250));
    EXPECT_EQ(reel->direction, -1);
    auto face = std::dynamic_pointer_cast<TBoxerFaceHitAnimator>(boxer->GetAnimator("crunch_face"));
    EXPECT_NE(face, firstFace);
    EXPECT_EQ(face->current_anim, 0);
    int frames = 0;
    while (boxer->GetAnimator("reel")) {
        Frame(16);
        ++frames;
        if (boxer->GetAnimator("reel")) {
            EXPECT_EQ(boxer->can_move, 0);
        }
    }
    EXPECT_EQ(frames, 16);
    EXPECT_EQ(boxer->can_move, 1);
}

TEST_F(Reaction, HiddenOutlinesStayHiddenAtEveryStepOfEverySequence) {
    for (bool hidden : {false, true}) {
        SCOPED_TRACE(hidden ? "outlines hidden" : "outlines shown");
        std::shared_ptr<TBoxer> boxer = world.Build("boxer2", 2);
        TEntity* pivot = boxer->GetNodeObject();
        if (hidden) boxer->HideCelLines();
        boxer->can_move = 1;
        boxer->PunchLeft();
        boxer->WasHit("r_arm_punch_hit_sphere");
        std::vector<std::string> shownAtFirst;
        // The crunches end in frame 40 and the punch well before that, so after 45 frames no
        // animator may be left. The run passes through every step of the punch and the crunches.
        for (int frame = 1; frame <= 45; ++frame) {
            Frame(16);
            if (frame == 1) shownAtFirst = OutlinesShown(pivot);
            if (hidden) {
                EXPECT_EQ(OutlinesShown(pivot), std::vector<std::string>{}) << "frame " << frame;
            }
        }
        EXPECT_TRUE(boxer->animators.empty());
        // Without hiding, each step brings the shown mesh's outline along.
        if (!hidden) {
            EXPECT_EQ(shownAtFirst, (std::vector<std::string>{"outline_l_arm_punch_mesh_boxer2",
                                                              "outline_r_arm_block_mesh_boxer2",
                                                              "outline_boxer_hit_mesh_boxer2"}));
        }
    }
}

TEST_F(Reaction, HitAndBlockSoundOnTheBoxersOwnChannelsAndNothingWithoutTheSound) {
    std::shared_ptr<TBoxer> boxer = world.Build("boxer1", 1);
    // Logging starts after Build, so the counts below concern the reactions alone.
    platform::LogSoundStarts(true);
    boxer->WasHit("r_arm_punch_hit_sphere");
    ASSERT_EQ(platform::SoundStarts().size(), 1u);
    EXPECT_EQ(platform::SoundStarts()[0].file, "sounds/hit.ogg");
    EXPECT_EQ(platform::SoundStarts()[0].millisecs, clock.Now());
    EXPECT_TRUE(platform::ChannelPlaying(boxer->hit_channel));
    EXPECT_FALSE(platform::ChannelPlaying(boxer->block_channel));
    // Not the shared resource's channel.
    auto shared = std::dynamic_pointer_cast<TSoundResource>(world.game->GetGameResource("hit"));
    EXPECT_FALSE(platform::ChannelPlaying(shared->channel));

    boxer->PlayBlock();
    ASSERT_EQ(platform::SoundStarts().size(), 2u);
    EXPECT_EQ(platform::SoundStarts()[1].file, "sounds/block.ogg");
    EXPECT_TRUE(platform::ChannelPlaying(boxer->block_channel));

    // A sound can be missing in two ways, registered as null or not registered at all, and both
    // are tried. The boxer's channels were cued while the sounds existed, so having a channel is
    // not enough to start one.
    world.game->AddGameResource("hit", nullptr);
    world.game->RemoveGameResource("block");
    boxer->PlayHit();
    boxer->PlayBlock();
    EXPECT_EQ(platform::SoundStarts().size(), 2u);
    platform::LogSoundStarts(false);
}

}  // namespace
