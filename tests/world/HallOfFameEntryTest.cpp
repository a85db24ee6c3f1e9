// Where a score enters a hall of fame table, and the table after entering:
// the edges of the table, ties and a full table.
#include "world/HallOfFameEntry.h"

#include <gtest/gtest.h>

#include <vector>

namespace thalvane {
namespace {

// A table whose first places hold these scores, named after them.
HallOfFameTable with_scores(const std::vector<int>& scores) {
  HallOfFameTable t{};
  // Places after the last score stay zeroed and nameless, which is how the tests recognise an
  // empty place. The name joins score and place, as in "P800-2" and "P800-3", so that tied records
  // can still be told apart after they move.
  for (std::size_t k = 0; k < scores.size(); ++k) {
    t[k].game_type = 2;
    t[k].score = static_cast<std::uint16_t>(scores[k]);
    t[k].name.set("P" + std::to_string(scores[k]) + "-" + std::to_string(k + 1));
  }
  return t;
}

// Fifteen places, 1500 down to 100.
HallOfFameTable full() {
  std::vector<int> scores;
  for (int s = 1500; s >= 100; s -= 100) scores.push_back(s);
  return with_scores(scores);
}

// Places 2 and 3 tie, and places 5 to 15 are empty.
const std::vector<int> kTies = {900, 800, 800, 700};

// A score takes the first place whose score is lower than its own, so a newcomer goes below those
// it equals: 800 against 900, 800, 800, 700 gets place 4. Places count from 1, and 0 means the
// score does not enter, either because the table is full of scores at least as high or because the
// score is 0.
TEST(QualifyingPlace, ByTheFirstPlaceTheScoreBeats) {
  const struct {
    const char* what;
    HallOfFameTable table;
    int score, place;
  } cases[] = {
      {"0 into an empty table", {}, 0, 0},
      {"1 into an empty table", {}, 1, 1},
      {"the highest score into an empty table", {}, 65535, 1},
      {"above the best", full(), 1501, 1},
      {"equal to the best", full(), 1500, 2},
      {"between places 7 and 8", full(), 850, 8},
      {"just above the last", full(), 101, 15},
      {"equal to the last of a full table", full(), 100, 0},
      {"below the last of a full table", full(), 99, 0},
      {"0 into a full table", full(), 0, 0},
      {"equal to places 2 and 3, above 4", with_scores(kTies), 800, 4},
      {"between places 1 and 2", with_scores(kTies), 801, 2},
      {"equal to the last filled place", with_scores(kTies), 700, 5},
      {"below every filled place", with_scores(kTies), 1, 5},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(qualifying_place(c.table, static_cast<std::uint16_t>(c.score)), c.place) << c.what;
  }
}

// Gives the names of all fifteen places in order, with an empty string for an empty place, so one
// comparison shows how the records moved.
std::vector<std::string> names(const HallOfFameTable& t) {
  std::vector<std::string> out;
  for (const auto& r : t) out.push_back(r.name.str());
  return out;
}

TEST(EnterRecord, MovesThePlacesBelowDownAndDropsTheLast) {
  HallOfFameRecord entry;
  entry.game_type = 2;
  entry.name.set("NEW");
  const struct {
    const char* what;
    HallOfFameTable table;
    int place;
    std::vector<std::string> expected;  // the first names after entering
    std::string last;                   // the name at place 15 after entering
  } cases[] = {
      {"place 1 of a full table", full(), 1, {"NEW", "P1500-1", "P1400-2"}, "P200-14"},
      {"place 15 of a full table", full(), 15, {"P1500-1"}, "NEW"},
      {"place 8 of a full table", full(), 8, {"P1500-1"}, "P200-14"},
      {"below a tie", with_scores(kTies), 4, {"P900-1", "P800-2", "P800-3", "NEW", "P700-4", ""}, ""},
      {"an empty table", {}, 1, {"NEW", ""}, ""},
  };
  for (const auto& c : cases) {
    // The table is changed in place, so each case works on its own copy.
    HallOfFameTable t = c.table;
    enter_record(t, c.place, entry);
    const auto after = names(t);
    EXPECT_EQ(after[std::size_t(c.place - 1)], "NEW") << c.what;
    // Only as many leading names as the case lists are compared. In the tie case the sixth, empty
    // name shows that "P700-4" moved down by one and was not doubled.
    EXPECT_EQ(std::vector<std::string>(after.begin(), after.begin() + std::ptrdiff_t(c.expected.size())), c.expected)
        << c.what;
    EXPECT_EQ(after.back(), c.last) << c.what;
  }
  HallOfFameTable t = full();
  enter_record(t, 8, entry);
  // Index 8 is place 9, since places count from 1 and the array from 0.
  EXPECT_EQ(t[8].name.str(), "P800-8") << "the old place 8 is now place 9";
  EXPECT_EQ(t[6].name.str(), "P900-7") << "place 7 stays";
}

}  // namespace
}  // namespace thalvane
