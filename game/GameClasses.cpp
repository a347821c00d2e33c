/*
 * Describes the game's classes to the platform's type registry. Each chain gives a class its name
 * as text, its registered base, whether it is marked Creatable, and the fields listed by name;
 * RegisterGameClasses runs them all, with RegisterMatchSetUp supplying the chain that two set-up
 * states share. The texts repeat the C++ identifiers exactly, but the compiler checks only the
 * type and the member pointer, so a rename has to be carried into the text by hand.
 */
#include "game/GameClasses.h"

#include "framework/TCollisionManager.h"
#include "framework/TGameObjectAnimator.h"
#include "framework/TMeshSequenceAnimator.h"
#include "framework/TMovableGameObject.h"
#include "framework/TMovableGameObjectController.h"
#include "framework/TOrthogonalGameView.h"
#include "framework/TPlayerGameObject.h"
#include "game/TAIBoxerController.h"
#include "game/TBackToMainMenuAnimator.h"
#include "game/TBoxer.h"
#include "game/TBoxerController.h"
#include "game/TBoxerArmHitAnimator.h"
#include "game/TBoxerBumperAnimator.h"
#include "game/TBoxerFaceBoxerAnimator.h"
#include "game/TBoxerFaceHitAnimator.h"
#include "game/TBoxerMaintainYAnimator.h"
#include "game/TBoxerPunchAnimator.h"
#include "game/TBoxerReelAnimator.h"
#include "game/TBoxerView.h"
#include "game/TBoxingRing.h"
#include "game/TBoxingRingKeyInputAnimator.h"
#include "game/TBoxingRingOrthogonalGameView.h"
#include "game/TCreditsScreen.h"
#include "game/TGameEndAnimator.h"
#include "game/TJoystickBoxerController.h"
#include "game/TKeyboardBoxerController.h"
#include "game/TNetworkInit.h"
#include "game/TNextScreenTimeoutAnimator.h"
#include "game/TOptionsScreen.h"
#include "game/TPlayer.h"
#include "game/TPugnaro.h"
#include "game/TPugnaroGameInit.h"
#include "game/TPugnaroGameState.h"
#include "game/TRing.h"
#include "game/TRingCollisions.h"
#include "game/TRingStartDelayAnimator.h"
#include "game/TRingTimerAnimator.h"
#include "game/TSinglePlayerInit.h"
#include "game/TSplashScreenState.h"
#include "game/TTitleScreen.h"
#include "game/TTwoPlayerInit.h"
#include "platform/TypeRegistry.h"

namespace {

// A set-up state: a game state with its own fields, held in a C++ base the registry does not list.
template <class SetUp>
void RegisterMatchSetUp(const char* name) {
    // The chain's type depends on SetUp, hence `.template` before each member template. A pointer
    // to an inherited member has the type of the class that declares it, even when written
    // &SetUp::frameDelay; it converts to a pointer to a member of SetUp, but template deduction
    // does not make that conversion, so std::int32_t is spelled out.
    platform::RegisterClass<SetUp>(name)
        .template Base<TPugnaroGameState>()
        .Creatable()
        .template Field<std::int32_t>("frameDelay", &SetUp::frameDelay)
        .template Field<std::int32_t>("start", &SetUp::start)
        .template Field<std::int32_t>("initCalled", &SetUp::initCalled);
}

}  // namespace

