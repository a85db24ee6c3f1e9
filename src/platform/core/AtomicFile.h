// Writing a file so that a crash, a kill or a full disk never leaves it torn:
// the bytes go to a temporary file in the same folder, are flushed to disk,
// and the temporary file is renamed over the target.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace thalvane::platform {

// Replaces target with bytes. On failure the old file is untouched, no
// temporary file is left behind, and error says what went wrong.
bool write_file_atomically(const std::filesystem::path& target, std::span<const std::uint8_t> bytes,
                           std::string& error);

// Reads a whole file; false with error set when it cannot be read.
bool read_whole_file(const std::filesystem::path& file, std::vector<std::uint8_t>& bytes, std::string& error);

}  // namespace thalvane::platform
