// The ring state as a match sees it: what entering builds, the views, the head-up display, the start and
// the end of a match, and what leaving takes down.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/TBrush.h"
#include "engine/TCamera.h"
#include "engine/TCollisionPair.h"
#include "engine/TEntity.h"
#include "engine/TTexture.h"
#include "engine/commands/CollisionCommands.h"
#include "engine/commands/EntityCommands.h"
#include "framework/FrameworkModule.h"
#include "framework/Recti.h"
#include "framework/SColor.h"
#include "framework/TFontResource.h"
#include "framework/TGameStateAnimator.h"
#include "framework/TGameView.h"
#include "framework/TTarnIni.h"
#include "game/GameClasses.h"
#include "game/SharedResources.h"
#include "game/TBoxerBumperAnimator.h"
#include "game/TBoxerFaceBoxerAnimator.h"
#include "game/TBoxerMaintainYAnimator.h"
#include "game/TBoxingRingOrthogonalGameView.h"
#include "game/TRing.h"
#include "game/TRingCollisions.h"
#include "game/TRingTimerAnimator.h"
#include "gui/vv_TGadget.h"
#include "platform/Draw2DRecorder.h"
#include "platform/ImageFont.h"
#include "platform/TypeRegistry.h"
#include "tests/game/RingHarness.h"

