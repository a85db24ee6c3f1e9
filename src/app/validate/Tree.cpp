// The shared view of the tree.
#include "app/validate/Tree.h"

#include "platform/core/AtomicFile.h"
#include "world/ScenarioFile.h"

namespace thalvane::validate {

namespace fs = std::filesystem;

// Gives the checks one view of the files, with the scenario catalogue read and parsed once, here.
// A catalogue that is missing or refused does not make construction fail: it leaves a text in
// catalogue_error_, which has to be looked at before the records are relied on. root_ must stay
// declared before base_, since members are initialised in that order and root_ has to copy the
// path before base_ takes it by move.
Tree::Tree(fs::path root) : root_(root), base_(std::move(root)) {
  const auto bytes = read(kScenarioFileName);
  if (!bytes) {
    catalogue_error_ = "the scenario catalogue is missing or cannot be read";
    return;
  }
  const std::string name = name_of(kScenarioFileName);
  const ScenarioFileResult catalogue = parse_scenario_file(*bytes, name);
  records_ = catalogue.records;
  catalogue_error_ = after_file_name(catalogue.error, name);
}

std::string Tree::name_of(std::string_view game_path) const {
  if (const auto found = platform::resolve_existing(root_, game_path)) {
    return found->lexically_relative(root_).generic_string();
  }
  std::string name;
  for (const std::string& part : platform::split_relative(game_path)) name += (name.empty() ? "" : "/") + part;
  return name;
}

std::string Tree::without_root(std::string message) const {
  const std::string prefix = root_.string() + "/";
  // The search goes on from the place of the cut, so neighbouring prefixes both go. The prefix
  // holds at least its slash, so every turn shortens the message and the loop ends.
  for (auto at = message.find(prefix); at != std::string::npos; at = message.find(prefix, at))
    message.erase(at, prefix.size());
  return message;
}

bool Tree::exists(std::string_view game_path) const {
  std::error_code ec;
  // The error_code form returns false instead of throwing when the path cannot be queried. A
  // folder of that name does not count as existing.
  return fs::is_regular_file(base_.find(game_path), ec);
}

std::optional<std::vector<std::uint8_t>> Tree::read(std::string_view game_path) const {
  std::vector<std::uint8_t> bytes;
  std::string error;
  if (!exists(game_path) || !platform::read_whole_file(base_.find(game_path), bytes, error)) return std::nullopt;
  return bytes;
}

std::optional<std::string> Tree::read_text(std::string_view game_path) const {
  const auto bytes = read(game_path);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

std::string after_file_name(const std::string& message, const std::string& file) {
  // Only a name at the very start is cut. An empty message comes back empty, so a catalogue read
  // without an error leaves catalogue_error_ empty.
  if (message.rfind(file, 0) != 0) return message;
  std::size_t at = file.size();
  if (message.compare(at, 2, ": ") == 0 || message.compare(at, 2, ", ") == 0) at += 2;
  if (message.compare(at, 1, " ") == 0) at += 1;
  return message.substr(at);
}

bool is_played(const ScenarioRecord& r) { return r.kind == GAME_DEATH_MATCH || r.kind == GAME_SINGLE_MISSION; }

std::string record_label(const ScenarioRecord& r) {
  std::string name = r.name.str();
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return "record " + std::to_string(r.number) + " \"" + name + "\"";
}

std::string square_text(int column, int row) { return "(" + std::to_string(column) + "," + std::to_string(row) + ")"; }

bool is_known_type(const TypeCatalogue& types, int code) {
  // The range is tested before the lookup, so the catalogue is asked only for codes from 0 to
  // kMaxTypeCode.
  return code >= 0 && code <= kMaxTypeCode && !types.type(code).code.empty();
}

}  // namespace thalvane::validate
