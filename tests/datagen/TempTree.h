// A data tree in a fresh temporary folder, removed again at the end, and a
// way to read back what the generators wrote into it.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "datagen/DataTree.h"

namespace thalvane::datagen {

class TempTree {
 public:
  TempTree() {
    std::string pattern = (std::filesystem::temp_directory_path() / "thalvane-datagen-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    root_ = pattern;
  }
  ~TempTree() { std::filesystem::remove_all(root_); }
  TempTree(const TempTree&) = delete;
  TempTree& operator=(const TempTree&) = delete;

  DataTree tree() const { return DataTree(root_); }
  const std::filesystem::path& root() const { return root_; }
  // The bytes of a tree-relative file; empty when it is missing.
  std::vector<std::uint8_t> bytes(const std::string& relative) const {
    std::ifstream in(root_ / relative, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::string text(const std::string& relative) const {
    const auto b = bytes(relative);
    return std::string(b.begin(), b.end());
  }

 private:
  std::filesystem::path root_;
};

}  // namespace thalvane::datagen
