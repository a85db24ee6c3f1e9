// Finding the data tree the game reads.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace thalvane::app {

// The base directory: the --base folder when given; else the current folder
// when it holds the data tree; else the tree installed with the program;
// else the one the build wrote. nullopt, with error set, when none is usable.
std::optional<std::filesystem::path> locate_base_directory(const std::optional<std::string>& given,
                                                           std::string& error);

// True when dir holds a data tree (its scenario catalogue).
bool holds_data_tree(const std::filesystem::path& dir);

}  // namespace thalvane::app
