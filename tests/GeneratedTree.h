// The data tree the build generates, for the tests that read it. Without it
// such a test fails at once and says why, rather than passing over what it
// could not check.
#pragma once

#include <filesystem>
#include <stdexcept>

namespace thalvane {

// The build's data tree. Throws, which fails the test with the message,
// when the generator has not finished writing it.
inline const std::filesystem::path& generated_data_tree() {
  static const std::filesystem::path root = THALVANE_DATA_DIR;
  if (!std::filesystem::exists(root / ".generated"))
    throw std::runtime_error("the generated data tree is missing: " + root.string() +
                             " has no .generated stamp; build the thalvane_data target first");
  return root;
}

}  // namespace thalvane
