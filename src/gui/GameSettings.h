// The game's own settings, read from the player's settings file
// (platform/core/Settings.h); README.md lists them. Each has a default, so
// the game runs the same without the file.
//   [scores] submission_address   where the score submission sends the
//                                 hall of fame tables; empty: the mail
//                                 program asks for an address
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Settings.h"

namespace thalvane {

// Every setting the game knows, with its default and its check.
std::vector<platform::SettingDefinition> game_setting_definitions();

// The game's settings as the player's settings file sets them; what the
// file gets wrong is one line each on standard error.
platform::Settings load_game_settings();

// The score-collection address.
const std::string& score_submission_address(const platform::Settings& settings);

// Why text is not a mail address the game can hand on; empty when it is:
// local@domain, without blanks, quotes, brackets, commas or control
// characters, and not starting with '-', which a program would take for an
// option.
std::string mail_address_fault(std::string_view text);

}  // namespace thalvane
