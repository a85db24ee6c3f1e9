// Changing one file of a linked data tree (ScreenFixture.h): the linked
// folders on its path become folders of their own whose entries link to the
// generated tree, so that the generated tree itself is never written.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

namespace thalvane::testing {

// Makes the folder of relative (a path below root) a real folder, each
// folder on the way holding links to what the linked one held.
inline std::filesystem::path unlink_folders_to(const std::filesystem::path& root, const std::string& relative) {
  namespace fs = std::filesystem;
  fs::path folder = root;
  const fs::path path(relative);
  for (auto part = path.begin(); std::next(part) != path.end(); ++part) {
    folder /= *part;
    if (!fs::is_symlink(folder)) continue;
    const fs::path target = fs::read_symlink(folder);
    fs::remove(folder);
    fs::create_directory(folder);
    for (const auto& entry : fs::directory_iterator(target))
      fs::create_symlink(entry.path(), folder / entry.path().filename());
  }
  return root / relative;
}

// Replaces the file relative below root by one holding text.
inline void replace_in_tree(const std::filesystem::path& root, const std::string& relative, const std::string& text) {
  const auto file = unlink_folders_to(root, relative);
  std::filesystem::remove(file);
  std::ofstream(file, std::ios::binary) << text;
}

// Takes the file relative out of the tree below root.
inline void remove_from_tree(const std::filesystem::path& root, const std::string& relative) {
  std::filesystem::remove(unlink_folders_to(root, relative));
}

}  // namespace thalvane::testing
