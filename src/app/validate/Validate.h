// Checking a data tree as the game reads it: the scenario catalogue, the
// maps, the deployment file, a headless setup of every mission, the ship and
// rank names, the score tables, the texts, the sounds and the pictures. Every
// problem names the file, what is wrong and what to do about it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/validate/Findings.h"

namespace thalvane::validate {

// The kinds of check in the order they run: "scenarios", "maps", "fleets",
// "dry runs", "ship names", "ranks", "score tables", "texts", "effects",
// "graphics set", "pictures".
std::vector<std::string> check_names();

// Checks the tree under root, every kind or only the kinds named. The
// game's readers stay quiet meanwhile: what they would write on standard
// error comes back as problems.
Findings validate_data_tree(const std::filesystem::path& root, const std::vector<std::string>& only = {});

}  // namespace thalvane::validate
