// The unit type catalogue: what every type code (0..150) means. Built by code,
// never read from a file; the rules only read it. Type classes go by code
// range, never by individual code.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>

#include "world/ShortString.h"

namespace thalvane {

constexpr int kMaxTypeCode = 150;

// One type; a code without an entry has an empty code and all attributes 0.
struct TypeRecord {
  ShortString<20> name;
  std::uint8_t speed = 0;
  std::uint8_t range_pattern = 0;
  std::uint8_t full_armour = 0;
  std::uint8_t shots_per_turn = 0;
  std::uint8_t price = 0;
  std::uint8_t class_flag = 0;
  ShortString<2> code;  // two-letter code shown before unit names
  std::uint8_t picture_row = 0;
  std::uint8_t label_index = 0;
  float radar_range = 0.0f;  // range circle radius in squares; 0 = none
  std::uint8_t new_picture_row = 0;  // 100..117 in the additional sheet, 0 = none
};

enum class TypeClass : std::uint8_t {
  none,
  transport,     // 1..9
  submarine,     // 10..19
  escort,        // 20..39
  destroyer,     // 40..49
  cruiser,       // 50..59
  battleship,    // 60..69
  carrier,       // 70..79
  aircraft,      // 80..89
  auxiliary,     // 90..99
  port_artillery // 100..109
};

// The class of a type code by its range; codes outside 1..109 have none.
constexpr TypeClass class_of(int code) {
  using enum TypeClass;
  constexpr TypeClass kByTens[] = {transport, submarine, escort,   escort,    destroyer,     cruiser,
                                   battleship, carrier,  aircraft, auxiliary, port_artillery};
  return code >= 1 && code <= 109 ? kByTens[code / 10] : none;
}

// True when the class of code is one of first..last, in the order above.
constexpr bool in_classes(int code, TypeClass first, TypeClass last) {
  const TypeClass c = class_of(code);
  return c != TypeClass::none && c >= first && c <= last;
}

// The class tests every rule uses.
constexpr bool is_transport(int code) { return class_of(code) == TypeClass::transport; }
constexpr bool is_submarine(int code) { return class_of(code) == TypeClass::submarine; }
constexpr bool is_carrier(int code) { return class_of(code) == TypeClass::carrier; }
constexpr bool is_aircraft(int code) { return class_of(code) == TypeClass::aircraft; }
constexpr bool is_auxiliary(int code) { return class_of(code) == TypeClass::auxiliary; }
constexpr bool is_port_artillery(int code) { return class_of(code) == TypeClass::port_artillery; }
// Cruisers, battleships and carriers stand on two squares.
constexpr bool is_two_square(int code) { return in_classes(code, TypeClass::cruiser, TypeClass::carrier); }

struct NeighbourOffset {
  std::int8_t dx, dy;
};

class TypeCatalogue {
 public:
  // Builds the whole catalogue; the result never depends on any input.
  TypeCatalogue();
  // The record of a code; codes outside 0..150 read as the empty record.
  const TypeRecord& type(int code) const;
  // Set A: the types that can take submarines as targets.
  bool in_anti_submarine_set(int code) const;
  // Set B: types that can take aircraft as targets (so can 72 and 82, of set A).
  bool in_air_set(int code) const;
  // Offset k = 1..37, inner rings first; any other k is a fault of the caller.
  NeighbourOffset neighbour_offset(int k) const;

 private:
  std::array<TypeRecord, kMaxTypeCode + 1> types_{};
  std::bitset<256> anti_submarine_;
  std::bitset<256> air_;
  std::array<NeighbourOffset, 38> neighbours_{};
};

}  // namespace thalvane
