/*
 * Looks the controller's boxer up on each call and returns it only while it has a _node. No state,
 * an object that is no TBoxer and a missing node all lead to the same single debug line.
 */
#include "game/ControlledBoxer.h"

#include "framework/TGameState.h"
#include "game/TBoxer.h"
#include "game/TBoxerController.h"
#include "platform/Log.h"

std::shared_ptr<TBoxer> ControlledBoxer(TBoxerController& controller, const std::string& key, bool& reported) {
    std::shared_ptr<TBoxer> boxer;
    if (std::shared_ptr<TGameState> state = controller.GetState())
        boxer = std::dynamic_pointer_cast<TBoxer>(state->GetGameObject(key));
    if (boxer && boxer->_node) return boxer;
    if (!reported) {
        reported = true;
        platform::DebugLog("[game] controller \"" + controller.obj_key + "\" idle: no boxer \"" + key + "\"");
    }
    return nullptr;
}
