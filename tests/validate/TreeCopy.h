// A copy of a data tree for breaking one file: every file a symbolic link
// to the original, and a file that is changed becomes a file of its own, so
// that the original tree is never written.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/AtomicFile.h"

namespace thalvane::validate::testing {

class TreeCopy {
 public:
  explicit TreeCopy(const std::filesystem::path& source) {
    std::string pattern = (std::filesystem::temp_directory_path() / "thalvane-validate-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    root_ = pattern;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(source)) {
      const auto target = root_ / entry.path().lexically_relative(source);
      if (entry.is_directory()) std::filesystem::create_directories(target);
      if (entry.is_regular_file()) std::filesystem::create_symlink(entry.path(), target);
    }
  }
  ~TreeCopy() { std::filesystem::remove_all(root_); }
  TreeCopy(const TreeCopy&) = delete;
  TreeCopy& operator=(const TreeCopy&) = delete;

  const std::filesystem::path& root() const { return root_; }

  // The bytes of a tree-relative file; empty when it is missing.
  std::vector<std::uint8_t> bytes(const std::string& relative) const {
    std::vector<std::uint8_t> data;
    std::string error;
    platform::read_whole_file(root_ / relative, data, error);
    return data;
  }
  std::string text(const std::string& relative) const {
    const auto data = bytes(relative);
    return {data.begin(), data.end()};
  }
  void remove(const std::string& relative) const { std::filesystem::remove(root_ / relative); }
  // Replaces the file (a link to the original) by a file of its own.
  void write(const std::string& relative, std::span<const std::uint8_t> data) const {
    remove(relative);
    std::ofstream(root_ / relative, std::ios::binary)
        .write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
  }
  void write_text(const std::string& relative, const std::string& text) const {
    write(relative, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
  }

 private:
  std::filesystem::path root_;
};

}  // namespace thalvane::validate::testing
