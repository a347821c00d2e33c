#pragma once

#include <string>

// The application shell: the current directory, the title, the terminate request and notifications.
namespace platform {

// Makes the folder that holds the running executable the current directory (`argv0` is the fallback
// when the system cannot say where the executable is).
void EnterApplicationFolder(const char* argv0);

// The application title, which is also the title of the window.
void SetAppTitle(const std::string& title);
const std::string& AppTitle();

// Raises the terminate request (the Quit command; the window's close button raises it too).
void RequestTerminate();

// Whether termination was requested since the previous call: a raised request reads true once. While
// no window is open it first processes the pending system events, since no frame is presented then.
bool TerminateRequested();

// Shows a modal message and waits for the user. When no message box can be shown (no display), or
// when notifications are headless (tests), the text goes to standard error and the debug channel
// instead and the call returns at once. `serious` marks an error rather than information.
void Notify(const std::string& text, bool serious = false);

// Headless notifications on or off (off at start).
void SetNotifyHeadless(bool headless);

}  // namespace platform
