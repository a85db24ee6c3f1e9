// Entries of the level illustration, each checked against the panel it is
// drawn in.
#include "app/validate/LevelFile.h"

#include <array>
#include <charconv>
#include <optional>
#include <sstream>

#include "world/TypeCatalogue.h"

namespace thalvane::validate {

namespace {

// Checks the text of the level illustration line by line with a parser of its own. parse_entry
// turns a line into four integers or nothing, and entry_fault then tests them against the panel
// they are drawn in. A bad line yields one finding and the loop goes on, so a single run reports
// the faulty lines together.
constexpr const char* kLevelFile = "/BAZE/LEVEL.TXT";
constexpr int kPanels = 3;
constexpr int kGridCells = 5;  // a panel is 5 x 5 cells of 42 pixels
constexpr int kPanelPixels = 5 * 42;
constexpr int kGridTop = 88;  // window row of the panels' top
constexpr int kInsigniaWidth = 51, kInsigniaHeight = 15;
constexpr int kInsignia = 8;
constexpr int kEmptyFrame = 10;

using Entry = std::array<int, 4>;  // k, x, y, code

std::optional<Entry> parse_entry(const std::string& line) {
  std::istringstream words(line);
  Entry e{};
  std::string word;
  int n = 0;
  while (words >> word) {
    int value = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The end test refuses words such as "12a", where from_chars stops early, and ec catches
    // numbers too large for an int. The n == 4 test must precede the store below, or a fifth
    // number would be written past the array.
    if (ec != std::errc() || end != word.data() + word.size() || n == 4) return std::nullopt;
    e[n++] = value;
  }
  if (n != 4) return std::nullopt;
  return e;
}

// Empty when the entry fits its panel; else what is wrong.
std::string entry_fault(const TypeCatalogue& types, const Entry& e) {
  const auto [k, x, y, code] = e;
  // Negative numbers get through parse_entry and are refused here, which is why the tests below
  // need no lower limit for an insignia's x or code.
  for (const int v : e) {
    if (v < 0 || v > 255) return "value " + std::to_string(v) + " is not a byte";
  }
  if (k < 10) {
    if (k < 1 || k > kPanels) return "unit icon for panel " + std::to_string(k) + ", and there are panels 1..3";
    if (!is_known_type(types, code)) return "type " + std::to_string(code) + " is not in the type catalogue";
    const int lowest = is_two_square(code) ? kGridCells - 1 : kGridCells;  // a two-square ship takes the cell below too
    if (x < 1 || x > kGridCells || y < 1 || y > lowest) return "the icon's cell lies outside the 5 x 5 panel";
    return {};
  }
  if (k / 10 > kPanels) return "insignia for panel " + std::to_string(k / 10) + ", and there are panels 1..3";
  if (code >= kInsignia && code != kEmptyFrame) return "insignia " + std::to_string(code) + " is none of 0..7 or 10";
  const int top = y + 14;
  // With values held to 0..255 the row limit that matters is the upper edge: y must be at least
  // 74, since 74 + 14 = 88, while y 255 still ends at row 284 of 298.
  if (x + kInsigniaWidth > kPanelPixels || top < kGridTop || top + kInsigniaHeight > kGridTop + kPanelPixels) {
    return "the insignia at (" + std::to_string(x) + ", " + std::to_string(top) + ") reaches outside its panel";
  }
  return {};
}

}  // namespace

void check_level_file(const Tree& tree, Findings& findings) {
  const std::string file = tree.name_of(kLevelFile);
  const auto text = tree.read_text(kLevelFile);
  if (!text) {
    findings.problem(file, "the level illustration is missing", "write it again with the data generator");
    return;
  }
  std::istringstream lines(*text);
  std::string line;
  // The count rises in the loop header, so skipped blank lines still count and the reported number
  // matches the file.
  for (int number = 1; std::getline(lines, line); ++number) {
    // The carriage return is included so that an empty line with Windows line ends is also taken
    // as blank.
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    const std::string where = "line " + std::to_string(number);
    const auto entry = parse_entry(line);
    if (!entry) {
      findings.problem(file, where + " is not four whole numbers", "write \"k x y code\" on the line");
    } else if (const std::string fault = entry_fault(tree.types(), *entry); !fault.empty()) {
      findings.problem(file, where + ": " + fault, "move the entry inside its panel or correct its code");
    }
  }
  findings.checked("texts");
}

}  // namespace thalvane::validate
