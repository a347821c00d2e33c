/*
 * Runs one match from entry to teardown. OnSetGameState builds the ring, the boxers and the views,
 * then registers animators that carry the match from frame to frame; the end test among them calls
 * EndMatch. The clock fields, match_started and status_msg are the shared state: EndMatch and
 * ResetTime write to them, OnRender2D draws from them, and the end test and the boxers' reel read
 * them. Players and boxers are looked up by key at each use instead of being kept as pointers, so
 * a missing one is skipped rather than dereferenced.
 */
#include "game/TBoxingRing.h"

#include <array>

#include "engine/TCamera.h"
#include "engine/TMesh.h"
#include "engine/commands/BrushCommands.h"
#include "engine/commands/CameraCommands.h"
#include "engine/commands/CollisionCommands.h"
#include "engine/commands/EntityCommands.h"
#include "engine/commands/GlobalCommands.h"
#include "framework/SColor.h"
#include "framework/TFontResource.h"
#include "framework/TFreeCameraGameView.h"
#include "framework/TGame.h"
#include "framework/TSoundResource.h"
#include "framework/ValueTypes.h"
#include "framework/Vector3df.h"
#include "game/CelShade.h"
#include "game/GameColours.h"
#include "game/GameSettings.h"
#include "game/LoadModel.h"
#include "game/RingKeys.h"
#include "game/SharedResources.h"
#include "game/TBackToMainMenuAnimator.h"
#include "game/TBoxer.h"
#include "game/TBoxerBumperAnimator.h"
#include "game/TBoxerFaceBoxerAnimator.h"
#include "game/TBoxerMaintainYAnimator.h"
#include "game/TBoxerView.h"
#include "game/TBoxingRingKeyInputAnimator.h"
#include "game/TBoxingRingOrthogonalGameView.h"
#include "game/TGameEndAnimator.h"
#include "game/TPlayer.h"
#include "game/TRing.h"
#include "game/TRingCollisions.h"
#include "game/TRingStartDelayAnimator.h"
#include "game/TRingTimerAnimator.h"
#include "platform/Convert.h"
#include "platform/Input.h"
#include "platform/Log.h"

namespace {

// The match's animators, in the order they stand in its sequence.
constexpr const char* keyInputKey = "key_input";
constexpr const char* collisionManagerKey = "collision_manager";
constexpr const char* startDelayKey = "start_delay";
constexpr const char* checkForEndKey = "check_for_end";
// The last two are registered later, by StartMatch and EndMatch, so they stand behind the end test
// in the sequence.
constexpr const char* ringTimerKey = "ring_timer";
constexpr const char* backToMainKey = "back_to_main";
// The ready phase before the bell, and the result shown before the title menu comes back.
constexpr std::int32_t startDelayMs = 3000;
constexpr std::int32_t resultMs = 8000;
// Each boxer's positioning animators: facing the other within 35 degrees, on the floor, 4 units apart.
constexpr const char* faceBoxerKey = "face_boxer";
constexpr const char* maintainYKey = "maintain_y";
constexpr const char* bumperKey = "bumper";
constexpr float faceAngleLimit = 35.0f;
constexpr float bumperDistance = 4.0f;

// A camera of its own for one of the first five views.
struct FixedView {
    // The key registers the view with the state; the camera string only names the camera entity.
    const char* key;
    const char* camera;
    float x, y, z;
    float pitch, yaw, roll;
    // Makes InitGameViews wrap the camera in a TFreeCameraGameView instead of a plain TGameView.
    bool mouseSteered;
};

// The free view starts from the same place and angles as the overhead angled one; only mouse
// steering sets them apart. The corner yaws, 50 and -130, are 180 degrees apart, so those two
// cameras look in opposite directions across the ring.
constexpr std::array<FixedView, 5> fixedViews{{
    {freeViewKey, "free_view_cam", 0, 32, -10, 75, 0, 0, true},
    {overheadViewKey, "overhead_cam", 0, 32, 0, 90, 0, 0, false},
    {overheadAngledViewKey, "overhead_angled_cam", 0, 32, -10, 75, 0, 0, false},
    {blackCornerViewKey, "overhead_angled_black_corner_cam", 24.5f, 16, -18.5f, 45, 50, 0, false},
    {whiteCornerViewKey, "overhead_angled_white_corner_cam", -24, 16, 15, 45, -130, 0, false},
}};

// The ortho view's camera, looking straight down.
constexpr FixedView orthoCamera{orthoViewKey, "ortho_cam", 0, 25, 0, 90, 0, 0, false};

// The camera is created without a parent, so the row's position and angles are not relative to
// another entity.
TCamera* PlacedCamera(const FixedView& row) {
    TCamera* camera = CreateCamera(nullptr);
    NameEntity(camera, row.camera);
    PositionEntity(camera, row.x, row.y, row.z, 0);
    RotateEntity(camera, row.pitch, row.yaw, row.roll, 0);
    return camera;
}

// Head-up display: design y of each line, and the scores' offsets from the centre in design pixels.
constexpr int scoreY = 45;
constexpr int clockY = 65;
constexpr int statusY = 245;
constexpr int scoreOffset = 200;
constexpr const char* scoreFont = "fnt_28";
constexpr const char* clockFont = "fnt_18";
constexpr const char* statusFont = "fnt_36";

// Where the boxers stand when a match begins (local positions).
constexpr float whiteStartX = -16.7f, whiteStartZ = 11;
// The starts lie 34.2 apart in x and 23.5 in z, about 41.5 units in all, well outside
// bumperDistance.
constexpr float blackStartX = 17.5f, blackStartZ = -12.5f;

// The ring's place and scale.
constexpr float ringScaleX = 1.5f, ringScaleY = 0.5f, ringScaleZ = 1.5f;
constexpr float ringX = 18, ringY = 0, ringZ = -10;

}  // namespace