// The chains are not in base-first order: TPugnaroGameState comes last, though the first chain
// already names it as its base. Framework bases such as TMovableGameObject are only referred to
// here, not registered by this function.
void RegisterGameClasses() {
    using platform::RegisterClass;
    RegisterClass<TSplashScreenState>("TSplashScreenState")
        .Base<TPugnaroGameState>()
        .Creatable()
        .Field("background", &TSplashScreenState::background);
    // Despite its name this is based on TGameStateAnimator, not on TGameStateTimeoutAnimator like
    // the start delay and main menu animators below, and it lists a timeout of its own.
    RegisterClass<TNextScreenTimeoutAnimator>("TNextScreenTimeoutAnimator")
        .Base<TGameStateAnimator>()
        .Creatable()
        .Field("timeout", &TNextScreenTimeoutAnimator::timeout)
        .Field("nextState", &TNextScreenTimeoutAnimator::nextState);
    // The one game state here that is not marked Creatable. No chain below names it as a base
    // either: the set-up states go straight to TPugnaroGameState and list frameDelay, start and
    // initCalled themselves.
    RegisterClass<TPugnaroGameInit>("TPugnaroGameInit")
        .Base<TPugnaroGameState>()
        .Field("width", &TPugnaroGameInit::width)
        .Field("height", &TPugnaroGameInit::height)
        .Field("frameDelay", &TPugnaroGameInit::frameDelay)
        .Field("start", &TPugnaroGameInit::start)
        .Field("initCalled", &TPugnaroGameInit::initCalled);
    RegisterClass<TTitleScreen>("TTitleScreen")
        .Base<TPugnaroGameState>()
        .Creatable()
        .Field("quit_button", &TTitleScreen::quit_button)
        .Field("options_button", &TTitleScreen::options_button)
        .Field("single_player_button", &TTitleScreen::single_player_button)
        .Field("two_player_button", &TTitleScreen::two_player_button)
        .Field("multi_player_button", &TTitleScreen::multi_player_button)
        .Field("credits_button", &TTitleScreen::credits_button);
    RegisterClass<TOptionsScreen>("TOptionsScreen")
        .Base<TPugnaroGameState>()
        .Creatable()
        .Field("cancel_button", &TOptionsScreen::cancel_button)
        .Field("save_button", &TOptionsScreen::save_button)
        .Field("fs_toggle", &TOptionsScreen::fs_toggle)
        .Field("res_toggle", &TOptionsScreen::res_toggle);
    RegisterClass<TCreditsScreen>("TCreditsScreen")
        .Base<TPugnaroGameState>()
        .Creatable()
        .Field("back_button", &TCreditsScreen::back_button);
    // The match's fields are readable by name, for code that knows the ring only as a state.
    RegisterClass<TBoxingRing>("TBoxingRing")
        .Base<TPugnaroGameState>()
        .Creatable()
        .Field("min_remaining", &TBoxingRing::min_remaining)
        .Field("secs_remaining", &TBoxingRing::secs_remaining)
        .Field("match_started", &TBoxingRing::match_started)
        .Field("status_msg", &TBoxingRing::status_msg);
    RegisterClass<TRingTimerAnimator>("TRingTimerAnimator")
        .Base<TGameStateAnimator>()
        .Creatable()
        .Field("passed", &TRingTimerAnimator::passed)
        .Field("total_secs", &TRingTimerAnimator::total_secs)
        .Field("started", &TRingTimerAnimator::started)
        .Field("start", &TRingTimerAnimator::start)
        .Field("last_ms", &TRingTimerAnimator::last_ms);
    // No field is listed for this class or for TBackToMainMenuAnimator; a member added to either
    // needs a Field call here before it is registered by name.
    RegisterClass<TRingStartDelayAnimator>("TRingStartDelayAnimator")
        .Base<TGameStateTimeoutAnimator>()
        .Creatable();
    RegisterClass<TBackToMainMenuAnimator>("TBackToMainMenuAnimator")
        .Base<TGameStateTimeoutAnimator>()
        .Creatable();
    RegisterClass<TGameEndAnimator>("TGameEndAnimator").Base<TGameStateAnimator>().Creatable();
    RegisterClass<TBoxingRingKeyInputAnimator>("TBoxingRingKeyInputAnimator")
        .Base<TGameStateAnimator>()
        .Creatable();
    RegisterClass<TRing>("TRing").Base<TNodeGameObject>().Creatable();
    RegisterClass<TRingCollisions>("TRingCollisions").Base<TCollisionManager>().Creatable();
    RegisterClass<TBoxingRingOrthogonalGameView>("TBoxingRingOrthogonalGameView")
        .Base<TOrthogonalGameView>()
        .Creatable();
    // The name is passed beside the type because the template cannot derive it. A mismatched pair
    // would still compile and register one set-up under the other's name.
    RegisterMatchSetUp<TSinglePlayerInit>("TSinglePlayerInit");
    RegisterMatchSetUp<TTwoPlayerInit>("TTwoPlayerInit");
    // Has the three set-up fields and three buttons besides. RegisterMatchSetUp returns nothing,
    // so its chain could not be extended with the buttons, and this one is written out in full.
    RegisterClass<TNetworkInit>("TNetworkInit")
        .Base<TPugnaroGameState>()
        .Creatable()
        .Field("back_button", &TNetworkInit::back_button)
        .Field("host_button", &TNetworkInit::host_button)
        .Field("join_button", &TNetworkInit::join_button)
        .Field("frameDelay", &TNetworkInit::frameDelay)
        .Field("start", &TNetworkInit::start)
        .Field("initCalled", &TNetworkInit::initCalled);
    // other_boxer_key is listed once, here; the keyboard, joystick and AI controllers below name
    // this class as their base and list only what they add.
    RegisterClass<TBoxerController>("TBoxerController")
        .Base<TMovableGameObjectController>()
        .Creatable()
        .Field("other_boxer_key", &TBoxerController::other_boxer_key);
    // KeepOutlinesHidden reads cel_lines_are_hidden directly as a member, so changing only the
    // text here would not affect it.
    RegisterClass<TBoxer>("TBoxer")
        .Base<TMovableGameObject>()
        .Creatable()
        .Field("entity_type", &TBoxer::entity_type)
        .Field("turning_right", &TBoxer::turning_right)
        .Field("turning_left", &TBoxer::turning_left)
        .Field("is_punching", &TBoxer::is_punching)
        .Field("punch_landed", &TBoxer::punch_landed)
        .Field("can_move", &TBoxer::can_move)
        .Field("cel_lines_are_hidden", &TBoxer::cel_lines_are_hidden)
        .Field("punch_speed", &TBoxer::punch_speed);
    // This animator and TBoxerBumperAnimator each list an other_boxer_key, since the registered
    // base they share is the general TGameObjectAnimator.
    RegisterClass<TBoxerFaceBoxerAnimator>("TBoxerFaceBoxerAnimator")
        .Base<TGameObjectAnimator>()
        .Creatable()
        .Field("other_boxer_key", &TBoxerFaceBoxerAnimator::other_boxer_key)
        .Field("angle_limit", &TBoxerFaceBoxerAnimator::angle_limit);
    RegisterClass<TBoxerBumperAnimator>("TBoxerBumperAnimator")
        .Base<TGameObjectAnimator>()
        .Creatable()
        .Field("distance", &TBoxerBumperAnimator::distance)
        .Field("other_boxer_key", &TBoxerBumperAnimator::other_boxer_key);
    RegisterClass<TBoxerMaintainYAnimator>("TBoxerMaintainYAnimator").Base<TGameObjectAnimator>().Creatable();
    RegisterClass<TBoxerArmHitAnimator>("TBoxerArmHitAnimator").Base<TMeshSequenceAnimator>().Creatable();
    RegisterClass<TBoxerFaceHitAnimator>("TBoxerFaceHitAnimator").Base<TMeshSequenceAnimator>().Creatable();
    // The only one of the three animators based on TMeshSequenceAnimator that lists a field of its
    // own.
    RegisterClass<TBoxerPunchAnimator>("TBoxerPunchAnimator")
        .Base<TMeshSequenceAnimator>()
        .Creatable()
        .Field("still_potent", &TBoxerPunchAnimator::still_potent);
    // Based directly on TGameObjectAnimator, unlike the hit and punch animators above.
    RegisterClass<TBoxerReelAnimator>("TBoxerReelAnimator")
        .Base<TGameObjectAnimator>()
        .Creatable()
        .Field("end_time", &TBoxerReelAnimator::end_time)
        .Field("length", &TBoxerReelAnimator::length)
        .Field("direction", &TBoxerReelAnimator::direction);
    RegisterClass<TBoxerView>("TBoxerView").Base<TGameView>().Creatable();
    RegisterClass<TPlayer>("TPlayer").Base<TPlayerGameObject>().Creatable().Field("score", &TPlayer::score);
    RegisterClass<TKeyboardBoxerController>("TKeyboardBoxerController")
        .Base<TBoxerController>()
        .Creatable();
    RegisterClass<TJoystickBoxerController>("TJoystickBoxerController")
        .Base<TBoxerController>()
        .Creatable()
        .Field("joystick_num", &TJoystickBoxerController::joystick_num);
    // The texts spell "agression" with one g, just as the members do; code that asks for these
    // fields by name has to use the same spelling.
    RegisterClass<TAIBoxerController>("TAIBoxerController")
        .Base<TBoxerController>()
        .Creatable()
        .Field("current_mode", &TAIBoxerController::current_mode)
        .Field("current_direction", &TAIBoxerController::current_direction)
        .Field("current_direction_start", &TAIBoxerController::current_direction_start)
        .Field("current_direction_end", &TAIBoxerController::current_direction_end)
        .Field("agression_countdown", &TAIBoxerController::agression_countdown)
        .Field("agression_cnt", &TAIBoxerController::agression_cnt)
        .Field("agression_length", &TAIBoxerController::agression_length)
        .Field("agression_start", &TAIBoxerController::agression_start);
    // Registered with its name and base alone: no fields, and not marked Creatable.
    RegisterClass<TPugnaro>("TPugnaro").Base<TGame>();
    // The registered base of the screens, the ring and the set-up states above, and marked
    // Creatable in its own right.
    RegisterClass<TPugnaroGameState>("TPugnaroGameState").Base<TGameState>().Creatable();
}
