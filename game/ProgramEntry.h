#pragma once

#include <functional>
#include <memory>

class TGame;

// Makes the one game object with TGame::New, which makes it TGame::game.
using GameMaker = std::function<std::shared_ptr<TGame>()>;

// The game object of the program: a TPugnaro.
std::shared_ptr<TGame> MakePugnaro();

// Everything the program does before its main loop, in this order: the modules' start-ups, the
// framework's classes, its timer and state registry, the game root's and the game's classes, the
// window title, the game object (from makeGame) with its version, the nine states, and "init" entered.
// It opens no graphics and loads no resources: "init" does that in its first frame. Tests run it after
// a module reset, so that they start as the program does.
void StartUpProgram(const GameMaker& makeGame = MakePugnaro);

// The program's entry: the start-up, then the main loop until the game ends. Runs once: a second call
// returns 0 at once, creating nothing. Expects the application folder to be the current directory.
int PugnaroMain();
