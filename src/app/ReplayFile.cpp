// The header written field by field, and read back with every value checked.
#include "app/ReplayFile.h"

#include <charconv>
#include <vector>

#include "gui/GameSettings.h"
#include "world/GameState.h"

namespace thalvane::app {

namespace {

// Shared by writer and reader: a full line is "save " and 128 hex digits, 133 characters. Another
// value would make read_save refuse records written before the change.
constexpr std::size_t kSaveBytesPerLine = 64;
constexpr std::size_t kLargestSave = 16u << 20;  // far above any saved game
constexpr long kLastRecord = 255;

// The lines of a text; a last line without its break is dropped.
std::vector<std::string_view> lines_of(std::string_view text) {
  // The views point into text, which must outlive them.
  std::vector<std::string_view> lines;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) break;  // cut off
    std::string_view line = text.substr(at, end - at);
    // A carriage return before the break is dropped, so a file with CR LF line ends reads the
    // same.
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
    at = end + 1;
  }
  return lines;
}

// The word must be followed by one space and then a number that fills the rest of the line: "clock
// 5000" gives 5000, while "clock", "clock 50x" and a number outside low..high give nullopt. The
// length is tested before the character after the word is looked at.
std::optional<long> number_after(std::string_view line, std::string_view word, long low, long high) {
  if (!line.starts_with(word) || line.size() == word.size() || line[word.size()] != ' ') return std::nullopt;
  const std::string_view digits = line.substr(word.size() + 1);
  long value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || end != digits.data() + digits.size() || value < low || value > high) return std::nullopt;
  return value;
}

// Record 12 at difficulty 2 without a seed or the developer flag becomes "start scenario 12 2 -
// 0". A saved game is given by its size alone, which tells read_save how many bytes to collect.
std::string start_line(const ReplayFile& file) {
  if (!file.start) return "start menu";
  const QuickStart& s = *file.start;
  const std::string developer = s.developer ? "1" : "0";
  if (s.scenario == 0) return "start load " + std::to_string(file.save.size()) + " " + developer;
  return "start scenario " + std::to_string(s.scenario) + " " + std::to_string(s.difficulty) + " " +
         (s.seed ? std::to_string(*s.seed) : "-") + " " + developer;
}

std::string hex_line(std::string_view bytes) {
  constexpr char kHex[] = "0123456789abcdef";
  std::string line = "save ";
  for (const char c : bytes) {
    // char may be signed; without the cast a byte above 127 could shift to a negative index into
    // kHex.
    const auto byte = static_cast<unsigned char>(c);
    line += kHex[byte >> 4];
    line += kHex[byte & 15];
  }
  return line;
}

// Reads a record's lines in their order: a cursor with the line number.
class Reader {
 public:
  explicit Reader(std::vector<std::string_view> lines) : lines_(std::move(lines)) {}
  bool more() const { return at_ < lines_.size(); }
  // The next line; past the last one an empty line, counted on.
  std::string_view next() { return at_++ < lines_.size() ? lines_[at_ - 1] : std::string_view(); }
  // at_ already stands past the line just read, which makes it that line's number counted from 1.
  // The max covers a failure before the first next.
  std::string fail(const std::string& why) const { return "line " + std::to_string(std::max<std::size_t>(at_, 1)) + ": " + why; }

 private:
  std::vector<std::string_view> lines_;
  std::size_t at_ = 0;
};

std::vector<std::string_view> words_of(std::string_view line) {
  std::vector<std::string_view> words;
  // The <= keeps empty words: two spaces in a row, or one at the end, give an extra empty word, so
  // that read_start's word counts refuse such a line.
  for (std::size_t at = 0; at <= line.size();) {
    const std::size_t end = std::min(line.find(' ', at), line.size());
    words.push_back(line.substr(at, end - at));
    at = end + 1;
  }
  return words;
}

// The number must fill the word: "12a", an empty word and a value too large for long are refused
// along with those outside low..high.
std::optional<long> whole(std::string_view word, long low, long high) {
  long value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size() || value < low || value > high) return std::nullopt;
  return value;
}

// "start scenario N D SEED DEV" or "start load SIZE DEV"; the save size, or why not.
std::string read_start(std::string_view line, ReplayFile& file, std::size_t& save_size) {
  // The menu leaves file.start unset and save_size at the caller's 0, so no save lines are
  // expected.
  if (line == "start menu") return "";
  const std::vector<std::string_view> w = words_of(line);
  const bool scenario = w.size() == 6 && w[0] == "start" && w[1] == "scenario";
  const bool load = w.size() == 4 && w[0] == "start" && w[1] == "load";
  if (!scenario && !load) return "the start is not \"menu\", \"scenario ...\" or \"load ...\"";
  QuickStart start;
  if (w.back() != "0" && w.back() != "1") return "the developer flag is not 0 or 1";
  start.developer = w.back() == "1";
  if (load) {
    const auto size = whole(w[2], 1, static_cast<long>(kLargestSave));
    if (!size) return "the saved game's size is not 1.." + std::to_string(kLargestSave);
    // scenario stays 0 and load stays unset; run_replay recognises a saved game by that 0.
    save_size = static_cast<std::size_t>(*size);
  } else {
    const auto record = whole(w[2], 1, kLastRecord), level = whole(w[3], CADET, ADMIRAL);
    // -1 stands for "no seed" and cannot be mistaken for one, as seeds start at 0; nullopt is left
    // to mean a bad word.
    const auto seed = w[4] == "-" ? std::optional<long>(-1) : whole(w[4], 0, 4294967295L);
    if (!record || !level || !seed) return "the scenario, difficulty or seed is out of range";
    start.scenario = static_cast<int>(*record);
    start.difficulty = static_cast<int>(*level);
    if (*seed >= 0) start.seed = static_cast<std::uint32_t>(*seed);
  }
  file.start = start;
  return "";
}

