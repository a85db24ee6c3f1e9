// Temporary file, fsync, rename: the old file or the new one, never a mix.
#include "platform/core/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

namespace thalvane::platform {
namespace fs = std::filesystem;

namespace {

std::string describe(const std::string& what, const fs::path& file) {
  return what + " " + file.string() + ": " + std::strerror(errno);
}

bool write_all(int fd, std::span<const std::uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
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
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

}  // namespace

bool write_file_atomically(const fs::path& target, std::span<const std::uint8_t> bytes, std::string& error) {
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  std::string pattern = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) {
    error = describe("cannot create a temporary file beside", target);
    return false;
  }
  ::fchmod(fd, 0644);  // mkstemp makes the file private; saves are ordinary files
  const fs::path temporary = pattern;
  std::string failure;
  if (!write_all(fd, bytes) || ::fsync(fd) != 0) failure = describe("cannot write", target);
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

bool read_whole_file(const fs::path& file, std::vector<std::uint8_t>& bytes, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot open " + file.string();
    return false;
  }
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (in.bad()) {
    error = "cannot read " + file.string();
    return false;
  }
  return true;
}

}  // namespace thalvane::platform
