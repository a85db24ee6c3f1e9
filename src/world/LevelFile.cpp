// Reading the entries of the level illustration.
#include "world/LevelFile.h"

#include <charconv>
#include <optional>
#include <sstream>

#include "platform/core/AtomicFile.h"

namespace thalvane {

namespace {

// Turns the level text into entries, all or nothing. The file reader loads the bytes and hands
// them to the text parser, which passes over blank lines and has each other line split into four
// checked bytes. The first bad line ends the parse with a message and an empty list, dropping the
// entries gathered before it.
constexpr int kNumbers = 4;

// The entry of a line; none when it is not four whole numbers of 0..255.
std::optional<LevelEntry> parse_entry(const std::string& line) {
  std::istringstream words(line);
  std::uint8_t values[kNumbers] = {};
  std::string word;
  int n = 0;
  while (words >> word) {
    int value = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    // A number too large for int fails here, and so does a word with trailing characters such as
    // 12a. The count is tested before the store below, so a fifth word cannot write past the
    // array.
    if (ec != std::errc() || end != word.data() + word.size() || n == kNumbers || value < 0 || value > 255) {
      return std::nullopt;
    }
    values[n++] = static_cast<std::uint8_t>(value);
  }
  if (n != kNumbers) return std::nullopt;
  return LevelEntry{values[0], values[1], values[2], values[3]};
}

bool is_blank(const std::string& line) { return line.find_first_not_of(" \t\r") == std::string::npos; }

}  // namespace

LevelFileResult parse_level_file(std::string_view text, std::string_view file_name) {
  const std::string file(file_name);
  LevelFileResult result;
  std::istringstream lines{std::string(text)};
  std::string line;
  // Blank lines are counted too, so the number in the message matches the file.
  for (int number = 1; std::getline(lines, line); ++number) {
    if (is_blank(line)) continue;
    const auto entry = parse_entry(line);
    if (!entry) {
      return {{}, file + ", line " + std::to_string(number) + ": not four whole numbers of 0..255 (k x y code)"};
    }
    result.entries.push_back(*entry);
  }
  if (result.entries.empty()) return {{}, file + ": the level illustration holds no entries"};
  return result;
}

LevelFileResult read_level_file(const platform::BaseDirectory& base) {
  const auto path = base.find(kLevelFileName);
  std::vector<std::uint8_t> bytes;
  std::string error;
  if (!platform::read_whole_file(path, bytes, error)) return {{}, path.string() + ": cannot be read"};
  return parse_level_file(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), path.string());
}

}  // namespace thalvane
