// The player's settings: an ini file of [section] headers and key = value
// lines, $XDG_CONFIG_HOME/thalvane/settings.ini (by default
// ~/.config/thalvane/settings.ini). The program declares every setting it
// knows with its default and, where a value can be wrong, a check. Reading
// is lenient, so that a settings file never keeps the game from starting: a
// line that is not understood, an unknown key or a value its check refuses
// is skipped with one warning, and the setting keeps its default.
#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace thalvane::platform {

struct SettingDefinition {
  std::string section;        // without the brackets
  std::string key;
  std::string default_value;
  // Why a value is refused; empty when it is taken. None: every value is.
  std::function<std::string(std::string_view value)> check;
};

class Settings {
 public:
  // The settings of definitions, each at its default.
  explicit Settings(std::vector<SettingDefinition> definitions);

  // Takes the values of an ini text. Section and key names are matched
  // without regard to case, blanks around names and values are dropped,
  // lines starting with '#' or ';' are comments, a later value of a key
  // wins. Returns one warning per skipped line: "<file_name>:<line>: why".
  std::vector<std::string> read(std::string_view text, std::string_view file_name);

  // The value of a declared setting: the file's, else its default.
  const std::string& value(std::string_view section, std::string_view key) const;

 private:
  struct Setting {
    SettingDefinition definition;
    std::string value;
  };
  // The index of a declared setting; settings_.size() when there is none.
  std::size_t index_of(std::string_view section, std::string_view key) const;
  std::string take(std::string_view section, std::string_view line);

  std::vector<Setting> settings_;
};

// The settings file: $XDG_CONFIG_HOME/thalvane/settings.ini when that is an
// absolute path, else ~/.config/thalvane/settings.ini.
std::filesystem::path settings_file_path();

// The settings of definitions as file sets them. A missing file leaves
// every default silently; each warning, and a file that cannot be read,
// is one line on warnings.
Settings load_settings(std::vector<SettingDefinition> definitions, const std::filesystem::path& file,
                       std::ostream& warnings);

}  // namespace thalvane::platform