// A text set while a match runs is not drawn, and EndMatch replaces it with the result.
int TBoxingRing::SetStatusMsg(const std::string& text) {
    status_msg = text;
    return 0;
}

// Must run on every entry: a match that ran out of time leaves the clock at 0:00, which the end
// test would take as the end of the next match too.
int TBoxingRing::ResetTime() {
    min_remaining = matchMinutes;
    secs_remaining = 0;
    return 0;
}

// Seconds below 10 get a leading zero and minutes do not: 1 and 5 give "1:05", 2 and 0 give
// "2:00".
std::string TBoxingRing::GetTimeRemaining() {
    const std::string seconds = platform::IntToText(secs_remaining);
    return platform::IntToText(min_remaining) + ":" + (secs_remaining < 10 ? "0" + seconds : seconds);
}

int TBoxingRing::StartMatch() {
    GameSound(startRingBellSound)->Play();
    SetBoxersCanMove(1);
    match_started = 1;
    AddAnimator(ringTimerKey, std::make_shared<TRingTimerAnimator>(), matchSequence);
    // The timer is fetched back by its key and started only once it is registered. If the lookup
    // finds none, the match still counts as running but no clock is started here.
    if (auto timer = std::dynamic_pointer_cast<TRingTimerAnimator>(GetAnimator(ringTimerKey)))
        timer->StartTimer();
    return 0;
}

// Called by the end test, which then queues itself for deletion, so the bell and the result come
// once per match.
int TBoxingRing::EndMatch() {
    GameSound(endRingBellSound)->Play();
    // The clock keeps the value it last wrote.
    QueueAnimatorForDeletion(ringTimerKey);
    SetBoxersCanMove(0);
    // Besides letting OnRender2D show the result, this keeps the boxers frozen: a reel still in
    // progress sets can_move from this flag when it finishes.
    match_started = 0;
    const std::int32_t white = ScoreOf(whitePlayerKey);
    const std::int32_t black = ScoreOf(blackPlayerKey);
    // The KO wording needs a winner with exactly knockOutScore: 100 to 40 reads "White Wins by
    // KO!", 60 to 40 reads "White Wins!". Equal scores are a draw, even at 100 each.
    if (white > black) {
        SetStatusMsg(white == knockOutScore ? "White Wins by KO!" : "White Wins!");
    } else if (black > white) {
        SetStatusMsg(black == knockOutScore ? "Black Wins by KO!" : "Black Wins!");
    } else {
        SetStatusMsg("It's a Draw!");
    }
    AddAnimator(backToMainKey, TBackToMainMenuAnimator::Create(resultMs), matchSequence);
    return 0;
}

int TBoxingRing::InitBoxingRing() {
    // Registered first: the ring needs its key before it takes its mesh.
    std::shared_ptr<TRing> ring = TRing::Create();
    AddGameObject(ringKey, ring);
    TMesh* mesh = LoadModel(ringModelFile);
    NameEntity(mesh, ringMeshName);
    EntityColor(mesh, float(menuGold.red), float(menuGold.green), float(menuGold.blue));
    // Outlined while the mesh is unscaled and at the origin; the outline follows it from then on.
    Cel_Outline(mesh, nullptr, ringOutlineWidth);
    ScaleEntity(mesh, ringScaleX, ringScaleY, ringScaleZ, 0);
    PositionEntity(mesh, ringX, ringY, ringZ, 0);
    // The ring object hands this mesh to the ortho view, which takes off its outline and shading
    // and later puts them back.
    ring->SetNodeObject(mesh);
    apply_celshade(mesh);
    EntityType(mesh, ringEntityType, 0);
    return 0;
}