namespace {

using Ring = gametest::RingHarness<gametest::GameHarness>;
using gametest::RingBoxer;
using gametest::RingPlayer;
using gametest::RingState;

// Takes the name from the type registry, so it reflects the object's run-time class and not the
// static type of the reference. An object whose class has no registry entry reads as "?", which
// makes a comparison fail with a message instead of dereferencing null.
std::string ClassName(platform::Object& object) {
    const platform::ClassInfo* info = platform::ClassOf(object);
    return info ? info->Name() : std::string("?");
}

// The cast gives null when the ring state holds no TRing under ringKey, and that null is passed on
// as a null mesh, so a test has to check the result before it reads the brush or the children.
TEntity* RingMesh() {
    auto ring = std::dynamic_pointer_cast<TRing>(RingState()->GetGameObject(ringKey));
    return ring ? ring->GetNodeObject() : nullptr;
}

TEST_F(Ring, EnteringBuildsTheRingTwoBoxersAndEightViewsWithTheClockAtTwoAndThePointerHidden) {
    EnterRing();
    std::shared_ptr<TBoxingRing> ring = RingState();
    std::vector<std::string> objects;
    // The vectors are compared by order as well as by content, so the expected keys stand in the
    // order in which the container yields them.
    for (const auto& [key, object] : ring->GameObjects) objects.push_back(key);
    EXPECT_EQ(objects, (std::vector<std::string>{"boxer1", "boxer2", "player1", "player2", "ring"}));
    // Eight is the six fixed views plus one view for each of the two boxers; the view test below
    // goes through them by key.
    EXPECT_EQ(ring->GameViews.size(), 8u);
    EXPECT_EQ(ring->GetTimeRemaining(), "2:00");
    EXPECT_EQ(ring->match_started, 0);
    // SDL_QUERY reads the pointer's state without changing it, so the check does not disturb what
    // it measures.
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
    EXPECT_EQ(RingPlayer(whitePlayerKey)->GetAvatar(), RingBoxer(whiteBoxerKey));
    EXPECT_EQ(RingPlayer(blackPlayerKey)->GetAvatar(), RingBoxer(blackBoxerKey));
}

TEST_F(Ring, EachBoxerFacesKeepsToTheFloorAndKeepsApartFromTheOtherInThatOrder) {
    EnterRing();
    const std::pair<const char*, const char*> pairs[] = {{whiteBoxerKey, blackBoxerKey},
                                                         {blackBoxerKey, whiteBoxerKey}};
    for (const auto& [key, other] : pairs) {
        SCOPED_TRACE(key);
        std::shared_ptr<TBoxer> boxer = RingBoxer(key);
        ASSERT_NE(boxer, nullptr);
        // The list is optional. The fatal check has to come before the dereference below, which
        // would be undefined for a list that was never created.
        ASSERT_TRUE(boxer->animator_seq.lists[2].has_value());
        std::vector<std::string> keys;
        for (const AnimatorSlot& slot : *boxer->animator_seq.lists[2]) keys.push_back(slot.key);
        // Comparing whole vectors pins the order too: the boxer is turned first, then put back on
        // the floor, then pushed apart. An extra or doubled animator would also fail here.
        EXPECT_EQ(keys, (std::vector<std::string>{"face_boxer", "maintain_y", "bumper"}));
        auto face = std::dynamic_pointer_cast<TBoxerFaceBoxerAnimator>(boxer->GetAnimator("face_boxer"));
        auto bumper = std::dynamic_pointer_cast<TBoxerBumperAnimator>(boxer->GetAnimator("bumper"));
        ASSERT_NE(face, nullptr);
        ASSERT_NE(bumper, nullptr);
        EXPECT_NE(std::dynamic_pointer_cast<TBoxerMaintainYAnimator>(boxer->GetAnimator("maintain_y")), nullptr);
        // Each boxer must point at the opponent. Running the loop with the pair both ways round
        // catches a boxer that was given its own key.
        EXPECT_EQ(face->other_boxer_key, other);
        EXPECT_EQ(face->angle_limit, 35.0f);
        EXPECT_EQ(bumper->other_boxer_key, other);
        EXPECT_EQ(bumper->distance, 4.0f);
    }
}

TEST_F(Ring, EveryEntryRegistersTheMatchAnimatorsAndTheBoxersRulesAgainstTheRing) {
    // Enters twice because the ring state outlives a match and the collision rules sit in a static
    // list. Anything left over from the first entry would make the exact lists of the second pass
    // too long.
    for (int entry = 0; entry < 2; ++entry) {
        SCOPED_TRACE(entry);
        EnterRing();
        std::shared_ptr<TBoxingRing> ring = RingState();
        EXPECT_NE(std::dynamic_pointer_cast<TRingCollisions>(ring->GetAnimator("collision_manager")), nullptr);
        ASSERT_TRUE(ring->animator_seq.lists[2].has_value());
        std::vector<std::string> keys;
        for (const AnimatorSlot& slot : *ring->animator_seq.lists[2]) keys.push_back(slot.key);
        EXPECT_EQ(keys, (std::vector<std::string>{"key_input", "collision_manager", "start_delay",
                                                  "check_for_end"}));
        std::vector<std::vector<int>> rules;
        // Each rule becomes {source type, destination type, method, response}. Types 1 and 2 are
        // the white and the black boxer and type 3 is the ring, as other tests here check, so {1,
        // 3, 2, 4} sets the white boxer against the ring. No rule sets one boxer against the
        // other.
        for (const TCollisionPair& rule : TCollisionPair::list)
            rules.push_back({rule.src_type, rule.des_type, rule.col_method, rule.response});
        EXPECT_EQ(rules, (std::vector<std::vector<int>>{{1, 3, 2, 4}, {2, 3, 2, 4}}));
    }
}

TEST_F(Ring, EveryEntrySetsTheClockAndTheMatchFlagAgain) {
    EnterRing();
    for (int entry = 0; entry < 2; ++entry) {
        // These values differ on purpose from what an entry sets. A clock at 0:07 and a raised
        // match flag would survive into the checks if the entry skipped its reset.
        RingState()->min_remaining = 0;
        RingState()->secs_remaining = 7;
        RingState()->match_started = 1;
        EnterRing();
        EXPECT_EQ(RingState()->GetTimeRemaining(), "2:00") << entry;
        EXPECT_EQ(RingState()->match_started, 0) << entry;
    }
}

TEST_F(Ring, TheRingIsTheGoldMeshOutlinedScaledPlacedAndOfTypeThree) {
    EnterRing();
    TEntity* mesh = RingMesh();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(EntityName(mesh), "boxing_ring");
    // The brush keeps colours as fractions of one, so they are scaled by 255 to compare with byte
    // values: a red of 197 is stored as about 0.7725. The tolerance takes up the float rounding.
    EXPECT_NEAR(mesh->brush->red * 255, 197, 0.01);
    EXPECT_NEAR(mesh->brush->green * 255, 146, 0.01);
    EXPECT_NEAR(mesh->brush->blue * 255, 58, 0.01);
    // Fatal, because the next line reads child 1; children are numbered from 1, not 0.
    ASSERT_EQ(CountChildren(mesh), 1);
    EXPECT_EQ(EntityName(GetChild(mesh, 1)), "outline_boxing_ring");
    EXPECT_FLOAT_EQ(EntityScaleX(mesh, 0), 1.5f);
    EXPECT_FLOAT_EQ(EntityScaleY(mesh, 0), 0.5f);
    EXPECT_FLOAT_EQ(EntityScaleZ(mesh, 0), 1.5f);
    EXPECT_FLOAT_EQ(EntityX(mesh, 0), 18);
    EXPECT_FLOAT_EQ(EntityY(mesh, 0), 0);
    EXPECT_FLOAT_EQ(EntityZ(mesh, 0), -10);
    EXPECT_EQ(GetEntityType(mesh), 3);
}

TEST_F(Ring, WithoutTheRingModelACubeIsColouredOutlinedScaledPlacedAndShadedInstead) {
    // The model has to be gone before the ring is entered, since entering is what builds the mesh.
    // The cube must then carry the same name, scale, place and type as the model, so that
    // collisions and view changes treat it alike.
    app.Remove("models/ring.b3d");
    EnterRing();
    TEntity* mesh = RingMesh();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(EntityName(mesh), "boxing_ring");
    EXPECT_NEAR(mesh->brush->red * 255, 197, 0.01);
    ASSERT_EQ(CountChildren(mesh), 1);
    EXPECT_EQ(EntityName(GetChild(mesh, 1)), "outline_boxing_ring");
    EXPECT_FLOAT_EQ(EntityScaleX(mesh, 0), 1.5f);
    EXPECT_FLOAT_EQ(EntityZ(mesh, 0), -10);
    EXPECT_EQ(GetEntityType(mesh), 3);
    // The missing model is reported exactly once, by a line that names the file.
    EXPECT_EQ(DebugLinesWith("ring.b3d").size(), 1u);
    // The ring is entered in the top view, which draws it flat with a single texture slot.
    // Changing to another view brings the shading back, and only then do the three slots show that
    // the cube was shaded at all.
    RingState()->SetGameView("overhead_view");
    EXPECT_EQ(mesh->brush->no_texs, 3);
}

TEST_F(Ring, TheBoxersStandInTheirCornersFacingEachOther) {
    EnterRing();
    TEntity* white = RingBoxer(whiteBoxerKey)->GetNodeObject();
    TEntity* black = RingBoxer(blackBoxerKey)->GetNodeObject();
    EXPECT_NEAR(EntityX(white, 0), -16.7f, 1e-4);
    EXPECT_NEAR(EntityZ(white, 0), 11, 1e-4);
    EXPECT_NEAR(EntityX(black, 0), 17.5f, 1e-4);
    EXPECT_NEAR(EntityZ(black, 0), -12.5f, 1e-4);
    EXPECT_FLOAT_EQ(EntityY(white, 0), 0);
    EXPECT_FLOAT_EQ(EntityY(black, 0), 0);
    // The direction from white to black is the difference of their places: 17.5 + 16.7 = 34.2
    // along x and -12.5 - 11 = -23.5 along z. White's yaw must equal the yaw of that vector, and
    // black's must lie half a turn from it once whole turns are dropped.
    const float towardsBlack = VectorYaw(17.5f + 16.7f, 0, -12.5f - 11);
    EXPECT_NEAR(EntityYaw(white, 0), towardsBlack, 0.01);
    EXPECT_NEAR(std::remainder(EntityYaw(black, 0) - towardsBlack, 360.0f), 180, 0.01);
    EXPECT_EQ(RingBoxer(whiteBoxerKey)->entity_type, 1);
    EXPECT_EQ(RingBoxer(blackBoxerKey)->entity_type, 2);
    EXPECT_EQ(RingBoxer(whiteBoxerKey)->color->_red, 214);
    EXPECT_EQ(RingBoxer(blackBoxerKey)->color->_red, 0);
}

// One expected view: its key, its class, the name of its camera, then the camera's place and its
// angles in degrees. Rows are filled by position, so two swapped numbers would still compile.
struct ViewRow {
    const char* key;
    const char* viewClass;
    const char* camera;
    float x, y, z, pitch, yaw, roll;
};

TEST_F(Ring, TheEightViewsHaveTheirClassesAndCamerasInPlace) {
    // Only the six views with cameras of their own are listed. The two boxer views are checked at
    // the end of the test, because they show a camera that belongs to the boxer.
    const ViewRow rows[] = {
        {"free_view", "TFreeCameraGameView", "free_view_cam", 0, 32, -10, 75, 0, 0},
        {"overhead_view", "TGameView", "overhead_cam", 0, 32, 0, 90, 0, 0},
        {"overhead_angled_view", "TGameView", "overhead_angled_cam", 0, 32, -10, 75, 0, 0},
        {"overhead_angled_black_corner", "TGameView", "overhead_angled_black_corner_cam", 24.5f, 16, -18.5f,
         45, 50, 0},
        {"overhead_angled_white_corner", "TGameView", "overhead_angled_white_corner_cam", -24, 16, 15, 45,
         -130, 0},
        {"ortho_view", "TBoxingRingOrthogonalGameView", "ortho_cam", 0, 25, 0, 90, 0, 0},
    };
    EnterRing();
    for (const ViewRow& row : rows) {
        SCOPED_TRACE(row.key);
        std::shared_ptr<TGameView> view = RingState()->GetGameView(row.key);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(ClassName(*view), row.viewClass);
        // Fatal, because front() on an empty list is undefined.
        ASSERT_EQ(view->cameras.size(), 1u);
        TCamera* camera = view->cameras.front();
        EXPECT_EQ(EntityName(camera), row.camera);
        EXPECT_NEAR(EntityX(camera, 0), row.x, 1e-4);
        EXPECT_NEAR(EntityY(camera, 0), row.y, 1e-4);
        EXPECT_NEAR(EntityZ(camera, 0), row.z, 1e-4);
        EXPECT_NEAR(EntityPitch(camera, 0), row.pitch, 1e-3);
        EXPECT_NEAR(EntityYaw(camera, 0), row.yaw, 1e-3);
        EXPECT_NEAR(EntityRoll(camera, 0), row.roll, 1e-3);
    }
    // Only this camera is orthographic by expectation, so its zoom and projection are checked
    // apart from the table.
    TCamera* ortho = RingState()->GetGameView("ortho_view")->cameras.front();
    EXPECT_FLOAT_EQ(ortho->zoom, 0.035f);
    EXPECT_EQ(ortho->proj_mode, TCamera::projOrthographic);
    for (const char* key : boxerKeys) {
        // The key of a boxer's view is the boxer's key with "_view" added, as in "boxer2_view".
        std::shared_ptr<TGameView> view = RingState()->GetGameView(std::string(key) + "_view");
        ASSERT_NE(view, nullptr) << key;
        EXPECT_EQ(ClassName(*view), "TBoxerView");
        // Compares pointers: the view must hold the boxer's own boxer_cam, not a second camera
        // like it.
        EXPECT_EQ(view->cameras, (std::list<TCamera*>{RingBoxer(key)->boxer_cam}));
    }
}

// The parameter pairs the text of settings.ini with the key of the view that should come first.
class RingFirstView : public Ring,
                      public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(RingFirstView, IsTheOneTheSettingsNameAndOnlyItsCameraDraws) {
    const auto [settings, expected] = GetParam();
    // The file has to be written before the ring is entered, because the first view is picked
    // during the entry.
    app.Write("settings.ini", settings);
    EnterRing();
    EXPECT_EQ(RingState()->currentGameView, expected);
    // Goes through the cameras of each view and not just the current one, so a second camera left
    // switched on fails as surely as a hidden current one.
    for (const auto& [key, view] : RingState()->GameViews)
        for (TCamera* camera : view->cameras) EXPECT_EQ(camera->hide, key == expected ? 0 : 1) << key;
}

// A default= line without a value falls back to ortho_view, while a named view is taken as it
// stands, including a boxer's view.
INSTANTIATE_TEST_SUITE_P(Settings, RingFirstView,
                         ::testing::Values(std::pair{"", "ortho_view"},
                                           std::pair{"[views]\ndefault=\n", "ortho_view"},
                                           std::pair{"[views]\ndefault=boxer2_view\n", "boxer2_view"},
                                           std::pair{"[views]\ndefault=free_view\n", "free_view"}));

using RingDeathTest = Ring;

TEST_F(RingDeathTest, AFirstViewThatNamesNoViewIsFatal) {
    // In the threadsafe style the child process starts the test binary afresh and runs up to the
    // statement, instead of going on from a fork of a process that may already have threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    app.Write("settings.ini", "[views]\ndefault=nonsense\n");
    // The entry runs in the child process alone, so the exit does not end the test run. Both the
    // exit code and the message on the error stream have to match.
    EXPECT_EXIT(EnterRing(), ::testing::ExitedWithCode(255), "SetGameView: GameView does not exist");
}

// Needs no running game: a bare TBoxingRing starts with all its match fields at zero or empty, so
// the two minutes come from ResetTime and not from construction.
TEST(RingClock, ReadsMinutesColonTwoDigitSeconds) {
    TBoxingRing ring;
    EXPECT_EQ(ring.min_remaining, 0);
    EXPECT_EQ(ring.secs_remaining, 0);
    EXPECT_EQ(ring.match_started, 0);
    EXPECT_EQ(ring.status_msg, "");
    // The rows cover the padding: 7 seconds read "0:07" and 10 seconds read "0:10", while the
    // minutes are never padded.
    const std::tuple<int, int, const char*> rows[] = {
        {2, 0, "2:00"}, {1, 59, "1:59"}, {0, 7, "0:07"}, {0, 10, "0:10"}};
    for (const auto& [minutes, seconds, text] : rows) {
        ring.min_remaining = minutes;
        ring.secs_remaining = seconds;
        EXPECT_EQ(ring.GetTimeRemaining(), text);
    }
    ring.ResetTime();
    EXPECT_EQ(ring.GetTimeRemaining(), "2:00");
}

// The ring is entered but no match runs yet, so the bell, the freed boxers and the raised flag all
// come from the one call to StartMatch.
TEST_F(Ring, StartingRingsTheBellAndFreesBothBoxers) {
    EnterRing();
    RingState()->StartMatch();
    EXPECT_EQ(SoundsEndingWith("start_ring_bell.ogg"), 1);
    EXPECT_EQ(RingBoxer(whiteBoxerKey)->can_move, 1);
    EXPECT_EQ(RingBoxer(blackBoxerKey)->can_move, 1);
    EXPECT_EQ(RingState()->match_started, 1);
}

TEST_F(Ring, EndingRingsTheBellFreezesBothBoxersAndShowsTheResult) {
    // White's score, black's score and the result. The higher score wins, and a winner with 100
    // wins by KO: 100 to 50 is a KO, 99 to 50 a plain win. Equal scores are a draw, whether at 0
    // or at 50.
    const std::tuple<int, int, const char*> rows[] = {
        {100, 50, "White Wins by KO!"}, {99, 50, "White Wins!"}, {50, 100, "Black Wins by KO!"},
        {3, 7, "Black Wins!"},          {0, 0, "It's a Draw!"},  {50, 50, "It's a Draw!"},
    };
    EnterRing();
    // All rows share one ring and the count of sounds keeps growing, so the expected number rises
    // by one per row, from 1 to 6.
    int bells = 0;
    for (const auto& [white, black, result] : rows) {
        SCOPED_TRACE(result);
        // Starting again for each row frees the boxers and raises the flag, so the zeros checked
        // after EndMatch are changes and not leftovers from the row before.
        RingState()->StartMatch();
        RingPlayer(whitePlayerKey)->score = white;
        RingPlayer(blackPlayerKey)->score = black;
        RingState()->EndMatch();
        EXPECT_EQ(SoundsEndingWith("end_ring_bell.ogg"), ++bells);
        EXPECT_EQ(RingBoxer(whiteBoxerKey)->can_move, 0);
        EXPECT_EQ(RingBoxer(blackBoxerKey)->can_move, 0);
        EXPECT_EQ(RingState()->match_started, 0);
        EXPECT_EQ(RingState()->status_msg, result);
    }
}

TEST_F(Ring, TheMatchFieldsAreKnownToTheTypeRegistryByName) {
    EnterRing();
    const platform::ClassInfo* info = platform::ClassOf(*RingState());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->Name(), "TBoxingRing");
    ASSERT_NE(info->Base(), nullptr);
    EXPECT_EQ(info->Base()->Name(), "TPugnaroGameState");
    std::vector<std::string> names;
    // OwnFields leaves out what the base class declares, so the list must hold the four match
    // fields alone, in this order.
    for (const platform::FieldInfo& field : info->OwnFields()) names.push_back(field.Name());
    EXPECT_EQ(names,
              (std::vector<std::string>{"min_remaining", "secs_remaining", "match_started", "status_msg"}));
    RingState()->StartMatch();
    // Index 2 is match_started in the list above. Reading it through the registry must give the 1
    // that StartMatch has just set in the live object.
    EXPECT_EQ(info->OwnFields()[2].GetInt(*RingState()), 1);
}

