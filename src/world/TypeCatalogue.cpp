// The 47 unit types, the two target sets and the look-around offsets, as
// data. Every other code 0..150 stays the empty record.
#include "world/TypeCatalogue.h"

#include <cassert>
#include <string_view>

namespace thalvane {

namespace {

// One row of the catalogue. sets: 'A' anti-submarine, 'B' air, '-' neither.
struct TypeRow {
  // Serves both as the index into the type array and as the bit number in the target sets, so it
  // must stay within 0..150 and be unique: a second row with the same code would replace the first
  // one's record.
  std::uint8_t code;
  // Not a key: "BH" stands for both code 66 and code 87.
  std::string_view two_letter;
  // At most 20 characters survive the copy into the record; "Light Port Artillery" fills them
  // exactly.
  std::string_view name;
  // Rows are filled by position, so swapping two of these fields still compiles but silently
  // exchanges their values.
  std::uint8_t speed, range_pattern, full_armour, shots_per_turn, price, class_flag;
  std::uint8_t picture_row, label_index;
  // Kept apart from range_pattern because it does not follow from it: pattern 5 goes with 3.0 for
  // the carriers but with 2.0 for code 106.
  float radar_range;
  // Nonzero just for the two-square types, codes 50 to 78.
  std::uint8_t new_picture_row;
  // One character, so a type joins at most one set; 72 and 82 carry 'A' and are therefore absent
  // from the air set.
  char sets;
};

// clang-format off
constexpr TypeRow kTypeRows[] = {
  //code ltr   name                    spd rng arm sht price cls pic lab radar new set
  {  2, "TL", "Light Transporter",      3, 0,  3, 0,  25, 0, 29, 23, 0.0f,   0, '-'},
  {  3, "TR", "Transporter",            3, 0,  4, 0,  25, 0, 29, 22, 0.0f,   0, '-'},
  {  6, "TH", "Heavy Transporter",      2, 0,  5, 0,  25, 0, 29, 21, 0.0f,   0, '-'},
  { 10, "SL", "Light Submarine",        3, 1,  3, 2,  50, 0, 28, 14, 1.0f,   0, '-'},
  { 13, "SU", "Submarine",              2, 1,  4, 3,  55, 0, 11, 13, 1.0f,   0, '-'},
  { 16, "SH", "Heavy Submarine",        2, 1,  5, 3,  60, 0, 11, 12, 1.0f,   0, '-'},
  { 18, "SF", "Fleet Submarine",        3, 1,  5, 3,  70, 0, 37, 17, 1.0f,   0, '-'},
  { 20, "CO", "Corvette",               2, 0,  3, 2,  30, 0, 10, 16, 0.6f,   0, 'A'},
  { 23, "PB", "Patrol Boat",            2, 0,  3, 1,  20, 0, 30, 32, 0.6f,   0, '-'},
  { 26, "TB", "Torpedo Boat",           3, 0,  3, 2,  25, 0, 30, 29, 0.6f,   0, '-'},
  { 30, "FR", "Frigate",                2, 0,  4, 2,  35, 0, 10, 15, 0.6f,   0, 'A'},
  { 40, "DL", "Light Destroyer",        4, 1,  4, 2,  45, 0,  4, 11, 1.0f,   0, 'A'},
  { 43, "DE", "Destroyer",              3, 1,  5, 2,  50, 0,  4, 10, 1.0f,   0, 'A'},
  { 46, "DH", "Heavy Destroyer",        3, 1,  6, 3,  55, 0,  4,  9, 1.0f,   0, 'A'},
  { 48, "DF", "Fleet Destroyer",        4, 1,  5, 3,  62, 0, 34, 36, 1.0f,   0, 'A'},
  { 50, "CL", "Light Cruiser",          4, 2,  6, 2,  75, 2, 16,  8, 1.6f, 108, '-'},
  { 51, "CE", "Escort Cruiser",         2, 2,  5, 2,  55, 2, 43, 27, 1.6f, 111, '-'},
  { 52, "CA", "AntiSub Cruiser",        3, 2,  6, 2,  65, 2, 45, 28, 1.6f, 110, 'A'},
  { 53, "CR", "Cruiser",                3, 2,  7, 3,  80, 2, 14,  7, 1.6f, 107, '-'},
  { 54, "CS", "Hvy AntiSub Cruiser",    3, 2,  7, 3,  85, 2, 21, 42, 1.6f, 109, 'A'},
  { 56, "CH", "Heavy Cruiser",          3, 2,  8, 4,  90, 2,  5,  6, 1.6f, 106, '-'},
  { 58, "CF", "Fleet Cruiser",          4, 2,  6, 5, 100, 2, 41, 37, 1.6f, 105, '-'},
  { 60, "BC", "BattleCruiser",          4, 3,  8, 3, 105, 1, 12,  5, 2.0f, 103, '-'},
  { 63, "BB", "Battleship",             3, 3, 10, 4, 105, 1,  2,  4, 2.0f, 102, '-'},
  { 66, "BH", "Heavy Battleship",       3, 3, 10, 5, 120, 1, 23,  3, 2.0f, 101, '-'},
  { 68, "BF", "Fleet Battleship",       4, 3,  9, 5, 135, 1, 38, 38, 2.0f, 100, '-'},
  { 70, "AL", "Light Air. Carrier",     4, 5,  6, 2, 125, 3, 26,  2, 3.0f, 116, 'B'},
  { 71, "AE", "Escort Air.Carrier",     2, 5,  5, 2,  95, 3, 51, 25, 3.0f, 117, 'B'},
  { 72, "AA", "AntiSub Air.Carrier",    3, 5,  6, 2, 118, 3, 31, 26, 3.0f, 114, 'A'},
  { 73, "AC", "Air. Carrier",           3, 5,  8, 3, 140, 3, 18,  1, 3.0f, 113, 'B'},
  { 74, "AV", "Fast Air. Carrier",      5, 5,  6, 2, 130, 3, 49, 43, 3.0f, 115, 'B'},
  { 76, "AH", "Heavy Air.Carrier",      3, 5,  8, 4, 150, 0,  0,  0, 3.0f, 112, 'B'},
  { 78, "AF", "Fleet Air.Carrier",      3, 5,  7, 5, 165, 0, 47, 24, 3.0f, 104, 'B'},
  { 80, "FT", "Figher",                 5, 1,  5, 2,  75, 0,  7, 20, 1.0f,   0, 'B'},
  { 81, "FL", "Long Range Figher",      7, 1,  5, 2,  82, 0, 35, 40, 1.0f,   0, 'B'},
  { 82, "NA", "AntiSub Naval",          5, 1,  5, 2,  80, 0,  9, 31, 1.0f,   0, 'A'},
  { 83, "NV", "Naval",                  6, 1,  6, 3,  85, 0,  9, 19, 1.0f,   0, 'B'},
  { 84, "NL", "Long Range Naval",       7, 1,  6, 3,  90, 0, 36, 39, 1.0f,   0, '-'},
  { 86, "BO", "Bomber",                 7, 2,  8, 3,  95, 0, 20, 18, 1.6f,   0, 'B'},
  { 87, "BH", "Heavy Bomber",           7, 2,  7, 4, 105, 0, 40, 41, 1.6f,   0, 'B'},
  { 88, "BS", "Strategic Bomber",       7, 3,  8, 4, 113, 0,  8, 30, 2.0f,   0, 'B'},
  { 90, "XL", "Light Auxiliary",        4, 0,  4, 0,  70, 0, 33, 35, 0.0f,   0, '-'},
  { 93, "XS", "Auxiliary ship",         3, 0,  6, 0,  90, 0, 33, 34, 0.0f,   0, '-'},
  { 96, "XH", "Heavy Auxiliary",        3, 0,  8, 0, 110, 0, 33, 33, 0.0f,   0, '-'},
  {100, "PL", "Light Port Artillery",   0, 3,  3, 2,  25, 0, 25,  0, 2.0f,   0, '-'},
  {103, "PA", "Port Artillery",         0, 4,  4, 3,  30, 0, 25,  0, 2.0f,   0, '-'},
  {106, "PH", "Heavy Port Artillery",   0, 5,  5, 3,  35, 0, 25,  0, 2.0f,   0, '-'},
};

// Look-around offsets 1..37, nearest first.
constexpr NeighbourOffset kNeighbourOffsets[37] = {
  {0, 0},
  {0, -1}, {1, 0}, {0, 1}, {-1, 0},
  {-1, -1}, {1, -1}, {1, 1}, {-1, 1},
  {0, -2}, {2, 0}, {0, 2}, {-2, 0},
  {-1, -2}, {1, -2}, {2, -1}, {2, 1}, {1, 2}, {-1, 2}, {-2, 1}, {-2, -1},
  {-2, -2}, {2, -2}, {2, 2}, {-2, 2},
  {-1, -3}, {0, -3}, {1, -3}, {3, -1}, {3, 0}, {3, 1}, {-1, 3}, {0, 3}, {1, 3}, {-3, -1}, {-3, 0}, {-3, 1},
};
// clang-format on

TypeRecord record_of(const TypeRow& row) {
  TypeRecord r;
  r.name.set(row.name);
  r.speed = row.speed;
  r.range_pattern = row.range_pattern;
  r.full_armour = row.full_armour;
  r.shots_per_turn = row.shots_per_turn;
  r.price = row.price;
  // Taken from the row, not derived from the code: 76 and 78 have flag 0 although is_carrier()
  // holds for them. Use the code range tests to ask for a class.
  r.class_flag = row.class_flag;
  r.code.set(row.two_letter);
  r.picture_row = row.picture_row;
  r.label_index = row.label_index;
  r.radar_range = row.radar_range;
  r.new_picture_row = row.new_picture_row;
  return r;
}

}  // namespace

// Starts from zeroed arrays and empty sets, so a code without a row keeps the empty record and
// belongs to neither set.
TypeCatalogue::TypeCatalogue() {
  for (const auto& row : kTypeRows) {
    types_[row.code] = record_of(row);
    if (row.sets == 'A') anti_submarine_.set(row.code);
    if (row.sets == 'B') air_.set(row.code);
  }
  // Shifts the zero-based table to offsets counted from 1: k = 37 takes entry 36, {-3, 1}. Slot 0
  // is left unused.
  for (int k = 1; k <= 37; ++k) neighbours_[k] = kNeighbourOffsets[k - 1];
}

// The reference points into the catalogue and is valid only while the catalogue lives. A gap
// inside the range, such as 1 or 110, also gives an empty record, which its empty two-letter code
// reveals.
const TypeRecord& TypeCatalogue::type(int code) const {
  // Relies on no row using code 0; such a row would turn every out-of-range code into that type.
  if (code < 0 || code > kMaxTypeCode) return types_[0];  // code 0 is never defined
  return types_[code];
}

// The range check must come first, because bitset::test throws for a position of 256 or more and a
// negative code would convert to a huge one. Codes 151..255 pass it and read false.
bool TypeCatalogue::in_anti_submarine_set(int code) const {
  return code >= 0 && code < 256 && anti_submarine_.test(code);
}

bool TypeCatalogue::in_air_set(int code) const { return code >= 0 && code < 256 && air_.test(code); }

// The order lets a caller stop early and still cover a whole shape: 1..5 is the centre with its
// four side neighbours, 1..9 the 3 x 3 block, 1..25 the 5 x 5 block.
NeighbourOffset TypeCatalogue::neighbour_offset(int k) const {
  assert(k >= 1 && k <= 37);
  // With NDEBUG the assert is gone, and a bad k such as 0 or 38 yields {0, 0}, the centre square
  // itself, instead of reading outside the array.
  if (k < 1 || k > 37) return neighbours_[1];
  return neighbours_[k];
}

}  // namespace thalvane
