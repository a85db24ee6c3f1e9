// The autosaves' labels in the load dialog.
#include "setup/AutosaveLabels.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "platform/core/AtomicFile.h"
#include "setup/Autosaves.h"
#include "setup/SavedGameFormat.h"
#include "world/ScenarioFile.h"

namespace thalvane {

namespace fs = std::filesystem;

namespace {

// "21 Dec 08:40:12" in local time; "" when the time cannot be read.
std::string written_at(const fs::path& file) {
  std::error_code ec;
  const fs::file_time_type written = fs::last_write_time(file, ec);
  if (ec) return "";
  // File times run on a clock of their own. They are converted to system time and cast to that
  // clock's tick, the form to_time_t takes.
  const std::time_t t = std::chrono::system_clock::to_time_t(
      std::chrono::time_point_cast<std::chrono::system_clock::duration>(fs::file_time_type::clock::to_sys(written)));
  std::tm local{};
  char text[32] = "";
  // strftime returns 0 when the text does not fit, and the buffer must not be used then.
  if (!localtime_r(&t, &local) || std::strftime(text, sizeof text, "%d %b %H:%M:%S", &local) == 0) return "";
  return text;
}

std::string scenario_name(const std::vector<ScenarioRecord>& records, int number) {
  // Numbers count from 1, so 3 reads records[2]. With an empty catalogue every number ends here,
  // and 3 becomes "Scenario 3".
  if (number < 1 || static_cast<std::size_t>(number) > records.size()) return "Scenario " + std::to_string(number);
  std::string name = records[static_cast<std::size_t>(number) - 1].name.str();
  std::replace(name.begin(), name.end(), '/', '-');  // a label is typed into the file name edit
  std::replace(name.begin(), name.end(), '\\', '-');
  return name;
}

// What the label says of the game: its scenario and turn, or that it is damaged.
std::string game_of(const fs::path& file, const std::vector<ScenarioRecord>& records) {
  std::vector<std::uint8_t> bytes;
  std::string error;
  // A file that cannot be read gives an empty result, so it takes the same "(damaged)" road as one
  // that cannot be decoded.
  const DecodedSave decoded = platform::read_whole_file(file, bytes, error) ? decode_saved_game(bytes) : DecodedSave{};
  if (!decoded.save) return file.filename().string() + " (damaged)";
  // The stored turn is one behind the turn shown: 6 gives "turn 7".
  return scenario_name(records, decoded.save->scenario_number) + ", turn " + std::to_string(decoded.save->turn + 1);
}

}  // namespace

std::string autosave_label(const fs::path& file, const std::vector<ScenarioRecord>& records) {
  const std::string when = written_at(file);
  return game_of(file, records) + (when.empty() ? "" : ", " + when);
}

std::vector<platform::LabelledFile> labelled_autosaves(const platform::BaseDirectory& base) {
  // Read once and used for all the labels.
  const std::vector<ScenarioRecord> records = read_scenario_file(base).records;
  std::vector<platform::LabelledFile> listed;
  for (const fs::path& file : list_autosaves(autosave_folder(base))) {
    std::string label = autosave_label(file, records);
    const auto same = [&label](const platform::LabelledFile& f) { return f.label == label; };
    // Two autosaves of the same scenario and turn written within one second get equal labels. The
    // later one listed then becomes "... (autosave-4)", which is unique because the stem is.
    if (std::any_of(listed.begin(), listed.end(), same)) label += " (" + file.stem().string() + ")";
    listed.push_back({std::move(label), file});
  }
  return listed;
}

}  // namespace thalvane
