// How LOAD GAME shows the autosaves: by the game they hold and when, since
// their file names say nothing to a player. "Mini Sea, turn 7, 21 Dec 08:40:12":
// the scenario, the turn that loading it goes on with, the local time it
// was written.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Paths.h"
#include "platform/ui/FileDialog.h"
#include "world/ScenarioRecord.h"

namespace thalvane {

// The label of an autosave; records is the scenario catalogue (empty when it
// cannot be read: the scenario is then named by its number). A file that is
// no saved game is labelled by its name, "(damaged)" and its time.
std::string autosave_label(const std::filesystem::path& file, const std::vector<ScenarioRecord>& records);

// The autosaves of base's saves folder, newest first, by their labels; a
// label that an earlier one has already gets the file's stem in brackets.
std::vector<platform::LabelledFile> labelled_autosaves(const platform::BaseDirectory& base);

}  // namespace thalvane