TEST(RingClasses, AreRegisteredWithTheirBasesAndFields) {
    const std::pair<const char*, const char*> rows[] = {
        {"TRingTimerAnimator", "TGameStateAnimator"},
        {"TRingStartDelayAnimator", "TGameStateTimeoutAnimator"},
        {"TBackToMainMenuAnimator", "TGameStateTimeoutAnimator"},
        {"TGameEndAnimator", "TGameStateAnimator"},
        {"TBoxingRingKeyInputAnimator", "TGameStateAnimator"},
        {"TRing", "TNodeGameObject"},
        {"TRingCollisions", "TCollisionManager"},
        {"TBoxingRingOrthogonalGameView", "TOrthogonalGameView"},
        {"TBoxerView", "TGameView"},
        {"TPlayer", "TPlayerGameObject"}};
    // This test starts no game, so it registers the classes itself before the first lookup.
    // Several rows name a base from the framework, such as TGameStateAnimator, so both sets are
    // needed.
    RegisterFrameworkClasses();
    RegisterGameClasses();
    for (const auto& [name, base] : rows) {
        const platform::ClassInfo* info = platform::FindClass(name);
        ASSERT_NE(info, nullptr) << name;
        ASSERT_NE(info->Base(), nullptr) << name;
        EXPECT_EQ(info->Base()->Name(), base);
        ASSERT_TRUE(info->CanCreate()) << name;
        // Creates an object by name and asks for its class again. The same ClassInfo has to come
        // back, which catches a factory that builds the base or some other class.
        EXPECT_EQ(platform::ClassOf(*info->Create()), info);
    }
    const platform::ClassInfo* player = platform::FindClass("TPlayer");
    // Fatal, because the next line reads the first field.
    ASSERT_EQ(player->OwnFields().size(), 1u);
    EXPECT_EQ(player->OwnFields()[0].Name(), "score");
    std::vector<std::string> clock;
    for (const platform::FieldInfo& field : platform::FindClass("TRingTimerAnimator")->OwnFields())
        clock.push_back(field.Name());
    EXPECT_EQ(clock, (std::vector<std::string>{"passed", "total_secs", "started", "start", "last_ms"}));
}

