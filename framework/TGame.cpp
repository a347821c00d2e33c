/*
 * Runs the game's main loop and switches between its registered states. Each frame measures time,
 * updates the current state and the world, draws when graphics are open, and last carries out a
 * switch the state has asked for. Drawing, window and world work goes to the current FrameBackend.
 * The timer, the state map and the current state are static, and timer and GameStates must be set
 * before the loop runs or states are added.
 */
#include "framework/TGame.h"

#include "framework/FrameBackend.h"
#include "framework/TFramerate.h"
#include "framework/TGameState.h"
#include "framework/TTarnIni.h"
#include "framework/ValueTypes.h"
#include "platform/App.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Random.h"

std::shared_ptr<TFramerate> TGame::timer;
std::shared_ptr<TGame::StateMap> TGame::GameStates;
std::shared_ptr<TGameState> TGame::currentState;
std::shared_ptr<TGame> TGame::game;

namespace {

// Design-space scaling: the product wraps at 32 bits, then truncates toward zero.
std::int32_t Scale(std::int32_t screen, std::int32_t value, std::int32_t base) {
    // A zero base resolution gives 0 instead of a division by zero.
    if (base == 0) return 0;
    // Multiplying unsigned makes the wrap well defined. On a 1024 pixel wide screen SX(400) is
    // 1024 * 400 = 409600, divided by 800 = 512.
    auto product = static_cast<std::int32_t>(static_cast<std::uint32_t>(screen) * static_cast<std::uint32_t>(value));
    // The 64-bit division also covers the lowest 32-bit value divided by -1, which would overflow
    // in 32 bits.
    return static_cast<std::int32_t>(static_cast<std::int64_t>(product) / base);
}

}  // namespace

TGame::TGame() { platform::SeedRandom(platform::Millisecs()); }

bool TGame::HasScreen() {
    if (!screenRect && !warnedNoScreen_) platform::DebugLog("[framework] SX/SY before graphics are open: 0");
    warnedNoScreen_ = warnedNoScreen_ || !screenRect;
    return static_cast<bool>(screenRect);
}

std::int32_t TGame::SX(std::int32_t x) { return HasScreen() ? Scale(screenRect->_width, x, BaseResX) : 0; }

std::int32_t TGame::SY(std::int32_t y) { return HasScreen() ? Scale(screenRect->_height, y, BaseResY) : 0; }

int TGame::SetVersion(const std::string& text) {
    version = text;
    return 0;
}

std::string TGame::GetVersion() { return version; }

int TGame::SetTargetFPS(float fps) { return timer->SetTargetFPS(fps); }

float TGame::ApplySpeedFactor(float value) { return value * timer->speedfactor; }

std::shared_ptr<Vector3df> TGame::ApplySpeedFactorToVector(std::shared_ptr<Vector3df> v) {
    v->MultEq(timer->speedfactor);
    return v;
}

// GameStates must already exist here, whereas the lookups treat a missing map as having no states.
std::shared_ptr<TGameState> TGame::AddGameState(const std::string& key, std::shared_ptr<TGameState> state) {
    RemoveGameState(key);
    state->state_key = key;
    (*GameStates)[key] = state;
    return state;
}

int TGame::RemoveGameState(const std::string& key) {
    if (IsGameState(key)) GameStates->erase(key);
    return 0;
}

int TGame::IsGameState(const std::string& key) { return GetGameState(key) ? 1 : 0; }

std::shared_ptr<TGameState> TGame::GetGameState(const std::string& key) {
    if (!GameStates) return nullptr;
    auto it = GameStates->find(key);
    return it == GameStates->end() ? nullptr : it->second;
}

std::shared_ptr<TGameState> TGame::GetCurrentGameState() { return currentState; }

// Both hooks run while currentState is still the old state; it changes only after OnSetGameState
// returns.
int TGame::SetGameState(const std::string& key) {
    // This reference keeps the old state alive through the hooks even if it has been removed from
    // the map.
    std::shared_ptr<TGameState> old = currentState;
    if (key.empty()) {
        if (old) old->OnLeaveGameState(nullptr);
        currentState = nullptr;
        return 0;
    }
    // The lookup comes before the hooks, so an unknown key is reported before the old state is
    // told to leave.
    std::shared_ptr<TGameState> next = GetGameState(key);
    if (!next) platform::Fatal("SetGameState: GameState does not exist");
    if (old) {
        old->OnLeaveGameState(next);
        // A return to where the old state came from keeps the back-link.
        if (old->prev_state_key != next->state_key) next->prev_state_key = old->state_key;
    }
    // The back-link is already set, so the new state can read prev_state_key in this hook. Going
    // from A to B sets B's link to A; going back from B leaves A's own link as it was.
    next->OnSetGameState(old);
    currentState = next;
    return 0;
}

