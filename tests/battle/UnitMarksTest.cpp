// Where the type label goes on a unit's square, by kind and heading.
#include "battle/UnitMarks.h"

#include <gtest/gtest.h>

namespace thalvane {
namespace {

using platform::Point;

// The heading, 0 to 7, is the index into spots. Destroyer and battleship differ only at headings 3
// and 7, by one pixel each way: (25, 26) against (24, 25).
TEST(UnitMarks, TheLabelSpotGoesByKindAndHeading) {
  const struct {
    const char* kind;
    int type;
    Point spots[8];
  } cases[] = {
      {"aircraft", 80, {{0, 29}, {0, 0}, {0, 29}, {0, 0}, {0, 0}, {14, 29}, {0, 29}, {14, 29}}},
      {"destroyer", 43, {{13, 3}, {28, 8}, {28, 30}, {25, 26}, {13, 3}, {28, 8}, {28, 4}, {25, 26}}},
      {"battleship", 63, {{13, 3}, {28, 8}, {28, 30}, {24, 25}, {13, 3}, {28, 8}, {28, 4}, {24, 25}}},
  };
  for (const auto& c : cases)
    for (int h = 0; h < 8; ++h) EXPECT_EQ(label_spot(c.type, h), c.spots[h]) << c.kind << " heading " << h;
}

// The ids that count are 60001 to 60099 and 60201 to 60299. The round numbers 60100 and 60200
// belong to neither range, and 60101 is the second square of 60001.
TEST(UnitMarks, MainSquaresAreTheFirstHundredIdsOfEachSide) {
  for (const auto& [id, main] : {std::pair{60001, true}, std::pair{60099, true}, std::pair{60100, false},
                                std::pair{60101, false}, std::pair{60201, true}, std::pair{60299, true},
                                std::pair{60301, false}, std::pair{60200, false}})
    EXPECT_EQ(is_main_square(id), main) << id;
}

}  // namespace
}  // namespace thalvane
