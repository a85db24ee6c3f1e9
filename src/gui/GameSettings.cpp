// The game's settings table: every setting's place in the file, how it is
// written and how a value is taken, used alike by the reader and the writer.
#include "gui/GameSettings.h"

#include <algorithm>
#include <cassert>
#include <cctype>
#include <charconv>
#include <iostream>
#include <system_error>

#include "platform/core/AtomicFile.h"

namespace thalvane {

namespace {

// Turns the settings struct into ini text and back through one table, kFields, whose rows pair a
// section and key with a function that writes the field and one that takes a value into it.
// Reading hands definitions built from the table to platform::Settings, and from_settings then
// runs the same take functions on the values it kept. Saving walks the table in order and hands
// the text to write_file_atomically. A new setting therefore needs its struct member and one row
// in the table.
struct Field {
  const char* section;
  const char* key;
  std::string (*write)(const GameSettings&);
  // Sets the field from value; why value is refused (the field untouched), or empty.
  std::string (*take)(GameSettings&, std::string_view value);
};

std::string switch_word(bool on) { return on ? "on" : "off"; }

// Words are taken in any case ("On", "FAST").
std::string lower_case(std::string_view value) {
  std::string lower(value);
  // The cast to unsigned char is needed because std::tolower is undefined for negative values,
  // which bytes above 0x7f have where char is signed.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

std::string take_switch(bool& field, std::string_view value) {
  constexpr std::string_view kOn[] = {"on", "yes", "true", "1"}, kOff[] = {"off", "no", "false", "0"};
  const auto is_in = [word = lower_case(value)](const auto& words) {
    return std::find(std::begin(words), std::end(words), word) != std::end(words);
  };
  // Both lists are tried before the field is written, so a refused word leaves it as it was; past
  // this line, a word not in kOn must be in kOff.
  if (!is_in(kOn) && !is_in(kOff)) return "not on or off";
  field = is_in(kOn);
  return {};
}

std::string take_number(int& field, std::string_view value, int low, int high) {
  int number = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  // from_chars stops at the first character that is no digit, so the end must be checked too:
  // "80%" parses as 80 but ends at the '%' and is refused. Empty text and a number too big for int
  // come back as an error.
  if (error != std::errc() || end != value.data() + value.size() || number < low || number > high) {
    return "not a whole number from " + std::to_string(low) + " to " + std::to_string(high);
  }
  field = number;
  return {};
}

// take_speed finds a speed only if it is listed here, so a new one needs an entry here as well as
// its word in speed_word.
constexpr AnimationSpeed kSpeeds[] = {AnimationSpeed::normal, AnimationSpeed::fast, AnimationSpeed::instant};

std::string take_speed(AnimationSpeed& field, std::string_view value) {
  for (const AnimationSpeed speed : kSpeeds) {
    if (lower_case(value) == speed_word(speed)) {
      field = speed;
      return {};
    }
  }
  return "not normal, fast or instant";
}

std::string take_scale(int& field, std::string_view value) {
  // "auto" is stored as 0, yet a literal "0" is refused because the range starts at 1. The writer
  // must therefore put "auto" for 0, or its own file would not read back.
  if (lower_case(value) != "auto") return take_number(field, value, 1, kMaxWindowScale);
  field = 0;
  return {};
}

std::string take_address(std::string& field, std::string_view value) {
  // Empty: no address, the mail program asks for one.
  if (std::string why = value.empty() ? "" : mail_address_fault(value); !why.empty()) return why;
  field = std::string(value);
  return {};
}

// Rows of one section must stay together: game_settings_text starts a heading whenever the section
// changes, so a stray row would write its section's heading twice.
const Field kFields[] = {
    {"sound", "enabled", [](const GameSettings& s) { return switch_word(s.sound); },
     [](GameSettings& s, std::string_view v) { return take_switch(s.sound, v); }},
    {"sound", "volume", [](const GameSettings& s) { return std::to_string(s.volume); },
     [](GameSettings& s, std::string_view v) { return take_number(s.volume, v, 0, kMaxVolume); }},
    {"display", "animation_speed", [](const GameSettings& s) { return std::string(speed_word(s.speed)); },
     [](GameSettings& s, std::string_view v) { return take_speed(s.speed, v); }},
    {"display", "window_scale",
     [](const GameSettings& s) { return s.window_scale == 0 ? std::string("auto") : std::to_string(s.window_scale); },
     [](GameSettings& s, std::string_view v) { return take_scale(s.window_scale, v); }},
    {"display", "fullscreen", [](const GameSettings& s) { return switch_word(s.fullscreen); },
     [](GameSettings& s, std::string_view v) { return take_switch(s.fullscreen, v); }},
    {"scores", "submission_address", [](const GameSettings& s) { return s.submission_address; },
     [](GameSettings& s, std::string_view v) { return take_address(s.submission_address, v); }},
};

// The values the reader kept are those the fields' checks took.
GameSettings from_settings(const platform::Settings& settings) {
  GameSettings out;
  for (const Field& f : kFields) {
    // The call stays outside the assert because a build with NDEBUG drops the assert's expression,
    // and the fields would then keep their defaults. In such a build why is never read, hence
    // maybe_unused.
    [[maybe_unused]] const std::string why = f.take(out, settings.value(f.section, f.key));
    assert(why.empty() && "the reader keeps only values the checks take");
  }
  return out;
}

}  // namespace

std::string_view speed_word(AnimationSpeed speed) {
  switch (speed) {
    case AnimationSpeed::normal: return "normal";
    case AnimationSpeed::fast: return "fast";
    case AnimationSpeed::instant: return "instant";
  }
  // Reached only by a value that is none of the enumerators; the word returned is still one that
  // take_speed accepts.
  return "normal";
}

std::vector<platform::SettingDefinition> game_setting_definitions() {
  std::vector<platform::SettingDefinition> definitions;
  for (const Field& f : kFields) {
    // The function pointer is captured by value, so the check does not depend on the loop
    // variable. It fills a scratch struct that is thrown away; only the reason for refusal
    // matters.
    auto check = [take = f.take](std::string_view value) {
      GameSettings scratch;
      return take(scratch, value);
    };
    // The default text is written from a fresh GameSettings, so the defaults are stated only in
    // the struct.
    definitions.push_back({f.section, f.key, f.write(GameSettings{}), check});
  }
  return definitions;
}

GameSettings read_game_settings(std::string_view text, std::string_view file_name, std::vector<std::string>& warnings) {
  platform::Settings settings(game_setting_definitions());
  // Assigned, not appended: whatever the caller's vector held before is replaced.
  warnings = settings.read(text, file_name);
  return from_settings(settings);
}

GameSettings load_game_settings(const std::filesystem::path& file, std::ostream& warnings) {
  return from_settings(platform::load_settings(game_setting_definitions(), file, warnings));
}

GameSettings load_game_settings() { return load_game_settings(platform::settings_file_path(), std::cerr); }

std::string game_settings_text(const GameSettings& settings) {
  std::string text = "# Thalvane's settings (README.md, \"Settings\"); OK on the options window (F10) rewrites them.\n";
  std::string_view section;
  for (const Field& f : kFields) {
    // section is a string_view, so this compares the text and not the pointers. It is empty before
    // the first row, which keeps a blank line from opening the list: "[sound]" follows the comment
    // directly, "[display]" follows a blank line.
    if (f.section != section) text += std::string(section.empty() ? "" : "\n") + "[" + f.section + "]\n";
    section = f.section;
    text += std::string(f.key) + " = " + f.write(settings) + "\n";
  }
  return text;
}

std::string save_game_settings(const GameSettings& settings, const std::filesystem::path& file) {
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  if (ec) return "cannot make the folder " + file.parent_path().string() + ": " + ec.message();
  const std::string text = game_settings_text(settings);
  std::string error;
  if (!platform::write_file_atomically(file, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, error)) return error;
  return {};
}

std::string save_game_settings(const GameSettings& settings) { return save_game_settings(settings, platform::settings_file_path()); }

namespace {

bool allowed_in_address(unsigned char c) {
  // Leaves the ASCII characters 0x21 to 0x7e without the listed punctuation; bytes from 0x7f up,
  // and so every non-ASCII letter, are refused.
  return c > ' ' && c < 0x7f && std::string_view("\"(),:;<>[\\]").find(char(c)) == std::string_view::npos;
}

}  // namespace

std::string mail_address_fault(std::string_view text) {
  const auto at = text.find('@');
  // Tests in turn for no '@', nothing before it, nothing after it ("a@": at is 1, size 2) and a
  // second '@'. Empty text has no '@' and leaves here, so front() below always has a character to
  // read.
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
