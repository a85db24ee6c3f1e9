// The file dialog form. A name that fails the checks is refused with a
// message box, and the dialog stays open.
#include "platform/ui/FileDialog.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Paths.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"

namespace thalvane::platform {

namespace fs = std::filesystem;

namespace {

// Runs the open and save dialogs on one modal form and does the file listing behind them. Names
// flow from list_matching_files through list_dialog_files, which merges the folders, to
// dialog_lines, which puts the labelled files in front. A choice travels back as text: accept
// passes the edit's content to checked_name, keeps the outcome in chosen and ends the modal loop
// only when there is one. In the open dialog find_listed_file turns that text into a path,
// searching the folders in the same order as the list was built.
char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// The pattern's extension (".sav" of "*.sav"), "" when it names none.
std::string pattern_extension(std::string_view pattern) {
  // Only the last dot counts. "*.sav" gives ".sav", while "*.*" leaves ".*", which holds a
  // wildcard and so gives no extension.
  const auto dot = pattern.rfind('.');
  if (dot == std::string_view::npos) return "";
  const std::string_view ext = pattern.substr(dot);
  return ext.find_first_of("*?") == std::string_view::npos ? std::string(ext) : "";
}

// Compares labels exactly, case included, and the first of equal labels wins. The pointer leads
// into options.labelled, so it holds only while that vector is unchanged.
const LabelledFile* labelled_file(const FileDialogOptions& options, std::string_view label) {
  const auto it = std::find_if(options.labelled.begin(), options.labelled.end(),
                               [label](const LabelledFile& f) { return f.label == label; });
  return it == options.labelled.end() ? nullptr : &*it;
}

// Headings are known by their text alone, so a label or file spelled like one counts as a heading
// too. Without labelled files no heading is listed, and such a file name stays selectable.
bool is_heading(const FileDialogOptions& options, std::string_view line) {
  return !options.labelled.empty() && (line == options.labelled_heading || line == options.files_heading);
}

// The name the player chose, or nullopt (with the reason shown) when it cannot be taken.
std::optional<std::string> checked_name(Application& app, std::string name, const FileDialogOptions& options, bool open) {
  // Labels go through this check as well, so a label can only be chosen if it would pass as a
  // plain file name.
  if (!is_plain_file_name(name)) {
    message_box(app, "\"" + name + "\" is not a file name in this folder.", options.title);
    return std::nullopt;
  }
  // Any dot counts as an extension: with "*.sav", "game" becomes "game.sav" but "game.1" stays as
  // typed.
  if (!open && name.find('.') == std::string::npos) name += pattern_extension(options.pattern);
  if (!open) return name;
  const auto file = find_listed_file(options, name);
  if (!file) {
    message_box(app, "There is no file \"" + name + "\".", options.title);
    return std::nullopt;
  }
  // A label goes back unchanged so that the caller can hand it to find_listed_file again.
  // Otherwise the found file's own name replaces what was typed.
  return labelled_file(options, name) ? name : file->filename().string();
}

// Holds the options by reference, so they must outlive the form; run_dialog ensures this by
// keeping the form on its stack during the modal loop.
class FileDialogForm : public Form {
 public:
  FileDialogForm(Application& app, const FileDialogOptions& options, bool open)
      : Form(app), options_(options), open_(open), files_(*this), name_label_(*this), name_(*this), ok_(*this),
        cancel_(*this) {
    name = open ? "open_dialog" : "save_dialog";
    caption = options.title;
    set_client_size(360, 260);
    lay_out();
    default_button = &ok_;  // the name box takes Enter itself, to the same end
    cancel_button = &cancel_;
  }

  std::optional<std::string> chosen;

 private:
  void lay_out() {
    files_.name = "files";
    files_.set_bounds(8, 8, 344, 170);
    // The list is filled once, at construction. The save dialog shows only the main folder,
    // without labels or headings.
    files_.items = open_ ? dialog_lines(options_) : list_matching_files(options_.folder, options_.pattern);
    files_.on_click = [this] { pick_listed(); };
    name_label_.caption = "File name:";
    name_label_.set_bounds(8, 192, 60, 13);
    name_.name = "file_name";
    name_.set_bounds(72, 188, 280, 21);
    name_.set_text(options_.file_name);
    name_.on_enter = [this] { accept(); };
    ok_.name = "OK";
    ok_.caption = "OK";
    ok_.set_bounds(196, 224, 75, 25);
    ok_.on_click = [this] { accept(); };
    cancel_.name = "Cancel";
    cancel_.caption = "Cancel";
    cancel_.set_bounds(277, 224, 75, 25);
    cancel_.modal_result = ModalResult::cancel;
    on_show = [this] {
      name_.set_focus();
      name_.select_all();  // a typed name replaces the proposed one
    };
  }

  void pick_listed() {
    // A click below the last row reaches this handler with nothing selected. The index is then -1,
    // which the cast below would turn into a huge subscript.
    if (files_.item_index() < 0) return;
    const std::string& line = files_.items[static_cast<std::size_t>(files_.item_index())];
    // A heading can be highlighted, but the edit keeps its former text.
    if (is_heading(options_, line)) return;
    name_.set_text(line);
    name_.select_all();
  }

