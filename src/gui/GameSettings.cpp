// The game's settings table.
#include "gui/GameSettings.h"

#include <algorithm>
#include <iostream>

namespace thalvane {

namespace {

constexpr const char* kScores = "scores";
constexpr const char* kSubmissionAddress = "submission_address";
// The project's collection address; a player sets their own in the file.
constexpr const char* kDefaultSubmissionAddress = "scores@thalvane.example";

bool allowed_in_address(unsigned char c) {
  return c > ' ' && c < 0x7f && std::string_view("\"(),:;<>[\\]").find(char(c)) == std::string_view::npos;
}

std::string address_check(std::string_view value) {
  if (value.empty()) return {};  // no address: the mail program asks for one
  return mail_address_fault(value);
}

}  // namespace

std::vector<platform::SettingDefinition> game_setting_definitions() {
  return {
      {kScores, kSubmissionAddress, kDefaultSubmissionAddress, address_check},
  };
}

platform::Settings load_game_settings() {
  return platform::load_settings(game_setting_definitions(), platform::settings_file_path(), std::cerr);
}

const std::string& score_submission_address(const platform::Settings& settings) {
  return settings.value(kScores, kSubmissionAddress);
}

std::string mail_address_fault(std::string_view text) {
  const auto at = text.find('@');
  if (at == std::string_view::npos || at == 0 || at + 1 == text.size() || text.find('@', at + 1) != text.npos) {
    return "not of the form name@domain";
  }
  if (text.front() == '-') return "starts with '-'";
  if (!std::all_of(text.begin(), text.end(), [](char c) { return allowed_in_address(static_cast<unsigned char>(c)); })) {
    return "holds a blank, a quote, a bracket, a comma or a control character";
  }
  return {};
}

}  // namespace thalvane
