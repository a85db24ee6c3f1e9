// Reading the picture rows off the type catalogue.
#include "contact-sheets/TypeRows.h"

namespace thalvane::contact {

// Answers questions about picture rows by scanning the catalogue from code 1 to kMaxTypeCode. A
// type with an empty code string counts as undefined, and the other functions build on that
// filtered list. Nothing is cached, so each call reads the catalogue afresh.
std::vector<int> defined_codes(const TypeCatalogue& types) {
  std::vector<int> codes;
  for (int code = 1; code <= kMaxTypeCode; ++code)
    if (!types.type(code).code.empty()) codes.push_back(code);
  return codes;
}

std::vector<int> two_square_codes(const TypeCatalogue& types) {
  std::vector<int> codes;
  for (const int code : defined_codes(types))
    if (is_two_square(code)) codes.push_back(code);
  return codes;
}

bool is_two_square_row(const TypeCatalogue& types, int row) {
  for (const int code : two_square_codes(types)) {
    const TypeRecord& t = types.type(code);
    if (t.picture_row == row || t.picture_row + 1 == row) return true;
  }
  return false;
}

std::string types_of_row(const TypeCatalogue& types, int row) {
  std::string text = std::to_string(row);
  for (const int code : defined_codes(types)) {
    const TypeRecord& t = types.type(code);
    // Types sharing a row are all appended. If BB had picture_row 5, row 5 would name BB and row 6
    // BB2.
    if (t.picture_row == row) text += " " + t.code.str();
    if (is_two_square(code) && t.picture_row + 1 == row) text += " " + t.code.str() + "2";
  }
  return text;
}

}  // namespace thalvane::contact