int TBoxingRing::InitBoxers() {
    // Registered before Init, which names the meshes after the key.
    std::shared_ptr<TBoxer> white = TBoxer::Create(whiteEntityType);
    std::shared_ptr<TBoxer> black = TBoxer::Create(blackEntityType);
    AddGameObject(whiteBoxerKey, white);
    AddGameObject(blackBoxerKey, black);
    white->Init(ToSColor(boxerWhite), ToSColor(boxerBlack));
    black->Init(ToSColor(boxerBlack), ToSColor(boxerWhite));
    white->SetPosition(*_VECTOR3DF(whiteStartX, 0, whiteStartZ), 0);
    black->SetPosition(*_VECTOR3DF(blackStartX, 0, blackStartZ), 0);
    // Both boxers must be in place before either is turned, because PointEntity aims at where the
    // target stands at the time of the call.
    PointEntity(white->GetNodeObject(), black->GetNodeObject(), 0);
    PointEntity(black->GetNodeObject(), white->GetNodeObject(), 0);
    AddPositioningAnimators(*white, *black);
    return 0;
}

// The facing and bumper animators get the opponent's key, not a pointer to it; keeping to the
// floor needs no opponent.
void TBoxingRing::AddPositioningAnimators(TBoxer& white, TBoxer& black) {
    // Kind by kind, white before black: the registration order is the order they run in.
    white.AddAnimator(faceBoxerKey, TBoxerFaceBoxerAnimator::Create(blackBoxerKey, faceAngleLimit), matchSequence);
    black.AddAnimator(faceBoxerKey, TBoxerFaceBoxerAnimator::Create(whiteBoxerKey, faceAngleLimit), matchSequence);
    white.AddAnimator(maintainYKey, TBoxerMaintainYAnimator::Create(), matchSequence);
    black.AddAnimator(maintainYKey, TBoxerMaintainYAnimator::Create(), matchSequence);
    white.AddAnimator(bumperKey, TBoxerBumperAnimator::Create(blackBoxerKey, bumperDistance), matchSequence);
    black.AddAnimator(bumperKey, TBoxerBumperAnimator::Create(whiteBoxerKey, bumperDistance), matchSequence);
}

// Registers five fixed views, two boxer views and the ortho view, and only then picks one, since
// the stored key may name any of the eight.
int TBoxingRing::InitGameViews() {
    for (const FixedView& row : fixedViews) {
        std::shared_ptr<TGameView> view;
        if (row.mouseSteered) {
            view = std::make_shared<TFreeCameraGameView>();
        } else {
            view = std::make_shared<TGameView>();
        }
        view->AddCamera(PlacedCamera(row), nullptr);
        AddGameView(row.key, view);
    }
    const std::array<std::pair<const char*, const char*>, 2> boxerViews{
        {{whiteBoxerViewKey, whiteBoxerKey}, {blackBoxerViewKey, blackBoxerKey}}};
    for (const auto& [viewKey, boxerKey] : boxerViews) {
        auto view = std::make_shared<TBoxerView>();
        // A boxer that is missing or has no camera still gets its view registered, only without a
        // camera, so that its key stays valid for the function keys and the stored setting.
        if (auto boxer = std::dynamic_pointer_cast<TBoxer>(GetGameObject(boxerKey));
            boxer && boxer->boxer_cam)
            view->AddCamera(boxer->boxer_cam, nullptr);
        AddGameView(viewKey, view);
    }
    AddGameView(orthoViewKey, TBoxingRingOrthogonalGameView::Create(PlacedCamera(orthoCamera), orthoZoom));

    const std::shared_ptr<TGame>& game = TGame::game;
    // Without a game or its settings, the setting's built-in default is used.
    SetGameView(game && game->settings ? gamesettings::Read(*game->settings, gamesettings::defaultView)
                                       : gamesettings::defaultView.defaultValue);
    return 0;
}

