// Where the user keeps pictures, as the desktop names it: XDG_PICTURES_DIR
// from the environment, else the line of that name in the user's
// user-dirs.dirs ($XDG_CONFIG_HOME, else ~/.config), else ~/Pictures.
// Only the forms the desktop documents count: an absolute path, or one that
// starts with $HOME/; anything else (a relative path, another variable, a
// broken quote) is passed over as if the entry were missing.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace thalvane::platform {

// What the lookup reads: the three variables (empty when unset) and the text
// of the user-dirs.dirs file (empty when there is none).
struct PicturesLookup {
  std::string xdg_pictures_dir;
  std::string xdg_config_home;
  std::string home;
  std::string user_dirs_text;
};

// The XDG_PICTURES_DIR entry of a user-dirs.dirs text: a line
// XDG_PICTURES_DIR="$HOME/..." or XDG_PICTURES_DIR="/..."; a backslash
// inside the quotes escapes the next character; "$HOME" alone is the home
// folder. nullopt when absent or malformed.
std::optional<std::filesystem::path> pictures_dir_in_user_dirs(std::string_view text, const std::string& home);

// The pictures folder for this lookup; nullopt when nothing names one
// (no usable entry and no home).
std::optional<std::filesystem::path> pictures_folder(const PicturesLookup& lookup);

// The user-dirs.dirs file this environment points at ("" without a home or XDG_CONFIG_HOME).
std::filesystem::path user_dirs_file(const PicturesLookup& lookup);

// The lookup of this process: its environment and its user-dirs.dirs file.
PicturesLookup this_users_pictures_lookup();

}  // namespace thalvane::platform
