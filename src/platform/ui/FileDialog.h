// The game's own open and save dialogs: a modal form listing the files of
// one folder that match a pattern ("*.sav"), a title, a file name edit and
// "OK" and "Cancel" (Enter and Escape). The typed name must be a plain file
// name (no separators, no "..", no absolute path), so the choice never
// leaves the folder; the open dialog only accepts a file that exists. An
// open dialog may list more folders (the saves of the data tree below the
// user's own), by name or newest first.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace thalvane::platform {

class Application;

enum class FileOrder : std::uint8_t { by_name, newest_first };

// A file the open dialog lists by a label of its own rather than by its
// name (an autosave, by its game, turn and time).
struct LabelledFile {
  std::string label;
  std::filesystem::path file;
};

struct FileDialogOptions {
  std::filesystem::path folder;
  std::string pattern = "*.*";  // '*' any run of characters, '?' one; case-blind
  std::string title;
  std::string file_name;        // proposed in the edit
  // The open dialog lists these folders' files too; a name that several
  // folders hold (matched without regard to case) is the file of the first
  // that has it, folder before these.
  std::vector<std::filesystem::path> more_folders = {};
  FileOrder order = FileOrder::by_name;
  // The open dialog lists these first, by their labels, under their own
  // heading; the folders' files follow under files_heading. Neither heading
  // shows when there are none, and a heading cannot be chosen.
  std::vector<LabelledFile> labelled = {};
  std::string labelled_heading = {};
  std::string files_heading = {};
};

// The chosen file's name, or nullopt when cancelled; find_listed_file
// tells which folder's file it is.
std::optional<std::string> open_file_dialog(Application& app, const FileDialogOptions& options);
// As open_file_dialog, for a file that may not exist yet; a name without an
// extension gets the pattern's ("*.sav" gives ".sav").
std::optional<std::string> save_file_dialog(Application& app, const FileDialogOptions& options);

// Whether name matches pattern ('*' and '?'), without regard to case.
bool matches_pattern(std::string_view name, std::string_view pattern);
// The names of the regular files in folder that match pattern, sorted.
std::vector<std::string> list_matching_files(const std::filesystem::path& folder, std::string_view pattern);

// The names the open dialog lists: the matching files of its folders, each
// name once, in the dialog's order (newest first: by the time the file was
// last written, the newest on top; equal times by name).
std::vector<std::string> list_dialog_files(const FileDialogOptions& options);
// The lines of the open dialog's list: the labelled files' heading and
// labels, then the files' heading and list_dialog_files.
std::vector<std::string> dialog_lines(const FileDialogOptions& options);
// The file a name stands for: a labelled file whose label it is exactly,
// else the first of the dialog's folders that holds it, the name matched
// without regard to case; nullopt when none does or when it is not a plain
// file name.
std::optional<std::filesystem::path> find_listed_file(const FileDialogOptions& options, std::string_view name);

}  // namespace thalvane::platform