  void accept() {
    // Set before the modal result, because that result ends the loop and run_dialog then reads
    // chosen.
    chosen = checked_name(app(), name_.text(), options_, open_);
    if (chosen) set_modal_result(ModalResult::ok);
  }

  const FileDialogOptions& options_;
  bool open_;
  ListBox files_;
  Label name_label_;
  Edit name_;
  Button ok_;
  Button cancel_;
};

std::optional<std::string> run_dialog(Application& app, const FileDialogOptions& options, bool open) {
  FileDialogForm form(app, options, open);
  if (form.show_modal() != ModalResult::ok) return std::nullopt;
  return form.chosen;
}

}  // namespace

// Each call uses up one pattern character, so the recursion is no deeper than the pattern is long.
// A '*' tries every split of the name: for "a.sav" against "*.sav", skip 0 fails on 'a' and skip 1
// matches ".sav". The loop includes name.size() so that '*' can also swallow the whole rest. "*.*"
// needs a real dot, so "README" does not match it.
bool matches_pattern(std::string_view name, std::string_view pattern) {
  if (pattern.empty()) return name.empty();
  if (pattern[0] == '*') {
    for (std::size_t skip = 0; skip <= name.size(); ++skip) {
      if (matches_pattern(name.substr(skip), pattern.substr(1))) return true;
    }
    return false;
  }
  if (name.empty()) return false;
  if (pattern[0] != '?' && lower(pattern[0]) != lower(name[0])) return false;
  return matches_pattern(name.substr(1), pattern.substr(1));
}

std::vector<std::string> list_matching_files(const fs::path& folder, std::string_view pattern) {
  std::vector<std::string> names;
  std::error_code ec;
  // Given an error code, the iterator of a folder that cannot be opened equals the end, so a
  // missing folder gives an empty list.
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    const std::string file = entry.path().filename().string();
    if (entry.is_regular_file(ec) && matches_pattern(file, pattern)) names.push_back(file);
  }
  // Compares bytes, so capitals come first: "Zeta.sav" stands before "alpha.sav".
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> list_dialog_files(const FileDialogOptions& options) {
  struct Listed {
    std::string name;
    fs::file_time_type written;
  };
  std::vector<Listed> listed;
  std::vector<std::string> seen;  // lower-case names, for the folders behind the first
  // The order decides which file wins a shared name, so the main folder must stay in front.
  std::vector<fs::path> folders = {options.folder};
  folders.insert(folders.end(), options.more_folders.begin(), options.more_folders.end());
  for (const fs::path& folder : folders) {
    for (const std::string& name : list_matching_files(folder, options.pattern)) {
      std::string key = name;
      std::transform(key.begin(), key.end(), key.begin(), lower);
      // With "Auto.sav" in the first folder, "auto.sav" in a later one is left out, whichever is
      // newer.
      if (std::find(seen.begin(), seen.end(), key) != seen.end()) continue;
      seen.push_back(key);
      std::error_code ec;
      // On failure the time is the smallest possible, which puts the file at the end of a
      // newest-first list.
      listed.push_back({name, fs::last_write_time(folder / name, ec)});
    }
  }
  const bool newest_first = options.order == FileOrder::newest_first;
  // Equal times fall through to the name, so the order does not depend on how the folders were
  // read.
  std::sort(listed.begin(), listed.end(), [newest_first](const Listed& a, const Listed& b) {
    if (newest_first && a.written != b.written) return a.written > b.written;
    return a.name < b.name;
  });
  std::vector<std::string> names;
  for (Listed& file : listed) names.push_back(std::move(file.name));
  return names;
}

std::vector<std::string> dialog_lines(const FileDialogOptions& options) {
  std::vector<std::string> lines;
  if (!options.labelled.empty()) lines.push_back(options.labelled_heading);
  for (const LabelledFile& file : options.labelled) lines.push_back(file.label);
  if (!options.labelled.empty()) lines.push_back(options.files_heading);
  for (std::string& name : list_dialog_files(options)) lines.push_back(std::move(name));
  return lines;
}

std::optional<fs::path> find_listed_file(const FileDialogOptions& options, std::string_view name) {
  // Checked before the name is joined to a folder, so that separators or ".." cannot lead out of
  // it.
  if (!is_plain_file_name(name)) return std::nullopt;
  // Labels are tried first, so a label hides a file of the same name.
  if (const LabelledFile* labelled = labelled_file(options, name)) return labelled->file;
  if (auto file = resolve_existing(options.folder, name)) return file;
  for (const fs::path& folder : options.more_folders) {
    if (auto file = resolve_existing(folder, name)) return file;
  }
  return std::nullopt;
}

std::optional<std::string> open_file_dialog(Application& app, const FileDialogOptions& options) {
  return run_dialog(app, options, true);
}

std::optional<std::string> save_file_dialog(Application& app, const FileDialogOptions& options) {
  return run_dialog(app, options, false);
}

}  // namespace thalvane::platform
