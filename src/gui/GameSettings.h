// The player's settings: one struct, read from and written to the settings
// file (platform/core/Settings.h: $XDG_CONFIG_HOME/thalvane/settings.ini,
// by default ~/.config/thalvane/settings.ini) in this one place; README.md
// lists them. Each has a default, so the game runs the same without the
// file. Reading is lenient: an unknown key or a bad value is skipped with
// one line on standard error. Writing replaces the file atomically.
//   [sound]   enabled             on | off
//             volume              0..100 (per cent)
//   [display] animation_speed     normal | fast | instant
//             window_scale        auto | 1..8
//             fullscreen          on | off
//   [scores]  submission_address  where the score submission sends the
//                                 hall of fame tables; empty: the mail
//                                 program asks for an address
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Settings.h"
#include "world/Game.h"

namespace thalvane {

constexpr int kMaxVolume = 100;
constexpr int kMaxWindowScale = 8;

struct GameSettings {
  bool sound = true;
  int volume = kMaxVolume;  // per cent of the effects' own loudness
  AnimationSpeed speed = AnimationSpeed::normal;
  int window_scale = 0;     // 0: the largest whole scale that fits the screen
  bool fullscreen = false;
  std::string submission_address = "scores@thalvane.example";  // the project's; a player sets their own

  friend bool operator==(const GameSettings&, const GameSettings&) = default;
};

// Every setting the game knows, with its default and its check (for the
// lenient reader, and for fuzzing it).
std::vector<platform::SettingDefinition> game_setting_definitions();

// The settings an ini text sets; one warning per line it skips.
GameSettings read_game_settings(std::string_view text, std::string_view file_name, std::vector<std::string>& warnings);

// The settings of file; a missing file gives the defaults silently, and
// what the file gets wrong is one line each on warnings.
GameSettings load_game_settings(const std::filesystem::path& file, std::ostream& warnings);

// The player's settings file, warnings on standard error.
GameSettings load_game_settings();

// The ini text of settings, every key written, read back as it is.
std::string game_settings_text(const GameSettings& settings);

// Writes settings to file atomically (the folder made when missing): the
// file is whole or as it was. Why it failed, or empty.
std::string save_game_settings(const GameSettings& settings, const std::filesystem::path& file);

// The same into the player's settings file.
std::string save_game_settings(const GameSettings& settings);

// The words of the speeds in the file and on the options window.
std::string_view speed_word(AnimationSpeed speed);

// Why text is not a mail address the game can hand on; empty when it is:
// local@domain, without blanks, quotes, brackets, commas or control
// characters, and not starting with '-', which a program would take for an
// option.
std::string mail_address_fault(std::string_view text);

}  // namespace thalvane
