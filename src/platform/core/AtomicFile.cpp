// Temporary file, fsync, rename: the old file or the new one, never a mix.
#include "platform/core/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>

namespace thalvane::platform {
namespace fs = std::filesystem;

namespace {

// Writes go through a uniquely named sibling of the target, which is filled, synced, closed and
// then renamed; a failure at one of these steps removes the sibling and leaves the target alone.
// The name's shape is shared knowledge: write_file_atomically builds it from kUniqueTail and
// is_temporary_file_name takes it apart again, so that leftovers can be swept up. Change one and
// the other must follow.
constexpr std::string_view kUniqueTail = "XXXXXX";  // what mkstemp replaces

std::string describe(const std::string& what, const fs::path& file) {
  // Reads errno, so call it straight after the failing call, before another can overwrite it.
  return what + " " + file.string() + ": " + std::strerror(errno);
}

bool write_all(int fd, std::span<const std::uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    // write may accept only part of the bytes, so each round goes on from done; an interrupted
    // call is simply repeated.
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Makes the rename itself durable.
void sync_folder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  // A folder that cannot be opened is passed over: the rename has already happened, and the write
  // still counts as a success.
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

}  // namespace

bool write_file_atomically(const fs::path& target, std::span<const std::uint8_t> bytes, std::string& error) {
  // The temporary file must share the target's folder, since rename cannot cross file systems. A
  // bare file name has no parent, hence ".".
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  std::string pattern = (folder / ("." + target.filename().string() + "." + std::string(kUniqueTail))).string();
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) {
    error = describe("cannot create a temporary file beside", target);
    return false;
  }
  ::fchmod(fd, 0644);  // mkstemp makes the file private; saves are ordinary files
  const fs::path temporary = pattern;
  std::string failure;
  if (!write_all(fd, bytes) || ::fsync(fd) != 0) failure = describe("cannot write", target);
  // The descriptor is closed even after a failed write, but the first failure is the one reported.
  // The rename comes last, so only complete, synced bytes can take the target's name.
  if (::close(fd) != 0 && failure.empty()) failure = describe("cannot write", target);
  if (failure.empty() && ::rename(temporary.c_str(), target.c_str()) != 0) failure = describe("cannot replace", target);
  if (!failure.empty()) {
    ::unlink(temporary.c_str());
    error = failure;
    return false;
  }
  sync_folder(folder);
  return true;
}

bool is_temporary_file_name(std::string_view name, std::string_view extension) {
  const std::size_t tail = kUniqueTail.size() + 1;
  // The target needs at least one character before the extension. With ".sav", ".a.sav.Ab12Cd" has
  // 13 characters against a bound of 12 and passes; "..sav.Ab12Cd" has 12 and is refused.
  if (name.size() <= 1 + extension.size() + tail || name.front() != '.') return false;
  const std::string_view target = name.substr(1, name.size() - 1 - tail);
  const std::string_view unique = name.substr(name.size() - kUniqueTail.size());
  return name[name.size() - tail] == '.' && target.ends_with(extension) &&
         std::all_of(unique.begin(), unique.end(), [](unsigned char c) { return std::isalnum(c); });
}

int remove_stale_temporary_files(const fs::path& folder, std::string_view extension, std::chrono::seconds min_age) {
  std::error_code ec;
  const auto now = fs::file_time_type::clock::now();
  int removed = 0;
  // If the folder cannot be opened, ec is set, the loop has no entries and the result is 0.
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    if (!entry.is_regular_file(ec) || !is_temporary_file_name(entry.path().filename().string(), extension)) continue;
    const auto written = entry.last_write_time(ec);
    if (!ec && now - written >= min_age && fs::remove(entry.path(), ec)) ++removed;
  }
  return removed;
}

// A folder opens like a file but throws on the first read: it is refused
// before.
bool read_whole_file(const fs::path& file, std::vector<std::uint8_t>& bytes, std::string& error) {
  std::error_code ec;
  std::ifstream in(file, std::ios::binary);
  if (!in || fs::is_directory(file, ec)) {
    error = "cannot open " + file.string();
    return false;
  }
  // Read in one piece at the size the file has: a byte at a time is slow for pictures.
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  in.seekg(0, std::ios::beg);
  bytes.resize(size > 0 ? static_cast<std::size_t>(size) : 0);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // An empty file succeeds with no bytes; one that shrank after it was measured comes up short and
  // fails.
  if (in.bad() || in.gcount() != static_cast<std::streamsize>(bytes.size())) {
    error = "cannot read " + file.string();
    return false;
  }
  return true;
}

}  // namespace thalvane::platform
