// The game's own open and save dialogs: a modal form listing the files of
// one folder that match a pattern ("*.sav"), a title, a file name edit and
// "OK" and "Cancel" (Enter and Escape). The typed name must be a plain file
// name (no separators, no "..", no absolute path), so the choice never
// leaves the folder; the open dialog only accepts a file that exists.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace thalvane::platform {

class Application;

struct FileDialogOptions {
  std::filesystem::path folder;
  std::string pattern = "*.*";  // '*' any run of characters, '?' one; case-blind
  std::string title;
  std::string file_name;        // proposed in the edit
};

// The chosen file's name inside the folder, or nullopt when cancelled.
std::optional<std::string> open_file_dialog(Application& app, const FileDialogOptions& options);
// As open_file_dialog, for a file that may not exist yet; a name without an
// extension gets the pattern's ("*.sav" gives ".sav").
std::optional<std::string> save_file_dialog(Application& app, const FileDialogOptions& options);

// Whether name matches pattern ('*' and '?'), without regard to case.
bool matches_pattern(std::string_view name, std::string_view pattern);
// The names of the regular files in folder that match pattern, sorted.
std::vector<std::string> list_matching_files(const std::filesystem::path& folder, std::string_view pattern);

}  // namespace thalvane::platform
