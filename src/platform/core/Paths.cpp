// Case-blind path resolution over the data tree and the user overlay.
#include "platform/core/Paths.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <system_error>

namespace thalvane::platform {
namespace fs = std::filesystem;

namespace {

// The sizes are compared first because std::equal reads as many characters from b as a has. The
// characters go through as unsigned char, since std::tolower is undefined for negative values
// other than EOF, which bytes from 0x80 up become where char is signed.
bool same_ignoring_case(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::tolower(x) == std::tolower(y);
         });
}

// The entry of dir named like component, exact spelling first.
std::optional<fs::path> find_entry(const fs::path& dir, const std::string& component) {
  std::error_code ec;
  // Where a folder holds both znak.bmp and ZNAK.BMP, each stays reachable by its exact spelling. A
  // third spelling gets whichever the listing yields first, and that order is unspecified.
  if (fs::exists(dir / component, ec)) return dir / component;
  // With ec given, a folder that cannot be opened gives an empty listing instead of an exception,
  // so the result is nullopt.
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    if (same_ignoring_case(entry.path().filename().string(), component)) return entry.path();
  }
  return std::nullopt;
}

bool is_writable_dir(const fs::path& dir) {
  std::error_code ec;
  return fs::is_directory(dir, ec) && ::access(dir.c_str(), W_OK) == 0;
}

}  // namespace

// Dropping empty parts also drops a leading separator: "\BMP\MENI\ZNAK.BMP" gives BMP, MENI,
// ZNAK.BMP. Callers join the parts with the / operator of fs::path, where a part that began with
// '/' would replace the folder before it.
std::vector<std::string> split_relative(std::string_view relative) {
  std::vector<std::string> parts;
  std::string current;
  for (char c : relative) {
    if (c == '/' || c == '\\') {
      if (!current.empty()) parts.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  // The last component has no separator after it, so it is still in current here.
  if (!current.empty()) parts.push_back(current);
  return parts;
}

std::optional<fs::path> resolve_existing(const fs::path& dir, std::string_view relative) {
  fs::path at = dir;
  for (const auto& part : split_relative(relative)) {
    if (part == "..") return std::nullopt;  // data paths never climb out of the tree
    auto next = find_entry(at, part);
    if (!next) return std::nullopt;
    // Going on with the spelling found on disk lets the next component be searched for in the
    // folder that really exists.
    at = *next;
  }
  return at;
}

bool is_plain_file_name(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  // Taken as unsigned char, the bytes of a UTF-8 name lie at 0x80 and above and pass; as negative
  // values they would count as below 0x20 and be refused.
  return std::none_of(name.begin(), name.end(), [](unsigned char c) {
    return c == '/' || c == '\\' || c < 0x20 || c == 0x7f;
  });
}

fs::path default_user_data_dir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return fs::path(xdg) / "thalvane";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/thalvane";
  return fs::temp_directory_path() / "thalvane";
}

BaseDirectory::BaseDirectory(fs::path root, fs::path user_dir) : root_(std::move(root)) {
  // An installed tree belongs to the system: even where it is writable (the
  // administrator playing), saves and scores go to the user's folder.
  std::error_code ec;
  // When this holds, both roots are equal, which find() takes as the sign that there is no overlay
  // to search.
  if (is_writable_dir(root_) && !fs::exists(root_ / kInstalledTreeMark, ec)) {
    write_root_ = root_;
  } else {
    write_root_ = user_dir.empty() ? default_user_data_dir() : std::move(user_dir);
  }
}

fs::path BaseDirectory::find(std::string_view relative) const {
  if (write_root_ != root_) {
    if (auto found = resolve_existing(write_root_, relative)) return *found;
  }
  if (auto found = resolve_existing(root_, relative)) return *found;
  // The parts are joined one by one so that either separator works: "\BMP\X.BMP" becomes BMP/X.BMP
  // under the root.
  fs::path as_written = root_;
  for (const auto& part : split_relative(relative)) as_written /= part;
  return as_written;
}

fs::path BaseDirectory::for_writing(std::string_view relative) const {
  const auto parts = split_relative(relative);
  fs::path at = write_root_;
  std::error_code ec;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const bool last = i + 1 == parts.size();
    if (parts[i] == "..") continue;  // never climb out of the folder
    // An entry that already exists is reused whatever its case, so writing "save/a.sav" over
    // SAVE/A.SAV replaces that file and leaves no second one differing only in case.
    auto existing = find_entry(at, parts[i]);
    at = existing ? *existing : at / parts[i];
    // Only the folders on the way are created, not the last component, which is the caller's file.
    if (!last) fs::create_directories(at, ec);
  }
  return at;
}

}  // namespace thalvane::platform
