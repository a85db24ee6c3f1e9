// Generating the sheets once per test program.
#include "datagen/GeneratedSheets.h"

#include "datagen/units/UnitSheets.h"

namespace thalvane::datagen::testing {
namespace {

SideSheets make_sheets(Side side) {
  SideSheets sheets;
  for (const OldSheet& sheet : kOldSheets) sheets.old_sheets.push_back(old_unit_sheet(sheet, side, catalogue()));
  sheets.new_sheet = new_unit_sheet(side, catalogue());
  sheets.lists = cut_unit_lists(sheets.old_sheets, sheets.new_sheet, catalogue());
  return sheets;
}

}  // namespace

const TypeCatalogue& catalogue() {
  static const TypeCatalogue types;
  return types;
}

bool is_two_square_row(int row) {
  for (const int code : two_square_codes()) {
    const TypeRecord& t = catalogue().type(code);
    if (t.picture_row == row || t.picture_row + 1 == row) return true;
  }
  return false;
}

std::vector<int> defined_codes() {
  std::vector<int> codes;
  for (int code = 1; code <= kMaxTypeCode; ++code)
    if (!catalogue().type(code).code.empty()) codes.push_back(code);
  return codes;
}

std::vector<int> two_square_codes() {
  std::vector<int> codes;
  for (const int code : defined_codes())
    if (is_two_square(code)) codes.push_back(code);
  return codes;
}

std::string types_of_row(int row) {
  std::string text = std::to_string(row);
  for (const int code : defined_codes()) {
    const TypeRecord& t = catalogue().type(code);
    if (t.picture_row == row) text += " " + t.code.str();
    if (is_two_square(code) && t.picture_row + 1 == row) text += " " + t.code.str() + "2";
  }
  return text;
}

const SideSheets& generated_sheets(Side side) {
  static const SideSheets player = make_sheets(Side::player), computer = make_sheets(Side::computer);
  return side == Side::player ? player : computer;
}

}  // namespace thalvane::datagen::testing