// Relies on nothing left by the previous match, as the same object serves them all. Key input is
// registered first and so is handled first in each frame.
int TBoxingRing::OnSetGameState(std::shared_ptr<TGameState>) {
    reportedMissing_.clear();
    AddAnimator(keyInputKey, std::make_shared<TBoxingRingKeyInputAnimator>(), matchSequence);
    platform::HideMouse();
    // The views last: the boxer views take the boxers' cameras, and the first view may strip the shading.
    InitBoxingRing();
    InitBoxers();
    InitGameViews();
    ResetTime();
    // EndMatch clears this too, but leaving with Esc in mid-match skips EndMatch and would carry a
    // 1 over into this match's ready phase.
    match_started = 0;
    AddAnimator(collisionManagerKey, TRingCollisions::Create(), matchSequence);
    AddAnimator(startDelayKey, TRingStartDelayAnimator::Create(startDelayMs), matchSequence);
    AddAnimator(checkForEndKey, std::make_shared<TGameEndAnimator>(), matchSequence);
    return 0;
}

int TBoxingRing::OnRender2D() {
    std::shared_ptr<TFontResource> status = GameFont(statusFont);
    std::shared_ptr<TFontResource> scores = GameFont(scoreFont);
    std::shared_ptr<TFontResource> clock = GameFont(clockFont);
    const std::shared_ptr<TGame>& game = TGame::game;
    // The offsets are in design pixels and go through SX before drawing: White's score lands 200
    // to the left of the centre, Black's 200 to the right.
    const std::array<std::pair<const char*, int>, 2> sides{
        {{whitePlayerKey, -scoreOffset}, {blackPlayerKey, scoreOffset}}};
    for (const auto& [playerKey, offset] : sides) {
        std::shared_ptr<TPlayer> player = FindPlayer(playerKey);
        if (!player) continue;
        std::shared_ptr<TBoxer> boxer = FindAvatarBoxer(playerKey);
        // A player without a boxer still has its score drawn, with no colour passed; without a
        // game the score is drawn at the centre, unshifted.
        DrawCenteredText(scores.get(), platform::IntToText(player->score), scoreY,
                         boxer ? boxer->color.get() : nullptr, game ? game->SX(offset) : 0);
    }
    const std::shared_ptr<SColor> green = ToSColor(menuDarkGreen);
    DrawCenteredText(clock.get(), GetTimeRemaining(), clockY, green.get(), 0);
    if (match_started == 0) DrawCenteredText(status.get(), status_msg, statusY, green.get(), 0);
    return 0;
}

// Also reached by Esc in mid-match, so it does not count on EndMatch having run.
int TBoxingRing::OnLeaveGameState(std::shared_ptr<TGameState>) {
    platform::ShowMouse();
    ClearGameViews();
    ClearGameObjects();
    ClearAnimators();
    ClearCollisions();
    // Comes last because the views and objects cleared above refer to cameras and meshes that this
    // frees.
    ClearWorld(1, 1, 1);
    return 0;
}

// The cast means that an object of another type under the key counts as missing too.
std::shared_ptr<TPlayer> TBoxingRing::FindPlayer(const std::string& key) {
    auto player = std::dynamic_pointer_cast<TPlayer>(GetGameObject(key));
    if (!player) ReportMissingOnce("no player \"" + key + "\"");
    return player;
}

// Goes through the player's avatar, which holds the key of its boxer. Either step can fail, and
// each reports its own missing member.
std::shared_ptr<TBoxer> TBoxingRing::FindAvatarBoxer(const std::string& playerKey) {
    std::shared_ptr<TPlayer> player = FindPlayer(playerKey);
    if (!player) return nullptr;
    return FindBoxer(player->avatar);
}

std::shared_ptr<TBoxer> TBoxingRing::FindBoxer(const std::string& key) {
    auto boxer = std::dynamic_pointer_cast<TBoxer>(GetGameObject(key));
    if (!boxer) ReportMissingOnce("no boxer \"" + key + "\"");
    return boxer;
}

// Reaches the boxers through their players, so a boxer that is no player's avatar keeps its
// can_move.
void TBoxingRing::SetBoxersCanMove(std::int32_t canMove) {
    for (const char* playerKey : {whitePlayerKey, blackPlayerKey})
        if (std::shared_ptr<TBoxer> boxer = FindAvatarBoxer(playerKey)) boxer->can_move = canMove;
}

std::int32_t TBoxingRing::ScoreOf(const std::string& playerKey) {
    std::shared_ptr<TPlayer> player = FindPlayer(playerKey);
    return player ? player->score : 0;
}

void TBoxingRing::ReportMissingOnce(const std::string& what) {
    // The insert succeeds only the first time a text is seen. OnRender2D looks up the players
    // every frame, so without the set a missing one would log a line per frame.
    if (reportedMissing_.insert(what).second) platform::DebugLog("[game] the ring holds " + what);
}
