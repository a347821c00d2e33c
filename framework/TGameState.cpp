#include "framework/TGameState.h"

#include "framework/TFramerate.h"
#include "framework/TGame.h"

int TGameState::SetNextState(const std::string& key) {
    nextState = key;
    pendingNextState = 1;
    return 0;
}

int TGameState::OnSetGameState(std::shared_ptr<TGameState>) { return 0; }
int TGameState::OnPreUpdate() { return 0; }
int TGameState::UpdateObjects() { return 0; }
int TGameState::OnUpdate() { return 0; }
int TGameState::OnPostUpdate() { return 0; }
int TGameState::PostUpdateObjects() { return 0; }
int TGameState::OnPreRender() { return 0; }
int TGameState::OnRender3D() { return 0; }
int TGameState::OnRender2D() { return 0; }
int TGameState::OnPostRender() { return 0; }

int TGameState::Render3D() { return OnRender3D(); }

int TGameState::Render2D() { return OnRender2D(); }

int TGameState::OnLeaveGameState(std::shared_ptr<TGameState>) { return 0; }

float TGameState::GetSpeedFactor() { return TGame::timer ? TGame::timer->speedfactor : 0.0f; }
