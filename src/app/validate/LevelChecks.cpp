// The entries of the level illustration, read by the game's reader, each
// checked against the panel the difficulty window draws it in.
#include "app/validate/Checks_local.h"
#include "world/LevelFile.h"

namespace thalvane::validate {

namespace {

// Judges each entry the game's reader returns for the level illustration. A missing file or a
// reader error ends the check with one finding; otherwise k sends each entry to unit_fault or
// insignia_fault. Both return an empty string for an entry that fits, and check_level_file reports
// anything else with the entry's four numbers.
constexpr int kPanels = 3;
constexpr int kGridCells = 5;  // a panel is 5 x 5 cells of 42 pixels
constexpr int kPanelPixels = 5 * 42;
constexpr int kGridTop = 88;  // window row of the panels' top
constexpr int kInsigniaWidth = 51, kInsigniaHeight = 15;
constexpr int kInsignia = 8;
constexpr int kEmptyFrame = 10;

std::string unit_fault(const TypeCatalogue& types, const LevelEntry& e) {
  if (e.k < 1 || e.k > kPanels) return "unit icon for panel " + std::to_string(e.k) + ", and there are panels 1..3";
  if (!is_known_type(types, e.code)) return "type " + std::to_string(e.code) + " is not in the type catalogue";
  // The icon's cell is the upper of the two, so a two-square ship may start no lower than row 4,
  // while other units may use row 5.
  const int lowest = is_two_square(e.code) ? kGridCells - 1 : kGridCells;  // a two-square ship takes the cell below too
  if (e.x < 1 || e.x > kGridCells || e.y < 1 || e.y > lowest) return "the icon's cell lies outside the 5 x 5 panel";
  return {};
}

std::string insignia_fault(const LevelEntry& e) {
  // The tens of k give the panel: 23 belongs to panel 2, and 40 is refused as panel 4.
  if (e.k / 10 > kPanels) return "insignia for panel " + std::to_string(e.k / 10) + ", and there are panels 1..3";
  if (e.code >= kInsignia && e.code != kEmptyFrame) {
    return "insignia " + std::to_string(e.code) + " is none of 0..7 or 10";
  }
  const int top = e.y + 14;
  // x counts from the panel's left edge but top from the window's, so only the rows are offset by
  // kGridTop. x may reach 159, since 159 + 51 = 210, and top must lie in 88..283.
  if (e.x + kInsigniaWidth > kPanelPixels || top < kGridTop || top + kInsigniaHeight > kGridTop + kPanelPixels) {
    return "the insignia at (" + std::to_string(e.x) + ", " + std::to_string(top) + ") reaches outside its panel";
  }
  return {};
}

}  // namespace

void check_level_file(const Tree& tree, Findings& findings) {
  const std::string file = tree.name_of(kLevelFileName);
  // Recorded ahead of the early returns, so a missing or unreadable file counts as well.
  findings.checked("texts");
  if (!tree.exists(kLevelFileName)) {
    return findings.problem(file, "the level illustration is missing", "write it again with the data generator");
  }
  const LevelFileResult level = read_level_file(tree.base());
  if (!level.ok()) {
    return findings.problem(file, after_file_name(tree.without_root(level.error), file),
                            "write \"k x y code\" on every line, or write the file again with the data generator");
  }
  for (std::size_t n = 0; n < level.entries.size(); ++n) {
    const LevelEntry& e = level.entries[n];
    const std::string fault = e.k < 10 ? unit_fault(tree.types(), e) : insignia_fault(e);
    if (fault.empty()) continue;
    const std::string numbers = std::to_string(e.k) + " " + std::to_string(e.x) + " " + std::to_string(e.y) + " " +
                                std::to_string(e.code);
    // The number is the entry's place in the reader's list, counted from 1.
    findings.problem(file, "entry " + std::to_string(n + 1) + " \"" + numbers + "\": " + fault,
                     "move the entry inside its panel or correct its code");
  }
}

}  // namespace thalvane::validate