// A member the ring expects may be gone: the ring goes on and says so once per entry.
TEST_F(Ring, AMissingPlayerShowsNoScoreCountsNothingAndIsSaidOncePerEntry) {
    EnterRing();
    // Only the player goes; the black boxer stays in the ring. It is nevertheless not freed by
    // StartMatch, as the checks below show.
    RingState()->RemoveGameObject(blackPlayerKey);
    RingState()->StartMatch();
    EXPECT_EQ(RingBoxer(whiteBoxerKey)->can_move, 1);
    EXPECT_EQ(RingBoxer(blackBoxerKey)->can_move, 0);
    RingPlayer(whitePlayerKey)->score = 1;
    // Has to exist before the frames run, since it collects what is drawn from then on.
    platform::Draw2DRecorder recorder;
    RunFrames(3);
    // White's score is drawn once per frame, so three frames give three texts that read exactly
    // "1". The clock's text cannot be mistaken for it, as whole strings are compared.
    int scores = 0;
    for (const platform::DrawRecord& record : recorder.Records())
        scores += record.op == platform::DrawOp::Text && record.text == "1";
    EXPECT_EQ(scores, 3);
    // The missing player must leave a gap on the display, not a score of zero.
    for (const platform::DrawRecord& record : recorder.Records()) EXPECT_NE(record.text, "0");
    RingState()->EndMatch();
    // With no black player to ask, white's single point is enough to win.
    EXPECT_EQ(RingState()->status_msg, "White Wins!");
    // The start, three frames and the end all met the gap, and still there is only one line.
    EXPECT_EQ(DebugLinesWith("the ring holds no player \"player2\"").size(), 1u);
}

