/*
 * Prepares the state that the rest of the framework shares. Two functions describe classes to the
 * type registry, each as a chain giving the registered name, the base and the fields; the other
 * two fill the globals of TGame and install the real frame backend. CreateFrameworkGlobals keeps a
 * timer and state registry that already exist, while ResetFrameworkModule replaces them whatever
 * they hold.
 */
#include "framework/FrameworkModule.h"

#include "engine/TDebug.h"
#include "framework/FrameBackend.h"
#include "framework/RealFrameBackend.h"
#include "framework/TFramerate.h"
#include "framework/TGame.h"
#include "framework/TCollisionManager.h"
#include "framework/TColorResource.h"
#include "framework/TFontResource.h"
#include "framework/TGUIGameObject.h"
#include "framework/TGameObjectAnimator.h"
#include "framework/TGameResource.h"
#include "framework/TGameStateAnimator.h"
#include "framework/TGameStateTimeoutAnimator.h"
#include "framework/TFreeCameraGameView.h"
#include "framework/TGameView.h"
#include "framework/TOrthogonalGameView.h"
#include "framework/TSplitView.h"
#include "framework/T_MouseLook.h"
#include "framework/TMeshSequenceAnimator.h"
#include "framework/TMovableGameObject.h"
#include "framework/TMovableGameObjectController.h"
#include "framework/TNodeGameObject.h"
#include "framework/TPlayerGameObject.h"
#include "framework/TSoundResource.h"
#include "framework/TGameState.h"
#include "framework/TTarnIni.h"
#include "framework/ValueTypes.h"
#include "platform/TypeRegistry.h"

// The registered names are plain text beside the C++ names. Renaming a member in its class breaks
// the build here, but the text must be changed by hand, and whoever looks a class or field up by
// name depends on it. The order does not run from base to derived: TGameBase comes last although
// many entries above name it as their base.
void RegisterFrameworkClasses() {
    using platform::RegisterClass;
    RegisterClass<TIniSection>("TIniSection").Creatable().Field("Name", &TIniSection::Name);
    RegisterClass<TSectionList>("TSectionList").Creatable();
    RegisterClass<TTarnIni>("TTarnIni")
        .Creatable()
        .Field("Filename", &TTarnIni::Filename)
        .Field("Loaded", &TTarnIni::Loaded)
        .Field("Saved", &TTarnIni::Saved);
    RegisterClass<TGameState>("TGameState")
        .Base<TGameBase>()
        .Creatable()
        .Field("state_key", &TGameState::state_key)
        .Field("currentGameView", &TGameState::currentGameView)
        .Field("prev_state_key", &TGameState::prev_state_key)
        .Field("nextState", &TGameState::nextState)
        .Field("pendingNextState", &TGameState::pendingNextState);
    RegisterClass<TGameStateAnimator>("TGameStateAnimator").Base<TGameBase>().Creatable().Field(
        "obj_key", &TGameStateAnimator::obj_key);
    // Lists just the three timing fields, since obj_key is entered with TGameStateAnimator. Unlike
    // that base, this class is entered without Creatable.
    RegisterClass<TGameStateTimeoutAnimator>("TGameStateTimeoutAnimator")
        .Base<TGameStateAnimator>()
        .Field("timeout", &TGameStateTimeoutAnimator::timeout)
        .Field("start", &TGameStateTimeoutAnimator::start)
        .Field("done", &TGameStateTimeoutAnimator::done);
    // TGame::timer is filled from this class's FrameLimitInit, both at start-up and on a reset.
    RegisterClass<TFramerate>("TFramerate")
        .Creatable()
        .Field("targetfps", &TFramerate::targetfps)
        .Field("speedfactor", &TFramerate::speedfactor)
        .Field("fps", &TFramerate::fps)
        .Field("tickspersecond", &TFramerate::tickspersecond)
        .Field("currentticks", &TFramerate::currentticks)
        .Field("framedelay", &TFramerate::framedelay)
        .Field("oldtargetfps", &TFramerate::oldtargetfps)
        .Field("paused", &TFramerate::paused);
    // Views hang under TGameObjectBase directly, not under TGameObject, and so does
    // TGameObjectAnimator further down.
    RegisterClass<TGameView>("TGameView")
        .Base<TGameObjectBase>()
        .Creatable()
        .Field("bClsBackBuffer", &TGameView::bClsBackBuffer)
        .Field("bClsZBuffer", &TGameView::bClsZBuffer);
    // This view and the next two add no fields of their own; the two clearing flags are entered
    // with TGameView.
    RegisterClass<TFreeCameraGameView>("TFreeCameraGameView").Base<TGameView>().Creatable();
    RegisterClass<TSplitView>("TSplitView").Base<TGameView>().Creatable();
    RegisterClass<TOrthogonalGameView>("TOrthogonalGameView").Base<TGameView>().Creatable();
    RegisterClass<TGameResource>("TGameResource").Base<TGameBase>().Creatable().Field("res_type",
                                                                                      &TGameResource::res_type);
    RegisterClass<TColorResource>("TColorResource").Base<TGameResource>().Creatable();
    // The sound and font entries each list their own file field, because the common TGameResource
    // entry holds res_type alone.
    RegisterClass<TSoundResource>("TSoundResource")
        .Base<TGameResource>()
        .Creatable()
        .Field("file", &TSoundResource::file);
    RegisterClass<TFontResource>("TFontResource")
        .Base<TGameResource>()
        .Creatable()
        .Field("size", &TFontResource::size)
        .Field("style", &TFontResource::style)
        .Field("file", &TFontResource::file);
    // The two keys are entered once here, and no class below this one in the hierarchy lists them
    // again. The entry has no Creatable, unlike TGameObject, which follows it.
    RegisterClass<TGameObjectBase>("TGameObjectBase")
        .Base<TGameBase>()
        .Field("state_key", &TGameObjectBase::state_key)
        .Field("obj_key", &TGameObjectBase::obj_key);
    RegisterClass<TGameObject>("TGameObject").Base<TGameObjectBase>().Creatable();
    RegisterClass<TGUIGameObject>("TGUIGameObject").Base<TGameObject>().Creatable();
    RegisterClass<TGameObjectAnimator>("TGameObjectAnimator").Base<TGameObjectBase>().Creatable();
    RegisterClass<TPlayerGameObject>("TPlayerGameObject")
        .Base<TGameObject>()
        .Creatable()
        .Field("avatar", &TPlayerGameObject::avatar)
        .Field("controller", &TPlayerGameObject::controller);
    RegisterClass<TNodeGameObject>("TNodeGameObject")
        .Base<TGameObject>()
        .Creatable()
        .Field("_visible", &TNodeGameObject::_visible);
    // The bases form a chain: TMovableGameObject, TNodeGameObject, TGameObject, TGameObjectBase,
    // TGameBase. Following it from here adds _visible and the two keys to the two speeds listed.
    RegisterClass<TMovableGameObject>("TMovableGameObject")
        .Base<TNodeGameObject>()
        .Creatable()
        .Field("baseMoveSpeed", &TMovableGameObject::baseMoveSpeed)
        .Field("baseTurnSpeed", &TMovableGameObject::baseTurnSpeed);
    RegisterClass<TMeshSequenceAnimator>("TMeshSequenceAnimator")
        .Base<TGameObjectAnimator>()
        .Creatable()
        .Field("anim_speed", &TMeshSequenceAnimator::anim_speed)
        .Field("current_anim", &TMeshSequenceAnimator::current_anim)
        .Field("current_anim_start", &TMeshSequenceAnimator::current_anim_start)
        .Field("anim_count", &TMeshSequenceAnimator::anim_count)
        .Field("anim_direction", &TMeshSequenceAnimator::anim_direction)
        .Field("prev_anim", &TMeshSequenceAnimator::prev_anim);
    // Based on TGameObject, not on the movable object; it refers to its target through target_key.
    RegisterClass<TMovableGameObjectController>("TMovableGameObjectController")
        .Base<TGameObject>()
        .Creatable()
        .Field("target_key", &TMovableGameObjectController::target_key);
    // Belongs with the animators of a state, not those of an object, so its obj_key is the one
    // entered with TGameStateAnimator.
    RegisterClass<TCollisionManager>("TCollisionManager").Base<TGameStateAnimator>().Creatable();
    RegisterClass<T_MouseLook>("T_MouseLook")
        .Creatable()
        .Field("resetX", &T_MouseLook::resetX)
        .Field("resetY", &T_MouseLook::resetY)
        .Field("speedX", &T_MouseLook::speedX)
        .Field("speedY", &T_MouseLook::speedY)
        .Field("pitch", &T_MouseLook::pitch)
        .Field("yaw", &T_MouseLook::yaw);
    RegisterClass<TGameBase>("TGameBase").Creatable();
    // The replication layer's classes (TCrc32, TNetGameObject) are registered by its own module start-up.
}

