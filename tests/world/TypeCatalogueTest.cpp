// The type catalogue: full rows, empty codes, classes, sets, offsets.
#include "world/TypeCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <utility>

namespace thalvane {
namespace {

// Holds the type catalogue to literal tables: sampled rows and totals, then the class, set and
// offset lookups at their edges. The sampled rows pin exact values, while the sweeps over codes
// catch a type that breaks a rule though no sample names it. One const catalogue serves the tests
// that look records up, so none can disturb another and their order does not matter.
const TypeCatalogue kTypes;

TEST(TypeCatalogue, FullRowsAsTabled) {
  // The rows below fill these fields by position, so a field added or moved here shifts the values
  // after it.
  struct Row {
    int code;
    const char *code2, *name;
    int speed, range, armour, shots, price, class_flag, picture, label;
    float radar;
    int new_row;
  };
  // Strings must match to the letter, spacing and full stops included. "BH" stands for both 66 and
  // 87: the number identifies a type, the letters do not.
  const Row rows[] = {
      {2, "TL", "Light Transporter", 3, 0, 3, 0, 25, 0, 29, 23, 0.0f, 0},
      {54, "CS", "Hvy AntiSub Cruiser", 3, 2, 7, 3, 85, 2, 21, 42, 1.6f, 109},
      {66, "BH", "Heavy Battleship", 3, 3, 10, 5, 120, 1, 23, 3, 2.0f, 101},
      {76, "AH", "Heavy Air.Carrier", 3, 5, 8, 4, 150, 0, 0, 0, 3.0f, 112},
      {80, "FT", "Figher", 5, 1, 5, 2, 75, 0, 7, 20, 1.0f, 0},
      {87, "BH", "Heavy Bomber", 7, 2, 7, 4, 105, 0, 40, 41, 1.6f, 0},
      {106, "PH", "Heavy Port Artillery", 0, 5, 5, 3, 35, 0, 25, 0, 2.0f, 0},
  };
  for (const auto& r : rows) {
    // Adds the type number to a failure, since the checks below name only the field.
    SCOPED_TRACE(r.code);
    const TypeRecord& t = kTypes.type(r.code);
    EXPECT_EQ(t.code.str(), r.code2);
    EXPECT_EQ(t.name.str(), r.name);
    EXPECT_EQ(t.speed, r.speed);
    EXPECT_EQ(t.range_pattern, r.range);
    EXPECT_EQ(t.full_armour, r.armour);
    EXPECT_EQ(t.shots_per_turn, r.shots);
    EXPECT_EQ(t.price, r.price);
    EXPECT_EQ(t.class_flag, r.class_flag);
    EXPECT_EQ(t.picture_row, r.picture);
    EXPECT_EQ(t.label_index, r.label);
    // Allows for rounding in the last bits, as 1.6 has no exact float value.
    EXPECT_FLOAT_EQ(t.radar_range, r.radar);
    EXPECT_EQ(t.new_picture_row, r.new_row);
  }
}

// Goes through all twelve fields that the full rows check; a field left out here could hold a
// stray value in an unused record unnoticed.
bool is_empty(const TypeRecord& t) {
  return t.code.empty() && t.name.empty() && t.speed == 0 && t.range_pattern == 0 && t.full_armour == 0 &&
         t.shots_per_turn == 0 && t.price == 0 && t.class_flag == 0 && t.picture_row == 0 && t.label_index == 0 &&
         t.radar_range == 0.0f && t.new_picture_row == 0;
}

TEST(TypeCatalogue, Has47TypesAndEmptyRecordsElsewhere) {
  // Mixes unused codes such as 5 with ones such as -1 and 1000: type() must give an empty record
  // for these too.
  for (int code : {0, 1, 5, 99, 150, -1, 151, 1000}) EXPECT_TRUE(is_empty(kTypes.type(code))) << code;
  int defined = 0, with_new_row = 0;
  for (int code = 0; code <= kMaxTypeCode; ++code) {
    // Each negated test adds 0 or 1, so a type counts as defined once it has code letters.
    defined += !kTypes.type(code).code.empty();
    with_new_row += kTypes.type(code).new_picture_row != 0;
  }
  EXPECT_EQ(defined, 47);
  EXPECT_EQ(with_new_row, 18);
}

TEST(TypeCatalogue, ClassRulesHoldForEveryType) {
  for (int code = 1; code <= kMaxTypeCode; ++code) {
    const TypeRecord& t = kTypes.type(code);
    // Classes go by number alone, so an unused code among 50 to 79 still counts as two-square
    // while its empty record has no new picture row; without the skip the last check would fail.
    if (t.code.empty()) continue;
    SCOPED_TRACE(code);
    const TypeClass c = class_of(code);
    if (c == TypeClass::port_artillery) {
      EXPECT_EQ(t.speed, 0);
      EXPECT_EQ(t.label_index, 0);
    }
    if (c == TypeClass::transport || c == TypeClass::auxiliary) {
      EXPECT_EQ(t.shots_per_turn, 0);
      EXPECT_EQ(t.radar_range, 0.0f);
    }
    // Works both ways: a two-square type without a new picture row fails, and so does a one-square
    // type with one.
    EXPECT_EQ(t.new_picture_row != 0, is_two_square(code));
  }
}

TEST(TypeCatalogue, ClassesGoByCodeRange) {
  const std::pair<int, TypeClass> cases[] = {
      {0, TypeClass::none},           {1, TypeClass::transport},       {9, TypeClass::transport},
      {10, TypeClass::submarine},     {19, TypeClass::submarine},      {20, TypeClass::escort},
      {39, TypeClass::escort},        {40, TypeClass::destroyer},      {50, TypeClass::cruiser},
      {60, TypeClass::battleship},    {79, TypeClass::carrier},        {80, TypeClass::aircraft},
      {89, TypeClass::aircraft},      {90, TypeClass::auxiliary},      {100, TypeClass::port_artillery},
      {109, TypeClass::port_artillery}, {110, TypeClass::none},        {-5, TypeClass::none},
  };
  for (const auto& [code, expected] : cases) EXPECT_EQ(class_of(code), expected) << code;
  EXPECT_FALSE(is_two_square(49));
  EXPECT_TRUE(is_two_square(50));
  EXPECT_TRUE(is_two_square(79));
  EXPECT_FALSE(is_two_square(80));
  // Both ends of the span count: 10 belongs to its first class, while 9 falls just before it and
  // 80 just after.
  EXPECT_TRUE(in_classes(10, TypeClass::submarine, TypeClass::carrier));
  EXPECT_FALSE(in_classes(9, TypeClass::submarine, TypeClass::carrier));
  EXPECT_FALSE(in_classes(80, TypeClass::submarine, TypeClass::carrier));
  EXPECT_FALSE(in_classes(0, TypeClass::none, TypeClass::port_artillery)) << "a code without a class is in no span";
}

TEST(TypeCatalogue, TargetSets) {
  const std::set<int> anti_submarine = {20, 30, 40, 43, 46, 48, 52, 54, 72, 82};
  const std::set<int> air = {70, 71, 73, 74, 76, 78, 80, 81, 83, 86, 87, 88};
  // Runs past both ends of the listed codes, so a wrong extra member shows up as well as a lacking
  // one.
  for (int code = -1; code <= 256; ++code) {
    EXPECT_EQ(kTypes.in_anti_submarine_set(code), anti_submarine.count(code) == 1) << code;
    EXPECT_EQ(kTypes.in_air_set(code), air.count(code) == 1) << code;
  }
}

TEST(TypeCatalogue, NeighbourOffsetsRingOutwards) {
  // Offsets are numbered from 1, the square itself. Rings of 1, 8 and 16 squares end at 1, 9 and
  // 25, so 10 and 26 open the rings at distance two and three.
  const std::pair<int, NeighbourOffset> cases[] = {
      {1, {0, 0}},  {2, {0, -1}}, {5, {-1, 0}},  {6, {-1, -1}}, {10, {0, -2}},
      {14, {-1, -2}}, {21, {-2, -1}}, {22, {-2, -2}}, {26, {-1, -3}}, {37, {-3, 1}},
  };
  for (const auto& [k, expected] : cases) {
    EXPECT_EQ(kTypes.neighbour_offset(k).dx, expected.dx) << k;
    EXPECT_EQ(kTypes.neighbour_offset(k).dy, expected.dy) << k;
  }
  std::set<std::pair<int, int>> distinct;
  int last_ring = 0;
  for (int k = 1; k <= 37; ++k) {
    const auto o = kTypes.neighbour_offset(k);
    distinct.insert({o.dx, o.dy});
    // Distance counts a diagonal step as one: (-1, -2) lies in ring 2.
    const int ring = std::max(std::abs(o.dx), std::abs(o.dy));
    EXPECT_GE(ring, last_ring) << k;  // inner rings first
    last_ring = ring;
  }
  // The set drops repeats, so a full count proves that no square comes up twice.
  EXPECT_EQ(distinct.size(), 37u);
}

}  // namespace
}  // namespace thalvane