TEST_F(Ring, AMissingBoxerIsPassedOverByStartEndAndTheTopView) {
    EnterRing();
    RingState()->RemoveGameObject(blackBoxerKey);
    RingState()->StartMatch();
    EXPECT_EQ(RingBoxer(whiteBoxerKey)->can_move, 1);
    // The ring is already in the top view after the entry. Going to another view and back makes
    // both changes, to shaded and to flat again, run with one boxer missing.
    RingState()->SetGameView("overhead_view");
    RingState()->SetGameView("ortho_view");
    EXPECT_EQ(RingBoxer(whiteBoxerKey)->cel_lines_are_hidden, 1);
    RunFrames(3);
    RingState()->EndMatch();
    EXPECT_EQ(RingBoxer(whiteBoxerKey)->can_move, 0);
    // The start, the view changes and the end each pass the missing boxer over, yet it is reported
    // once.
    EXPECT_EQ(DebugLinesWith("the ring holds no boxer \"boxer2\"").size(), 1u);
}

// Whether the ring and both boxers are drawn flat: outlines hidden and shading off.
void ExpectFlat(bool flat) {
    TEntity* mesh = RingMesh();
    // A shaded brush uses three texture slots and a flat one uses one, so the slot count tells
    // whether shading is on.
    const int slots = flat ? 1 : 3;
    EXPECT_EQ(GetChild(mesh, 1)->hide, flat ? 1 : 0);
    EXPECT_EQ(mesh->brush->no_texs, slots);
    for (const char* key : boxerKeys) {
        std::shared_ptr<TBoxer> boxer = RingBoxer(key);
        EXPECT_EQ(boxer->cel_lines_are_hidden, flat ? 1 : 0) << key;
        // The range includes both ends. Each of these children has its own brush and an outline
        // child named after it, so one part left out of the change fails by its number.
        for (int number = TBoxer::firstMeshChild; number <= TBoxer::lastMeshChild; ++number) {
            TEntity* child = GetChild(boxer->GetNodeObject(), number);
            EXPECT_EQ(child->brush->no_texs, slots) << key << " child " << number;
            TEntity* outline = FindChild(child, "outline_" + EntityName(child));
            // A fatal check in a helper leaves only the helper; the calling test goes on after it.
            ASSERT_NE(outline, nullptr);
            EXPECT_EQ(outline->hide, flat ? 1 : 0) << key << " child " << number;
        }
    }
}

