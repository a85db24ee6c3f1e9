// The file of a recorded game (docs/replay.md): a version line, the program
// that recorded it, whether it ran in a window or headless, the time of day
// its clock started at (which seeds everything the game draws from the
// clock), the animation speed it was played at (the length of every pause
// moves that clock), how the game started (the main menu, a mission set up by
// --scenario with its options, or a saved game loaded by --load, whose
// bytes the file holds), then the journal of the session (platform/Journal.h).
// A replay file comes from outside: reading one checks every line and
// refuses a damaged or foreign file with the line and the reason.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/QuickStart.h"
#include "platform/Journal.h"
#include "world/Game.h"

namespace thalvane::app {

inline constexpr std::string_view kReplayMagic = "thalvane-replay";
inline constexpr int kReplayFormat = 1;

struct ReplayFile {
  std::string program;               // the version text of the program that recorded it
  bool headless = false;             // recorded without a window
  std::uint32_t clock_start_ms = 0;  // the time of day the session's clock started at
  AnimationSpeed speed = AnimationSpeed::normal;  // the pauses' pace, which moves the clock
  std::optional<QuickStart> start;   // none: the loading screen and the main menu
  std::string save;                  // a start with load: the saved game's bytes (load itself is unset)
  platform::Journal journal;
};

// Everything before the journal, ending with a line break.
std::string replay_header(const ReplayFile& file);

// Reads a whole replay file. A last line without its line break is one cut
// off by a crash and is left out. nullopt, with error set ("line N: ..."),
// for a file that is not a replay or is damaged.
std::optional<ReplayFile> parse_replay(std::string_view text, std::string& error);

}  // namespace thalvane::app
