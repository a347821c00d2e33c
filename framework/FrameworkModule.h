#pragma once

// Start-up and reset of the framework's module state.

// Makes the framework's classes known to the type registry, in the program's start-up order.
void RegisterFrameworkClasses();

// The frame timer (its measurement starts now), the empty state registry and the real frame backend.
void CreateFrameworkGlobals();

// Makes the game root and the value types known to the type registry.
void RegisterGameRootClasses();

// Puts the framework's globals back to their start values: a new timer and an empty state registry,
// no current state, no game object, the real frame backend, the debug display reading the platform's
// keys. Tests start from here.
void ResetFrameworkModule();