// A second call leaves the timer and the registered states alone but installs a new real backend
// each time. A test that wants its own backend must therefore set it after this call, or it is
// replaced.
void CreateFrameworkGlobals() {
    if (!TGame::timer) TGame::timer = TFramerate::FrameLimitInit();
    if (!TGame::GameStates) TGame::GameStates = std::make_shared<TGame::StateMap>();
    SetFrameBackend(std::make_shared<RealFrameBackend>());
}

// TGame names TGameBase as its base, which RegisterFrameworkClasses enters. TGame has no
// Creatable, while the three value types do. Their field names keep the leading underscore of the
// members, so a lookup needs "_x", not "x".
void RegisterGameRootClasses() {
    using platform::RegisterClass;
    RegisterClass<TGame>("TGame")
        .Base<TGameBase>()
        .Field("bGraphicsInit", &TGame::bGraphicsInit)
        .Field("BaseResX", &TGame::BaseResX)
        .Field("BaseResY", &TGame::BaseResY)
        .Field("version", &TGame::version);
    RegisterClass<Recti>("Recti")
        .Creatable()
        .Field("_x", &Recti::_x)
        .Field("_y", &Recti::_y)
        .Field("_width", &Recti::_width)
        .Field("_height", &Recti::_height);
    RegisterClass<SColor>("SColor")
        .Creatable()
        .Field("_red", &SColor::_red)
        .Field("_green", &SColor::_green)
        .Field("_blue", &SColor::_blue)
        .Field("_alpha", &SColor::_alpha);
    RegisterClass<Vector3df>("Vector3df")
        .Creatable()
        .Field("_x", &Vector3df::_x)
        .Field("_y", &Vector3df::_y)
        .Field("_z", &Vector3df::_z);
}

// The current state and the game are cleared before the old registry is let go, so that whatever
// is destroyed with it finds neither still set. Code that kept its own pointer to the old registry
// goes on seeing the old states.
void ResetFrameworkModule() {
    TGame::currentState = nullptr;
    TGame::game = nullptr;
    TGame::timer = TFramerate::FrameLimitInit();
    TGame::GameStates = std::make_shared<TGame::StateMap>();
    // Also drops a recording backend that an earlier test left installed.
    SetFrameBackend(std::make_shared<RealFrameBackend>());
    // Undoes RealFrameBackend::ToolkitInit, which points the debug display at the toolkit's keys.
    TDebug::SetKeySource(nullptr);
}
