// Reading the pictures folder out of the environment and user-dirs.dirs.
#include "platform/core/PicturesFolder.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace thalvane::platform {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kEntry = "XDG_PICTURES_DIR";
constexpr std::string_view kHomeVariable = "$HOME";

// '\r' counts as a blank so that a file with CRLF line ends reads the same; std::getline has
// already taken off the '\n'.
std::string_view trimmed(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r");
  // A blank line must leave here, because substr throws when its start is npos.
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// The inside of a double-quoted value with its escapes undone; nullopt when
// the quotes do not close at the end or something follows them.
std::optional<std::string> unquoted(std::string_view value) {
  if (value.size() < 2 || value.front() != '"') return std::nullopt;
  std::string out;
  for (std::size_t i = 1; i < value.size(); ++i) {
    const char c = value[i];
    // The first unescaped quote has to be the last character: "/a" in quotes is taken, but the
    // same followed by a comment is refused.
    if (c == '"') return i + 1 == value.size() ? std::optional(out) : std::nullopt;
    if (c == '\\') {
      // A backslash at the very end has nothing to escape, and the closing quote is missing as
      // well.
      if (++i == value.size()) return std::nullopt;
      out += value[i];
    } else {
      out += c;
    }
  }
  return std::nullopt;
}

// "$HOME", "$HOME/..." or "/..."; nothing else.
std::optional<fs::path> documented_form(const std::string& path, const std::string& home) {
  if (path == kHomeVariable) return home.empty() ? std::nullopt : std::optional(fs::path(home));
  // The slash is part of the test so that a longer variable name, such as $HOMEWORK, is not taken
  // for $HOME.
  if (path.starts_with(std::string(kHomeVariable) + "/")) {
    if (home.empty()) return std::nullopt;
    // The + 1 skips the slash: for "$HOME/Bilder" substr(6) leaves "Bilder". With the slash kept,
    // the right side would be an absolute path and replace home.
    return fs::path(home) / path.substr(kHomeVariable.size() + 1);
  }
  if (path.starts_with("/")) return fs::path(path);
  return std::nullopt;
}

std::string variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

std::optional<fs::path> pictures_dir_in_user_dirs(std::string_view text, const std::string& home) {
  std::optional<fs::path> found;
  std::istringstream lines{std::string(text)};
  for (std::string line; std::getline(lines, line);) {
    const std::string_view l = trimmed(line);
    // The size test comes before the index, which would otherwise lie past the end for a line
    // holding only the name. The '=' must follow at once, so XDG_PICTURES_DIR_OLD= does not match.
    if (!l.starts_with(kEntry) || l.size() <= kEntry.size() || l[kEntry.size()] != '=') continue;
    const std::optional<std::string> value = unquoted(trimmed(l.substr(kEntry.size() + 1)));
    // A malformed entry also overwrites found, so a broken last line cancels a good one above it
    // and pictures_folder() falls back to the home folder.
    found = value ? documented_form(*value, home) : std::nullopt;  // the last entry counts, as for a shell
  }
  return found;
}

fs::path user_dirs_file(const PicturesLookup& lookup) {
  if (lookup.xdg_config_home.starts_with("/")) return fs::path(lookup.xdg_config_home) / "user-dirs.dirs";
  if (!lookup.home.empty()) return fs::path(lookup.home) / ".config/user-dirs.dirs";
  return {};
}

std::optional<fs::path> pictures_folder(const PicturesLookup& lookup) {
  // A relative or empty value fails this test and falls through to the next source.
  if (lookup.xdg_pictures_dir.starts_with("/")) return fs::path(lookup.xdg_pictures_dir);
  if (auto listed = pictures_dir_in_user_dirs(lookup.user_dirs_text, lookup.home)) return listed;
  if (!lookup.home.empty()) return fs::path(lookup.home) / "Pictures";
  return std::nullopt;
}

PicturesLookup this_users_pictures_lookup() {
  PicturesLookup lookup{variable("XDG_PICTURES_DIR"), variable("XDG_CONFIG_HOME"), variable("HOME"), ""};
  // The path depends on the variables, so they are filled in before the file is looked for. If the
  // file cannot be opened, the stream yields no characters and the text stays empty.
  if (const fs::path file = user_dirs_file(lookup); !file.empty()) {
    std::ifstream in(file);
    lookup.user_dirs_text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return lookup;
}

}  // namespace thalvane::platform