int TGame::Run() {
    // The terminate request is polled only while there is a state to run.
    while (currentState && !CurrentFrameBackend().TerminateRequested()) RunFrame();
    OnGameEnd();
    return 0;
}

void TGame::RunFrame() {
    FrameBackend& backend = CurrentFrameBackend();
    // Measured first, so that every step of the frame scales by the same factor.
    timer->SetSpeedFactor();
    // Each step re-reads the current state, since a state may switch directly, and holds it until
    // the step returns.
    if (auto state = currentState) state->OnPreUpdate();
    if (auto state = currentState) state->UpdateObjects();
    if (auto state = currentState) state->OnUpdate();
    // Scaling 1 gives the speed factor itself. The world advances after the objects' update and
    // before their post-update, which therefore sees its result.
    backend.UpdateWorld(ApplySpeedFactor(1.0f));
    if (auto state = currentState) state->PostUpdateObjects();
    if (auto state = currentState) state->OnPostUpdate();
    if (bGraphicsInit == 1) RenderFrame();
    // A requested switch waits until the frame is complete, and only a request of the state
    // current by then is looked at.
    if (auto state = currentState; state && state->pendingNextState) {
        // The key is copied and the request cleared before switching, so hooks can place a new
        // request and a later return to this state does not repeat the old one. An empty key ends
        // the loop.
        std::string key = state->nextState;
        state->nextState.clear();
        state->pendingNextState = 0;
        SetGameState(key);
    }
}

void TGame::RenderFrame() {
    FrameBackend& backend = CurrentFrameBackend();
    int width = screenRect ? screenRect->_width : 0;
    int height = screenRect ? screenRect->_height : 0;
    backend.SetViewport(0, 0, width, height);
    // The colour is sent anew each frame, so changes made through the object _GetClsColor returns
    // take effect at the next clear.
    if (clsColor) {
        backend.SetClsColor(clsColor->_red, clsColor->_green, clsColor->_blue);
    } else {
        if (!warnedNoClsColor_) platform::DebugLog("[framework] frame drawn without a clear colour: black");
        warnedNoClsColor_ = true;
        backend.SetClsColor(0, 0, 0);
    }
    backend.Cls();
    // The order sets the layering: the 3D world first, then the state's 2D drawing, then the
    // toolkit on top.
    if (auto state = currentState) state->OnPreRender();
    if (auto state = currentState) state->Render3D();
    backend.RenderWorld();
    backend.BeginDrel2D();
    if (auto state = currentState) state->Render2D();
    backend.ToolkitRender();
    backend.ToolkitUpdate();
    backend.EndDrel2D();
    if (auto state = currentState) state->OnPostRender();
    backend.Flip();
}

int TGame::OnGameEnd() { return CloseGraphics(); }

int TGame::InitGraphics(int width, int height, int depth, int mode) {
    if (!IsSupportedGraphicsMode(width, height, depth)) {
        platform::Notify("Unsupported graphics mode.  Defaulting to 800x600", true);
        // The fallback replaces the parameters themselves, so screenRect below matches the mode
        // really requested; mode is kept.
        width = 800;
        height = 600;
        depth = 0;
    }
    FrameBackend& backend = CurrentFrameBackend();
    backend.Graphics3D(width, height, depth, mode, 60);
    screenRect = _RECTI(0, 0, width, height);
    SetAmbientLight(255, 255, 255);
    backend.ToolkitInit("theme");
    bGraphicsInit = 1;
    return 1;
}

int TGame::IsSupportedGraphicsMode(int width, int height, int depth) {
    return CurrentFrameBackend().GraphicsModeExists(width, height, depth) ? 1 : 0;
}

int TGame::CloseGraphics() {
    // The flag makes a repeated close do nothing, such as when OnGameEnd follows an earlier
    // CloseGraphics. screenRect stays, so SX and SY keep scaling to the last mode.
    if (bGraphicsInit == 1) {
        bGraphicsInit = 0;
        CurrentFrameBackend().CloseGraphics();
    }
    return 0;
}

int TGame::SetAmbientLight(int red, int green, int blue) {
    CurrentFrameBackend().AmbientLight(static_cast<float>(red), static_cast<float>(green), static_cast<float>(blue));
    return 0;
}

int TGame::_SetClsColor(const SColor* color) {
    // The copy shields the clear colour from later changes to the caller's object.
    clsColor = color ? SColor::CreateFromColor(*color) : _SCOLOR(0, 0, 0, 255);
    if (bGraphicsInit == 1) CurrentFrameBackend().SetClsColor(clsColor->_red, clsColor->_green, clsColor->_blue);
    return 0;
}

std::shared_ptr<SColor> TGame::_GetClsColor() { return clsColor; }