// Capitals are refused, since hex_line writes lower case.
int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Each line's length follows from the bytes still due. A save of 100 bytes takes a line of 64 (133
// characters) and one of 36 (77 characters). Size 0 reads no line at all.
std::string read_save(Reader& reader, std::size_t size, std::string& save) {
  while (save.size() < size) {
    const std::string_view line = reader.next();
    const std::size_t bytes = std::min(kSaveBytesPerLine, size - save.size());
    // The exact length keeps line[i + 1] below in range. Past the end of the text next gives an
    // empty line, which fails here, so a file that was cut off ends the loop.
    if (!line.starts_with("save ") || line.size() != 5 + 2 * bytes) {
      return reader.fail("the saved game's lines are missing or of the wrong length");
    }
    for (std::size_t i = 5; i < line.size(); i += 2) {
      const int high = hex_value(line[i]), low = hex_value(line[i + 1]);
      if (high < 0 || low < 0) return reader.fail("the saved game holds a character that is not a hex digit");
      save += static_cast<char>(high * 16 + low);
    }
  }
  return "";
}

// Compares with speed_word, which replay_header also writes, so both sides agree on the words. A
// new speed has to join this list to be readable; speed is left alone when nothing matches.
bool read_speed(std::string_view line, AnimationSpeed& speed) {
  for (const AnimationSpeed candidate : {AnimationSpeed::normal, AnimationSpeed::fast, AnimationSpeed::instant}) {
    if (line == "speed " + std::string(speed_word(candidate))) {
      speed = candidate;
      return true;
    }
  }
  return false;
}

// Takes the lines in the order replay_header writes them, so a change to one needs the same change
// in the other, and a new kReplayFormat if older files no longer fit.
std::string read_header(Reader& reader, ReplayFile& file) {
  const std::string magic = std::string(kReplayMagic) + " ";
  const std::string_view first = reader.next();
  // The magic word is tested apart from the number, so that a foreign file and a replay of another
  // format get different messages.
  if (!first.starts_with(magic)) return reader.fail("this is not a replay of Thalvane");
  if (first != magic + std::to_string(kReplayFormat)) return reader.fail("the replay's format is not " + std::to_string(kReplayFormat));
  const std::string_view program = reader.next();
  const auto version = program.starts_with("program ") ? platform::unescape_word(program.substr(8)) : std::nullopt;
  if (!version) return reader.fail("the program line is missing");
  file.program = *version;
  const std::string_view mode = reader.next();
  if (mode != "window" && mode != "headless") return reader.fail("the line is not \"window\" or \"headless\"");
  file.headless = mode == "headless";
  const auto clock = number_after(reader.next(), "clock", 0, platform::kMsPerDay - 1);
  if (!clock) return reader.fail("the clock line is not a time of day in milliseconds");
  file.clock_start_ms = static_cast<std::uint32_t>(*clock);
  if (!read_speed(reader.next(), file.speed)) return reader.fail("the speed line is not normal, fast or instant");
  std::size_t save_size = 0;
  if (std::string why = read_start(reader.next(), file, save_size); !why.empty()) return reader.fail(why);
  return read_save(reader, save_size, file.save);
}

}  // namespace

// Each line ends with its break, the last one included, because lines_of drops a line without one.
std::string replay_header(const ReplayFile& file) {
  std::string text = std::string(kReplayMagic) + " " + std::to_string(kReplayFormat) + "\n";
  text += "program " + platform::escape_word(file.program) + "\n";
  text += file.headless ? "headless\n" : "window\n";
  text += "clock " + std::to_string(file.clock_start_ms) + "\n";
  text += "speed " + std::string(speed_word(file.speed)) + "\n";
  text += start_line(file) + "\n";
  for (std::size_t at = 0; at < file.save.size(); at += kSaveBytesPerLine) {
    text += hex_line(std::string_view(file.save).substr(at, kSaveBytesPerLine)) + "\n";
  }
  return text;
}

// Whatever follows the header is journal, read line by line up to the first error. On success
// error is left empty, since read_header's result overwrites what it held.
std::optional<ReplayFile> parse_replay(std::string_view text, std::string& error) {
  Reader reader(lines_of(text));
  ReplayFile file;
  error = read_header(reader, file);
  while (error.empty() && reader.more()) {
    const std::string_view line = reader.next();
    if (std::string why = platform::read_journal_line(line, file.journal); !why.empty()) error = reader.fail(why);
  }
  if (!error.empty()) return std::nullopt;
  return file;
}

}  // namespace thalvane::app
