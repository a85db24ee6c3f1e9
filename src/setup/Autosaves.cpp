// Writing, rotating and listing the autosaves.
#include "setup/Autosaves.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "platform/core/AtomicFile.h"
#include "setup/SavedGame.h"
#include "setup/SavedGameFormat.h"

namespace thalvane {

namespace fs = std::filesystem;

namespace {

// Keeps numbered save files in one folder, where the number alone tells their age; file times play
// no part. write_autosave lists the folder, returns early if the newest file already holds the
// game, saves under the next number and only then removes the surplus. Files whose names
// autosave_number rejects are neither listed nor removed.
constexpr std::string_view kPrefix = "autosave-";
constexpr std::string_view kExtension = ".sav";

// n of "autosave-<n>.sav"; none for any other name.
std::optional<std::uint64_t> autosave_number(std::string_view name) {
  if (!name.starts_with(kPrefix) || !name.ends_with(kExtension)) return std::nullopt;
  // The subtraction cannot wrap: prefix and extension cannot overlap, so a name that passed both
  // tests has at least 13 characters.
  const std::string_view digits = name.substr(kPrefix.size(), name.size() - kPrefix.size() - kExtension.size());
  std::uint64_t n = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  // The parse must reach the last character, or "autosave-12x.sav" would pass as 12. A number too
  // large for 64 bits is refused too.
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return n;
}

fs::path autosave_file(const fs::path& folder, std::uint64_t n) {
  return folder / (std::string(kPrefix) + std::to_string(n) + std::string(kExtension));
}

bool holds(const fs::path& file, const std::vector<std::uint8_t>& bytes) {
  std::vector<std::uint8_t> old;
  std::string error;
  return platform::read_whole_file(file, old, error) && old == bytes;
}

void remove_all_but_newest(const fs::path& folder) {
  const std::vector<fs::path> autosaves = list_autosaves(folder);
  std::error_code ec;
  // The list is newest first, so of five files those at 3 and 4 go. A failed removal is ignored;
  // the file comes up again after the next write.
  for (std::size_t k = kAutosavesKept; k < autosaves.size(); ++k) fs::remove(autosaves[k], ec);
}

}  // namespace

fs::path autosave_folder(const platform::BaseDirectory& base) {
  const fs::path folder = saves_folder(base) / kAutosaveFolder;
  std::error_code ec;
  fs::create_directories(folder, ec);
  return folder;
}

std::vector<fs::path> list_autosaves(const fs::path& folder) {
  std::vector<std::pair<std::uint64_t, fs::path>> found;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    const auto n = autosave_number(entry.path().filename().string());
    if (n && entry.is_regular_file(ec)) found.emplace_back(*n, entry.path());
  }
  // Compares numbers, not names: as text, autosave-10 would come before autosave-9.
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<fs::path> files;
  for (auto& [n, file] : found) files.push_back(std::move(file));
  return files;
}

std::optional<fs::path> newest_autosave(const platform::BaseDirectory& base) {
  const std::vector<fs::path> autosaves = list_autosaves(autosave_folder(base));
  if (autosaves.empty()) return std::nullopt;
  return autosaves.front();
}

std::optional<fs::path> write_autosave(const GameState& s, int stored_turn, const fs::path& folder,
                                       std::string& error) {
  const std::vector<fs::path> autosaves = list_autosaves(folder);
  // Only the newest file is compared, so a game equal to an older autosave is written again.
  if (!autosaves.empty() && holds(autosaves.front(), encode_saved_game(snapshot_game(s, stored_turn))))
    return autosaves.front();
  // The front name came through list_autosaves, so it surely parses. After 4, 5 and 6 comes 7; an
  // empty folder starts at 1.
  const std::uint64_t next = autosaves.empty() ? 1 : *autosave_number(autosaves.front().filename().string()) + 1;
  const fs::path file = autosave_file(folder, next);
  if (!save_game(s, stored_turn, file, error)) return std::nullopt;
  remove_all_but_newest(folder);
  return file;
}

}  // namespace thalvane
