// A lenient ini reader over declared settings.
#include "platform/core/Settings.h"

#include <algorithm>
#include <cassert>
#include <cctype>
#include <cstdlib>
#include <ostream>
#include <system_error>

#include "platform/core/AtomicFile.h"

namespace thalvane::platform {

namespace {

std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  // A text of blanks only must leave here, because substr throws when its start is npos.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The size test has to come first, as std::equal reads b for the full length of a. The unsigned
// char parameters keep std::tolower within the values it is defined for.
bool same_ignoring_case(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::tolower(x) == std::tolower(y);
         });
}

// For a key that stands before any section header this gives "[]".
std::string shown_section(std::string_view section) { return "[" + std::string(section) + "]"; }

}  // namespace

Settings::Settings(std::vector<SettingDefinition> definitions) {
  for (auto& d : definitions) {
    // The default is copied before d is moved from on the next line. The definition keeps its own
    // copy, which take() quotes in its warnings.
    std::string value = d.default_value;
    settings_.push_back({std::move(d), std::move(value)});
  }
}

// The search is linear and the first match wins, so if a setting were declared twice, the second
// would never be reached.
std::size_t Settings::index_of(std::string_view section, std::string_view key) const {
  std::size_t i = 0;
  while (i < settings_.size() && !(same_ignoring_case(settings_[i].definition.section, section) &&
                                   same_ignoring_case(settings_[i].definition.key, key))) {
    ++i;
  }
  return i;
}

// The section and key must have been declared; the assert checks this only in builds without
// NDEBUG. The reference points into this object, so it must not outlive it, and a later read() can
// change the text behind it.
const std::string& Settings::value(std::string_view section, std::string_view key) const {
  const std::size_t i = index_of(section, key);
  assert(i < settings_.size() && "only declared settings are asked for");
  return settings_[i].value;
}

// One key = value line of section; why it is skipped, or empty.
std::string Settings::take(std::string_view section, std::string_view line) {
  // Only the first '=' splits the line, so a value may contain more: "key = a=b" gives the value
  // "a=b".
  const auto equals = line.find('=');
  if (equals == std::string_view::npos) return "not a [section] or key = value line, ignored";
  const std::string_view key = trimmed(line.substr(0, equals));
  const std::string_view value = trimmed(line.substr(equals + 1));
  const std::size_t i = index_of(section, key);
  if (i == settings_.size()) return "unknown key \"" + std::string(key) + "\" in " + shown_section(section) + ", ignored";
  Setting& setting = settings_[i];
  // Calling an empty std::function throws, so a setting without a check skips this step.
  if (setting.definition.check) {
    if (std::string why = setting.definition.check(value); !why.empty()) {
      return "bad value for " + std::string(key) + " (" + why + "), the default \"" +
             setting.definition.default_value + "\" stays";
    }
  }
  // The value is copied because the view points into the text being read, which need not outlive
  // this call.
  setting.value = std::string(value);
  return {};
}

std::vector<std::string> Settings::read(std::string_view text, std::string_view file_name) {
  std::vector<std::string> warnings;
  std::string section;
  int number = 0;
  while (!text.empty()) {
    // The last line may lack a newline; find then returns npos and min turns it into the rest of
    // the text. For "a=1\nb=2" the first round has end 3 and removes 4 characters, the second has
    // end 3 and removes 3.
    const auto end = std::min(text.find('\n'), text.size());
    const std::string_view line = trimmed(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
    // Counted before blank lines and comments are skipped, so the number in a warning is the
    // line's real place in the file.
    ++number;
    if (line.empty() || line.front() == '#' || line.front() == ';') continue;
    // A line that passes both tests has at least two characters, so size() - 2 cannot wrap around.
    // A header with no closing bracket goes to take() instead and the section before it stays in
    // force.
    if (line.front() == '[' && line.back() == ']') {
      // Section names are not checked here; under an undeclared one, each key line is reported by
      // take() as unknown.
      section = std::string(trimmed(line.substr(1, line.size() - 2)));
    } else if (const std::string why = take(section, line); !why.empty()) { warnings.push_back(std::string(file_name) + ":" + std::to_string(number) + ": " + why);
    }
  }
  return warnings;
}

std::filesystem::path settings_file_path() {
  namespace fs = std::filesystem;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/') return fs::path(xdg) / "thalvane/settings.ini";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".config/thalvane/settings.ini";
  // Without a usable home the path is relative, so it depends on the working directory.
  return fs::path(".config/thalvane/settings.ini");
}

Settings load_settings(std::vector<SettingDefinition> definitions, const std::filesystem::path& file,
                       std::ostream& warnings) {
  Settings settings(std::move(definitions));
  std::error_code ec;
  // Tested apart from the read below, whose failure is reported, so that a first start without a
  // settings file prints nothing.
  if (!std::filesystem::exists(file, ec)) return settings;
  std::vector<std::uint8_t> bytes;
  std::string error;
  if (!read_whole_file(file, bytes, error)) {
    warnings << "thalvane: " << error << "; the settings keep their defaults\n";
    return settings;
  }
  // The view borrows bytes, which lives until the function returns; the settings hold copies of
  // their values, so nothing in the result refers to it.
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  for (const std::string& w : settings.read(text, file.string())) warnings << "thalvane: " << w << "\n";
  return settings;
}

}  // namespace thalvane::platform
