// Drawing unit names from the nation's name file.
#include "rules/UnitNames.h"

#include <array>
#include <charconv>
#include <iostream>
#include <optional>

#include "platform/core/AtomicFile.h"
#include "rules/UnitCreation.h"
#include "world/Units.h"

namespace thalvane {

namespace {

constexpr int kFieldsPerLine = 5;
// The most names a section can yield, 4 lines of 5 fields; it sizes the tried table in free_name,
// so it must grow with either number.
constexpr int kMaxNames = 20;
constexpr int kMaxNameDraws = 1000;

// Types whose names come from another type's section. Fleet carriers (78)
// draw from the carriers' section: the corvettes' section would give them
// corvette names.
struct SharedSection {
  int type, section;
};
// A type not listed here uses its own number as its section.
constexpr SharedSection kSharedSections[] = {
    {18, 16}, {48, 46}, {51, 50}, {52, 50}, {54, 53}, {58, 56}, {60, 63}, {68, 66}, {71, 70}, {72, 70},
    {74, 73}, {78, 73}, {81, 80}, {82, 83}, {84, 83}, {87, 86}, {88, 86}, {90, 93}, {96, 93},
};

constexpr std::string_view kNameFiles[] = {"/BAZE/IME/F30_NUSA.TXT", "/BAZE/IME/F30_NGER.TXT", "/BAZE/IME/F30_NBRI.TXT",
                                           "/BAZE/IME/F30_NJAP.TXT"};

// Strips blanks only, not tabs, and returns a view into the caller's text.
std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The number in a line's first 4 characters; none when they hold no number.
std::optional<int> line_number(std::string_view line) {
  // from_chars does not skip leading blanks, hence the trimming; the whole field must then be
  // digits, so "  16" gives 16 but "16 A" gives none.
  const std::string_view field = trimmed(line.substr(0, std::min<std::size_t>(4, line.size())));
  int value = 0;
  const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
  if (field.empty() || ec != std::errc() || end != field.data() + field.size()) return std::nullopt;
  return value;
}

// The lines are views into text, which must outlive them. Both line endings are accepted, and a
// final line break adds no empty line: "A\r\nB\n" gives A and B.
std::vector<std::string_view> split_lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

// Name field f (0..4) of a name line, padded with blanks to its width.
std::string name_field(std::string_view line, int f) {
  // The first 4 characters belong to the line number. A line too short to reach the field yields a
  // name of blanks, so each line always supplies five fields.
  const std::size_t start = 4 + static_cast<std::size_t>(kNameFieldWidth * f);
  std::string name = start < line.size() ? std::string(line.substr(start, kNameFieldWidth)) : std::string();
  name.resize(kNameFieldWidth, ' ');
  return name;
}

// A failure is reported on the error stream and yields an empty text; no section is found in it,
// and NameUnit falls back to a numbered name.
std::string read_text(const Game& g, int nation) {
  const std::string file = name_file_of(nation);
  std::vector<std::uint8_t> bytes;
  std::string error;
  if (file.empty() || !platform::read_whole_file(g.base.find(file), bytes, error)) {
    std::cerr << "thalvane: the ship names of nation " << nation << " cannot be read"
              << (error.empty() ? "" : ": " + error) << "\n";
    return {};
  }
  return std::string(bytes.begin(), bytes.end());
}

// Both names are compared without their padding, because stored names keep their blanks. The slot
// of id itself is compared too, so a name its record still holds counts as taken.
bool name_taken(const GameState& s, int id, std::string_view name) {
  const int base = in_computers_half(id) ? COMPUTER_BASE : PLAYER_BASE;
  for (int other = base + 1; other <= base + kMaxSlots; ++other) {
    const UnitRecord& u = unit(s, other);
    if (u.exists && trimmed(u.IME.str()) == trimmed(name)) return true;
  }
  return false;
}

// Random draws re-seeded before each one, as the game draws them; past the
// bound the names not tried yet are taken in order, so naming always ends.
std::optional<std::string> free_name(Game& g, int id, const std::vector<std::string>& names) {
  const int n = static_cast<int>(names.size());
  std::array<bool, kMaxNames + 1> tried{};
  // Counts the names not yet found taken. With an empty list it starts at 0, so both loops are
  // skipped and no number is drawn from an empty range.
  int left = n;
  for (int draw = 0; left > 0 && draw < kMaxNameDraws; ++draw) {
    g.reseed();
    const int k = 1 + g.rng.below(n);
    // A repeated draw uses up one of the 1000 tries but leaves the count alone, so a name is
    // counted off once.
    if (tried[k]) continue;
    if (!name_taken(g.s, id, names[k - 1])) return names[k - 1];
    tried[k] = true;
    --left;
  }
  // Reached with names left only when the draws ran out first; if every name was found taken, left
  // is 0 and this is skipped.
  for (int k = 1; k <= n && left > 0; ++k) {
    if (!tried[k] && !name_taken(g.s, id, names[k - 1])) return names[k - 1];
  }
  return std::nullopt;
}

}  // namespace

std::string name_file_of(int nation) {
  return nation >= 1 && nation <= 4 ? std::string(kNameFiles[nation - 1]) : std::string();
}

int name_section_of(int type) {
  for (const auto& shared : kSharedSections) {
    if (shared.type == type) return shared.section;
  }
  return type;
}

// Finds the first line numbered section and takes the names from the lines after it, as copies
// that do not depend on text. A section that is not found gives an empty list.
std::vector<std::string> read_name_section(std::string_view text, int section) {
  const auto lines = split_lines(text);
  std::size_t at = 0;
  while (at < lines.size() && line_number(lines[at]) != section) ++at;
  if (at == lines.size()) return {};
  // Reading past the last line gives an empty one, which has no number and only blank names, so a
  // section at the end of the file needs no special case.
  const auto name_line = [&](std::size_t k) { return at + 1 + k < lines.size() ? lines[at + 1 + k] : ""; };
  // The first two lines are taken unchecked; the third and fourth count only when they repeat the
  // section number. The list therefore holds 10, 15 or 20 names.
  int lines_in_use = 2;
  if (line_number(name_line(2)) == section) lines_in_use = 3;
  if (line_number(name_line(3)) == section) lines_in_use = 4;
  std::vector<std::string> names;
  for (int k = 0; k < lines_in_use; ++k) {
    for (int f = 0; f < kFieldsPerLine; ++f) names.push_back(name_field(name_line(k), f));
  }
  return names;
}

void NameUnit(Game& g, int id) {
  UnitRecord& u = unit(g.s, id);
  const int nation = in_computers_half(id) ? g.s.computer_nation : g.s.player_nation;
  // The file text is a temporary that is gone after this statement, which works because the names
  // are returned as strings of their own. TIP must already be set, as CreateUnit does before
  // calling.
  const auto names = read_name_section(read_text(g, nation), name_section_of(u.TIP));
  if (const auto name = free_name(g, id, names)) {
    u.IME.set(*name);  // cut to 15 characters, blanks kept
  } else {
    // Used when the file could not be read, the section is not in it, or each of its names is
    // already borne on this side.
    u.IME.set("M-" + std::to_string(g.rng.below(999)));
  }
}

}  // namespace thalvane
