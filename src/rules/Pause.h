// The busy wait that paces every animation and banner of the game, and how
// the player's animation speed shortens it. The speed changes only how long
// the game waits, never what it does.
#pragma once

#include "world/Game.h"

namespace thalvane {

// Allowance taken off every pause: a request of this much or less returns at once.
constexpr int kPauseAllowanceMs = 15;
// One frame of a window drawn 60 times a second: the longest wait "instant" makes.
constexpr int kFrameMs = 16;

// The wait for an animation step of ms (after the allowance): normal waits
// ms, fast a third of it; instant waits at most one frame, and not at all
// while the computer moves (opponent_busy), whose moves it does not show.
int paced_ms(AnimationSpeed speed, bool opponent_busy, int ms);

// The wait that holds a phase banner on the screen for ms: fast halves it
// (still long enough to read), instant waits at most one frame and the
// battle window keeps the banner shown a while without holding the game.
int paced_banner_ms(AnimationSpeed speed, int ms);

// Waits ms - 15 milliseconds, paced, through the view; 15 ms or less return
// at once, so the 10 ms pauses after banner repaints cost nothing.
void pause(Game& g, int ms);

// The same for a pause that holds a banner.
void banner_pause(Game& g, int ms);

}  // namespace thalvane
