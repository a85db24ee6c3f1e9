// Recording and replaying a game: `--record FILE` writes how the game
// started and the journal of its session into FILE as it is played;
// `--replay FILE [--headless]` starts the recorded game the same way and
// plays the journal back (ReplayFile.h, platform/ReplayBackend.h). A
// replay in a window leaves it open for the player when the journal is
// spent; a headless one ends there.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/ArgReader.h"
#include "app/QuickStart.h"
#include "app/ReplayFile.h"
#include "app/Session.h"

namespace thalvane::app {

struct JournalOptions {
  std::optional<std::string> record;  // --record FILE
  std::optional<std::string> replay;  // --replay FILE
};

JournalOptions take_journal_options(ArgReader& args);

// The recorder of a game that starts as start says (none: the main menu)
// and is played at speed; nullptr, with error set, when start's saved game
// cannot be read.
std::unique_ptr<BackendLayer> make_recorder(const std::string& file, const std::optional<QuickStart>& start,
                                            AnimationSpeed speed, std::string& error);

// Reads and checks a replay file; nullopt, with error naming the file and
// the reason, for one that cannot be read, is damaged, or was recorded by
// another version of the program.
std::optional<ReplayFile> read_replay_file(const std::string& file, std::string& error);

// Starts a game as the program's start does: by the quick start, or by the
// loading screen and the main menu when there is none, at the animation
// speed given. The exit status.
using StartGame = std::function<int(const SessionOptions&, const std::optional<QuickStart>&, AnimationSpeed)>;

// Replays the game of file; the exit status (2 for a file that is refused).
int run_replay(SessionOptions session, const std::string& file, const StartGame& start);

}  // namespace thalvane::app
