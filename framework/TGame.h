#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "framework/TGameBase.h"

class Recti;
class SColor;
class TFramerate;
class TGameState;
class TTarnIni;
class Vector3df;

// The root of a running game: the state registry and current state, the main loop, the graphics mode,
// the 800x600 design space, the clear colour, the version and the settings object. There is one, the
// global TGame::game; the game's own class derives from it.
class TGame : public TGameBase {
  public:
    using StateMap = std::map<std::string, std::shared_ptr<TGameState>>;

    std::shared_ptr<TTarnIni> settings;  // used by the game's states, never by TGame itself
    std::int32_t bGraphicsInit = 0;
    std::shared_ptr<Recti> screenRect;  // of the mode InitGraphics opened last
    std::shared_ptr<SColor> clsColor;
    std::int32_t BaseResX = 800;
    std::int32_t BaseResY = 600;
    std::string version;

    static std::shared_ptr<TFramerate> timer;
    static std::shared_ptr<StateMap> GameStates;
    // Written only by SetGameState; none ends the main loop.
    static std::shared_ptr<TGameState> currentState;
    static std::shared_ptr<TGame> game;

    // Seeds the random generator with the clock. Make the game object with New, which also makes it
    // TGame::game.
    TGame();

    template <class G = TGame>
    static std::shared_ptr<G> New() {
        auto created = std::make_shared<G>();
        game = created;
        return created;
    }

    // Design space to pixels: screen width * x / BaseResX in 32 bits, truncated. 0 before graphics open.
    virtual std::int32_t SX(std::int32_t x);
    virtual std::int32_t SY(std::int32_t y);
    virtual int SetVersion(const std::string& text);
    virtual std::string GetVersion();
    static int SetTargetFPS(float fps);
    // value * the current speed factor.
    static float ApplySpeedFactor(float value);
    // Scales the vector in place and gives it back.
    static std::shared_ptr<Vector3df> ApplySpeedFactorToVector(std::shared_ptr<Vector3df> v);

    // Replaces any state under the key (no hook runs) and gives it the key.
    static std::shared_ptr<TGameState> AddGameState(const std::string& key, std::shared_ptr<TGameState> state);
    // A removed state that is current stays current.
    static int RemoveGameState(const std::string& key);
    static int IsGameState(const std::string& key);
    // Switches at once: leave, back-link, enter. "" leaves the current state and ends the loop; a key
    // that names no state is fatal.
    static int SetGameState(const std::string& key);
    static std::shared_ptr<TGameState> GetGameState(const std::string& key);
    static std::shared_ptr<TGameState> GetCurrentGameState();

    // The main loop, until there is no current state or the terminate request is raised; then
    // OnGameEnd.
    virtual int Run();
    virtual int OnGameEnd();
    // Opens the mode (800x600 in the same mode after a notification when it is not supported), full
    // ambient light and the toolkit; gives 1.
    virtual int InitGraphics(int width, int height, int depth, int mode);
    virtual int IsSupportedGraphicsMode(int width, int height, int depth);
    virtual int CloseGraphics();
    virtual int SetAmbientLight(int red, int green, int blue);
    // Keeps a copy (opaque black for none) and applies it when graphics are open.
    virtual int _SetClsColor(const SColor* color);
    // The game's own colour object, not a copy.
    virtual std::shared_ptr<SColor> _GetClsColor();

  private:
    // Whether a screen rectangle exists; says once on the debug channel when not.
    bool HasScreen();
    // One frame's steps, each on the state current at that moment.
    void RunFrame();
    void RenderFrame();

    bool warnedNoScreen_ = false;
    bool warnedNoClsColor_ = false;
};
