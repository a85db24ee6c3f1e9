// The side view of every type: each defined type has one of the 38 used
// pictures, and related types share theirs.
#include "gui/LargePictures.h"

#include <gtest/gtest.h>

#include <set>

#include "world/TypeCatalogue.h"

namespace thalvane {
namespace {

TEST(LargePictures, EveryTypeHasASideView) {
  const TypeCatalogue types;
  std::set<int> used;
  for (int code = 0; code <= kMaxTypeCode; ++code) {
    const int index = large_picture_index(code);
    if (types.type(code).code.empty()) {
      EXPECT_EQ(index, -1) << code;
      continue;
    }
    EXPECT_GE(index, 0) << code;
    EXPECT_LE(index, 37) << code;
    used.insert(index);
  }
  EXPECT_EQ(used.size(), 38u) << "every picture but the last shows a type";
  const int shared[][2] = {{70, 74}, {23, 26}, {82, 83}, {2, 90}, {71, 72}, {51, 52}, {50, 54}};
  for (const auto& pair : shared) EXPECT_EQ(large_picture_index(pair[0]), large_picture_index(pair[1])) << pair[0];
  EXPECT_NE(large_picture_index(66), large_picture_index(87)) << "the two BH types";
}

}  // namespace
}  // namespace thalvane
