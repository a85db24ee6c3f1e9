// The output folder of the generator and the one way files get into it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace thalvane::datagen {

class DataTree {
 public:
  explicit DataTree(std::filesystem::path root) : root_(std::move(root)) {}
  const std::filesystem::path& root() const { return root_; }

  // Writes a file at a tree-relative path ("BAZE/SCEN/SCENARIO.FLS"),
  // creating its folders; throws std::runtime_error naming the file on failure.
  void write(std::string_view relative, std::span<const std::uint8_t> bytes) const;
  void write_text(std::string_view relative, std::string_view text) const;
  // The full path of a tree-relative path, its folders created.
  std::filesystem::path prepare(std::string_view relative) const;

 private:
  std::filesystem::path root_;
};

}  // namespace thalvane::datagen
