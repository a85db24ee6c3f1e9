// A fresh hall of fame table reads as fifteen empty places: no name, game
// type 0 and score 0 at every place.
#include "datagen/texts/HallOfFame.h"

#include <gtest/gtest.h>

#include "datagen/TempTree.h"

namespace thalvane::datagen {
namespace {

TEST(HallOfFame, EachTableIsFifteenEmptyPlaces) {
  TempTree temp;
  generate_hall_of_fame(temp.tree());
  for (const char* table : {"BAZE/SK1.OBJ", "BAZE/SK2.OBJ", "BAZE/SK3.OBJ"}) {
    SCOPED_TRACE(table);
    const auto bytes = temp.bytes(table);
    ASSERT_EQ(bytes.size(), 15u * 52u);
    for (std::size_t place = 0; place < 15; ++place) {
      const std::uint8_t* record = bytes.data() + 52 * place;
      EXPECT_EQ(record[0], 0) << "name length at place " << place + 1;
      EXPECT_EQ(record[18], 0) << "mission length at place " << place + 1;
      EXPECT_EQ(record[44], 0) << "game type at place " << place + 1;
      EXPECT_EQ(record[46] | record[47] << 8, 0) << "score at place " << place + 1;
    }
  }
}

}  // namespace
}  // namespace thalvane::datagen