TEST_F(Ring, TheTopViewDrawsRingAndBoxersFlatWhileItIsCurrent) {
    EnterRing();
    {
        SCOPED_TRACE("entered in the top view");
        ExpectFlat(true);
    }
    RingState()->SetGameView("overhead_view");
    {
        SCOPED_TRACE("another view");
        ExpectFlat(false);
    }
    RingState()->SetGameView("ortho_view");
    // Choosing the current view a second time must leave everything flat. A change that merely
    // toggled outlines and shading would bring them back here.
    RingState()->SetGameView("ortho_view");
    {
        SCOPED_TRACE("the top view chosen again while current");
        ExpectFlat(true);
    }
}

TEST_F(Ring, AMatchAfterOneThatEndedInTheTopViewStartsFlat) {
    app.Write("settings.ini", "[views]\ndefault=overhead_view\n");
    EnterRing();
    // The first match starts shaded and ends in the top view, and the state still names ortho_view
    // after leaving. The next entry therefore picks a view whose name has not changed, and its
    // newly built ring and boxers must be made flat all the same.
    RingState()->SetGameView("ortho_view");
    LeaveRing();
    EXPECT_EQ(RingState()->currentGameView, "ortho_view");
    // The game is already running, so the setting is changed in its loaded settings and not in the
    // file.
    game->settings->SetSectionValue("views", "default", "ortho_view");
    EnterRing();
    ExpectFlat(true);
}

