#pragma once

// Makes the game's classes known to the type registry, each with its base, in the program's start-up
// order: TSplashScreenState, TNextScreenTimeoutAnimator, TPugnaroGameInit, TTitleScreen, TOptionsScreen,
// TCreditsScreen, TBoxingRing, TRingTimerAnimator, TRingStartDelayAnimator, TBackToMainMenuAnimator,
// TGameEndAnimator, TBoxingRingKeyInputAnimator, TRing, TRingCollisions, TBoxingRingOrthogonalGameView,
// TSinglePlayerInit, TTwoPlayerInit, TNetworkInit, TBoxerController, TBoxer, TBoxerFaceBoxerAnimator,
// TBoxerBumperAnimator, TBoxerMaintainYAnimator, TBoxerArmHitAnimator, TBoxerFaceHitAnimator,
// TBoxerPunchAnimator, TBoxerReelAnimator, TBoxerView, TPlayer, TKeyboardBoxerController,
// TJoystickBoxerController, TAIBoxerController, TPugnaro, TPugnaroGameState.
// Run after the framework's classes and the game root's.
void RegisterGameClasses();
