/*
 * Saves and restores the 2D drawing settings as a stack, so that code can change font, colour or
 * origin and then put back what it found. Push and Pop must come in pairs, because Pop restores
 * whatever the latest Push saved.
 */
#include "gui/vv_TState.h"

#include "platform/Draw2D.h"
#include "platform/Log.h"

std::vector<std::unique_ptr<vv_TState>> vv_TState::list;

int vv_TState::Push() {
    auto state = std::make_unique<vv_TState>();
    platform::GetColor(state->color[0], state->color[1], state->color[2]);
    platform::GetClsColor(state->clsColor[0], state->clsColor[1], state->clsColor[2]);
    state->alpha = platform::GetAlpha();
    platform::GetOrigin(state->origin[0], state->origin[1]);
    platform::GetViewport(state->viewport[0], state->viewport[1], state->viewport[2], state->viewport[3]);
    state->blend = platform::GetBlend();
    state->font = platform::GetImageFont();
    state->rotation = platform::GetRotation();
    platform::GetScale(state->scalex, state->scaley);
    list.push_back(std::move(state));
    return 0;
}

// Restores through a reference to the top entry, so the entry may be dropped only after the last
// setter has read it. Popping an empty stack leaves the drawing settings alone.
int vv_TState::Pop() {
    if (list.empty()) {
        platform::DebugLog("vv_TState: Pop on an empty stack ignored");
        return 0;
    }
    const vv_TState& state = *list.back();
    platform::SetColor(state.color[0], state.color[1], state.color[2]);
    platform::SetClsColor(state.clsColor[0], state.clsColor[1], state.clsColor[2]);
    platform::SetAlpha(state.alpha);
    platform::SetOrigin(state.origin[0], state.origin[1]);
    platform::SetViewport(state.viewport[0], state.viewport[1], state.viewport[2], state.viewport[3]);
    platform::SetBlend(state.blend);
    platform::SetImageFont(state.font);
    platform::SetRotation(state.rotation);
    platform::SetScale(state.scalex, state.scaley);
    list.pop_back();
    return 0;
}