TEST_F(Ring, LeavingEmptiesViewsObjectsAnimatorsWorldAndTexturesAndShowsThePointer) {
    // The second round shows that a ring can be built again after being taken down, and taken down
    // again just as completely.
    for (int match = 0; match < 2; ++match) {
        EnterRing();
        // Without these two checks the empty lists after leaving would prove nothing.
        ASSERT_FALSE(TEntity::entity_list.empty());
        ASSERT_FALSE(TTexture::tex_list.empty());
        // An animator that the entry did not add itself; leaving has to clear it along with the
        // ring's own.
        RingState()->AddAnimator("some_animator", std::make_shared<TGameStateAnimator>(), 2);
        LeaveRing();
        SCOPED_TRACE(match);
        EXPECT_TRUE(RingState()->GameViews.empty());
        EXPECT_TRUE(RingState()->GameObjects.empty());
        EXPECT_TRUE(RingState()->animators.empty());
        EXPECT_TRUE(TEntity::entity_list.empty());
        EXPECT_TRUE(TCamera::cam_list.empty());
        EXPECT_TRUE(TTexture::tex_list.empty());
        EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
    }
}

// The head-up display as the 2D layer was asked to draw it.
class RingDisplay : public Ring, public ::testing::WithParamInterface<std::pair<int, int>> {
  protected:
    // Writes the parameter as the resolution, for instance "resolution=800x600", so that it is in
    // place before a test enters the ring.
    void SetUp() override {
        Ring::SetUp();
        const auto [width, height] = GetParam();
        app.Write("settings.ini",
                  "[video]\nresolution=" + std::to_string(width) + "x" + std::to_string(height) + "\n");
    }

