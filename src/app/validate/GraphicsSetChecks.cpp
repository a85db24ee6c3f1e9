// The graphics set as the loading screen loads it: every sheet through the
// game's loader, which checks that each tile lies inside its sheet, then the
// masks of the unit pictures, then the texture row of every played record.
#include <set>

#include "app/validate/Checks_local.h"
#include "gui/GraphicsSet.h"

namespace thalvane::validate {

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
constexpr int kHeadings = 8;

// The loader's message names the sheet by its game path ("BMP/MR_SIM.BMP is
// ...") or, when the file cannot be opened, by its full path.
Problem sheet_problem(const Tree& tree, const std::string& error, const std::string& fix) {
  for (const std::string prefix : {"cannot open ", "cannot read "}) {
    if (error.rfind(prefix, 0) != 0) continue;
    const auto path = std::filesystem::path(error.substr(prefix.size()));
    return {path.lexically_relative(tree.base().root()).generic_string(), "is missing or cannot be read", fix};
  }
  const std::string game_path = error.substr(0, error.find_first_of(": "));
  return {tree.name_of(game_path), after_file_name(error, game_path), fix};
}

// The old sheets of each side in the loader's order, and the rows they give;
// the rows of two-square ships come from the side's new sheet instead.
struct OldSheet {
  const char* file;
  int last_row;
};
struct UnitSheets {
  const char* new_sheet;
  OldSheet old[3];
};
constexpr UnitSheets kPlayerSheets = {"MR_new.BMP", {{"MR_OBJ.BMP", 15}, {"MR_OBJ2.BMP", 32}, {"MR_OBJ3.BMP", 40}}};
constexpr UnitSheets kComputerSheets = {"MR_newPC.BMP",
                                        {{"MR_OBJpc.BMP", 15}, {"MR_OBJ2pc.BMP", 32}, {"MR_OBJ3pc.BMP", 40}}};

std::set<int> two_square_rows(const TypeCatalogue& types) {
  std::set<int> rows;
  for (int code = 0; code <= kMaxTypeCode; ++code) {
    if (is_two_square(code) && types.type(code).new_picture_row >= 100) {
      rows.insert(types.type(code).picture_row);
      rows.insert(types.type(code).picture_row + 1);
    }
  }
  return rows;
}

std::string sheet_of(const UnitSheets& sheets, const std::set<int>& new_rows, int row) {
  if (new_rows.count(row)) return sheets.new_sheet;
  for (const OldSheet& old : sheets.old) {
    if (row <= old.last_row) return old.file;
  }
  return sheets.new_sheet;
}

// A unit picture is drawn over the sea with white as its mask, so its
// corners are white; a two-square ship on a diagonal heading runs through
// the corners on its axis and keeps only the other two white.
bool white_corners(const platform::Bitmap& p, bool diagonal_ship, int heading) {
  const int w = p.width() - 1, h = p.height() - 1;
  const bool across_nw_se = heading == 1 || heading == 5;
  const bool nw_se = !diagonal_ship || !across_nw_se, ne_sw = !diagonal_ship || across_nw_se;
  return (!nw_se || (p.at(0, 0) == kWhite && p.at(w, h) == kWhite)) &&
         (!ne_sw || (p.at(w, 0) == kWhite && p.at(0, h) == kWhite));
}

// One problem per picture row.
void check_unit_masks(const platform::PictureList& list, const UnitSheets& sheets, const std::set<int>& new_rows,
                      Findings& findings) {
  for (int row = 0; row * kHeadings < list.count(); ++row) {
    std::string headings;
    for (int h = 0; h < kHeadings; ++h) {
      const bool diagonal_ship = new_rows.count(row) && h % 2 == 1;
      if (!white_corners(list.picture(row * kHeadings + h), diagonal_ship, h)) {
        headings += (headings.empty() ? "" : ", ") + std::to_string(h);
      }
    }
    if (headings.empty()) continue;
    findings.problem("BMP/" + sheet_of(sheets, new_rows, row),
                     "unit picture row " + std::to_string(row) + ", headings " + headings +
                         ": a corner is not pure white, so the picture hides the sea there",
                     "paint what is not the unit pure white (255, 255, 255), not near-white");
  }
  findings.checked("unit pictures", list.count());
}

void check_texture_rows(const Tree& tree, GraphicsSet& set, Findings& findings) {
  std::set<int> rows;
  for (const ScenarioRecord& r : tree.records()) {
    if (is_played(r) && r.texture_row >= 1) rows.insert(r.texture_row);
  }
  for (const int t : rows) {
    const std::string error = load_terrain_textures(tree.base(), t, set);
    findings.checked("texture rows");
    if (error.empty()) continue;
    Problem p =
        sheet_problem(tree, error, "give BMP/MR_TEX.BMP a row of 34 textures for texture row " + std::to_string(t));
    findings.problem(p.file, "texture row " + std::to_string(t) + ": " + p.what, p.fix);
    if (!tree.exists("/BMP/MR_TEX.BMP")) return;  // one line for a missing sheet, not one per row
  }
}

}  // namespace

void check_graphics_set(const Tree& tree, Findings& findings) {
  GraphicsSet set;
  const std::string error = load_graphics_set(tree.base(), tree.types(), set);
  if (!error.empty()) {
    const Problem p = sheet_problem(tree, error,
                                    "repair the sheet; the game stops loading pictures here, so run the check "
                                    "again for the sheets after it");
    findings.problem(p.file, p.what, p.fix);
    return;
  }
  const std::set<int> new_rows = two_square_rows(tree.types());
  check_unit_masks(set.player_units, kPlayerSheets, new_rows, findings);
  check_unit_masks(set.computer_units, kComputerSheets, new_rows, findings);
  check_texture_rows(tree, set, findings);
}

}  // namespace thalvane::validate
