// Writing a file so that a crash, a kill or a full disk never leaves it torn:
// the bytes go to a temporary file in the same folder, are flushed to disk,
// and the temporary file is renamed over the target.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace thalvane::platform {

// Replaces target with bytes. On failure the old file is untouched, no
// temporary file is left behind, and error says what went wrong.
bool write_file_atomically(const std::filesystem::path& target, std::span<const std::uint8_t> bytes,
                           std::string& error);

// True for the name of a temporary file that write_file_atomically makes for
// a target whose name ends in extension: "." + the target's name + "." +
// six letters or digits.
bool is_temporary_file_name(std::string_view name, std::string_view extension);

// A write that is killed leaves its temporary file behind. Removes those in
// folder of targets ending in extension once they are older than min_age
// (a write still going on is younger); no other file is touched. Returns how
// many were removed.
int remove_stale_temporary_files(const std::filesystem::path& folder, std::string_view extension,
                                 std::chrono::seconds min_age);

// Reads a whole file; false with error set when it cannot be read.
bool read_whole_file(const std::filesystem::path& file, std::vector<std::uint8_t>& bytes, std::string& error);

}  // namespace thalvane::platform