    // The texts of one frame by what they show.
    std::map<std::string, platform::DrawRecord> NextFrameTexts() {
        platform::Draw2DRecorder recorder;
        RunFrames(1);
        // Keyed by the text, so a text drawn twice in a frame keeps only its last record. Tests
        // have to give the two players different scores to tell them apart.
        std::map<std::string, platform::DrawRecord> texts;
        for (const platform::DrawRecord& record : recorder.Records())
            if (record.op == platform::DrawOp::Text) texts[record.text] = record;
        return texts;
    }

    // Where DrawCenteredText puts a text of the font: centred, then offset.
    void ExpectAt(const std::map<std::string, platform::DrawRecord>& texts, const std::string& text,
                  const char* font, int designY, int offset, platform::Rgb colour) {
        SCOPED_TRACE(text);
        auto found = texts.find(text);
        ASSERT_NE(found, texts.end());
        const platform::DrawRecord& record = found->second;
        std::shared_ptr<TFontResource> resource = GameFont(font);
        const int width = GetParam().first;
        EXPECT_EQ(record.state.font, resource->GetResource());
        // Half the screen less half the text, each half rounded down by itself, then the scaled
        // offset. At a width of 800, a text 41 wide starts at 400 - 20 = 380 before the offset is
        // added.
        EXPECT_EQ(record.x, width / 2 - resource->GetTextWidth(text) / 2 + game->SX(offset));
        EXPECT_EQ(record.y, game->SY(designY));
        EXPECT_EQ(record.state.color.red, colour.red);
        EXPECT_EQ(record.state.color.green, colour.green);
        EXPECT_EQ(record.state.color.blue, colour.blue);
    }
};

TEST_P(RingDisplay, ShowsScoresInTheBoxersColoursTheClockAndTheStatusOnlyWhileNoMatchRuns) {
    EnterRing();
    // Fatal, because the expected places are computed from the parameter and mean nothing if the
    // game runs at another size.
    ASSERT_EQ(game->screenRect->_width, GetParam().first);
    RingPlayer(whitePlayerKey)->score = 12;
    RingPlayer(blackPlayerKey)->score = 34;
    RingState()->SetStatusMsg("Ready");
    std::map<std::string, platform::DrawRecord> texts = NextFrameTexts();
    // The two scores stand at the same height, white's 200 design units left of the middle and
    // black's 200 right of it.
    ExpectAt(texts, "12", "fnt_28", 45, -200, {214, 215, 214});
    ExpectAt(texts, "34", "fnt_28", 45, 200, {0, 0, 0});
    ExpectAt(texts, "2:00", "fnt_18", 65, 0, {16, 61, 0});
    ExpectAt(texts, "Ready", "fnt_36", 245, 0, {16, 61, 0});

    RingState()->StartMatch();
    // The clock's next pass writes 7 s left.
    std::dynamic_pointer_cast<TRingTimerAnimator>(RingState()->GetAnimator("ring_timer"))->passed = 113000;
    texts = NextFrameTexts();
    // The timer counts milliseconds passed: 120 seconds less 113 leave 7.
    ExpectAt(texts, "0:07", "fnt_18", 65, 0, {16, 61, 0});
    EXPECT_EQ(texts.count("Ready"), 0u);

    // With 12 against 34 black leads but is short of 100, so the status is a plain win. It is
    // drawn again because no match runs any more.
    RingState()->EndMatch();
    texts = NextFrameTexts();
    ExpectAt(texts, "Black Wins!", "fnt_36", 245, 0, {16, 61, 0});
}

// Two sizes, so that a place or an offset left unscaled fails in at least one of them.
INSTANTIATE_TEST_SUITE_P(Sizes, RingDisplay, ::testing::Values(std::pair{800, 600}, std::pair{1024, 768}));

}  // namespace
