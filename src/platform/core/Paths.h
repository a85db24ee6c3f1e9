// The base directory and the path resolver. The game names its files by
// base-relative paths written with either separator ("\BMP\MENI\ZNAK.BMP",
// "/BAZE/SCEN/SCENARIO.FLS"); each component is matched without regard to
// case. Files the game writes go into the base directory when it is
// writable, otherwise into the user's data folder, which then overlays it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace thalvane::platform {

// The file the install puts into the installed data tree: such a tree is
// never written to.
inline constexpr const char* kInstalledTreeMark = ".installed";

class BaseDirectory {
 public:
  // root: the data tree. user_dir: where writes go when root is read-only or installed
  // (empty = choose $XDG_DATA_HOME/thalvane or ~/.local/share/thalvane).
  explicit BaseDirectory(std::filesystem::path root, std::filesystem::path user_dir = {});

  const std::filesystem::path& root() const { return root_; }
  // The folder that receives saved games and score tables.
  const std::filesystem::path& write_root() const { return write_root_; }

  // The file to read for a relative path: the user folder's copy when it has
  // one, else the data tree's. When nothing matches, the path as written
  // under the data tree (so that an error can name it).
  std::filesystem::path find(std::string_view relative) const;
  // Where to write a relative path; its folders are created.
  std::filesystem::path for_writing(std::string_view relative) const;

 private:
  std::filesystem::path root_;
  std::filesystem::path write_root_;
};

// Resolves relative (either separator) under dir, matching each component
// without regard to case; nullopt when some component does not exist.
std::optional<std::filesystem::path> resolve_existing(const std::filesystem::path& dir, std::string_view relative);

// The components of a relative path, split at '/' and '\', empty ones dropped.
std::vector<std::string> split_relative(std::string_view relative);

// True for a plain file name a user may type: not empty, no separator, not
// "." or "..", no control characters. Such a name never leaves its folder.
bool is_plain_file_name(std::string_view name);

// The user's data folder: $XDG_DATA_HOME/thalvane, else ~/.local/share/thalvane.
std::filesystem::path default_user_data_dir();

}  // namespace thalvane::platform
