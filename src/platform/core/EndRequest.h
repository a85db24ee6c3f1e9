// The program being asked from outside to end: SIGTERM (a shutdown, `kill`),
// SIGHUP (the terminal or the session going away at logout) and SIGINT
// (Ctrl+C). The handler only sets a flag, the one thing a signal handler may
// safely do; the event loop sees it between two events and ends the program
// in order, so that a battle is saved first (Application::end_program).
#pragma once

namespace thalvane::platform {

// Routes SIGTERM, SIGHUP and SIGINT to the flag. Called once at start-up.
void catch_end_signals();

// Sets the flag as a signal would (the window backend's "the system ends
// the application" event, and tests).
void request_end();

// Whether an end was asked for since the start or the last forget_end_request.
bool end_requested();

// Clears the flag (tests, which ask for an end more than once).
void forget_end_request();

}  // namespace thalvane::platform
