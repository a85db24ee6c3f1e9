// The scripts' `autoplay TURNS` command (docs/script.md): the autoplayer
// plays the player's side through the battle window's own mouse handlers,
// from the battle window the script has reached, until that window closes
// on the mission's end; the script goes on with the mission end screen.
// The line fails when the battle window is not shown, when the mission has
// not ended by turn TURNS, or when the game cannot be played on.
#pragma once

#include <functional>

#include "app/GameScreens.h"
#include "platform/ui/ScriptRunner.h"

namespace thalvane::app {

// The command; screens gives the run's screen set once it is made (null
// before).
platform::AddedCommand autoplay_command(std::function<GameScreens*()> screens);

}  // namespace thalvane::app
