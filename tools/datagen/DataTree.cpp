// Writing generated files.
#include "datagen/DataTree.h"

#include <fstream>
#include <stdexcept>

namespace thalvane::datagen {

// Puts generated files under the root folder. Text is passed on as bytes to write, which has
// prepare join the path and create the folders before it opens the file, replacing earlier
// contents.
std::filesystem::path DataTree::prepare(std::string_view relative) const {
  const std::filesystem::path file = root_ / std::filesystem::path(relative);
  std::filesystem::create_directories(file.parent_path());
  return file;
}

void DataTree::write(std::string_view relative, std::span<const std::uint8_t> bytes) const {
  const auto file = prepare(relative);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

void DataTree::write_text(std::string_view relative, std::string_view text) const {
  // The bytes go out without a terminator, and binary mode in write keeps line ends as they are.
  write(relative, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace thalvane::datagen
