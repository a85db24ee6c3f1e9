// What the picture screen shows when a mission starts: the historical
// picture chosen by the scenario key (a side letter and three digits,
// BMP/1/<code>.JPG) and the title of the mission above it.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace thalvane {

// The picture code of scenario key; "U110" for every key the table lacks.
std::string_view mission_picture_code(int key);

// Every code some key shows, each once, for checking the data tree.
std::span<const std::string_view> mission_picture_codes();

// The picture's file under the base directory.
std::string mission_picture_file(int key);

// "DEATH-MATCH: ", "MISSION: " or "CAMPAIGN MISSION: " by game type, then
// the scenario's name.
std::string mission_picture_title(int game_type, std::string_view scenario_name);

}  // namespace thalvane
