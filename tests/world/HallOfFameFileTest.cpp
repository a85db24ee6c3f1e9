// The hall of fame table files: a table the game wrote reads back; a damaged
// one is refused with the place and what is wrong named; a killed write
// leaves the old table or the new one.
#include "world/HallOfFameFile.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <random>
#include <thread>

#include "WorldTestSupport.h"
#include "world/ScenarioRecord.h"

namespace thalvane {
namespace {

// Table 2 (missions) with three entries, scores 900, 900 and 120.
HallOfFameTable three_missions() {
  // Places 4 to 15 stay zeroed, and a game type of 0 marks a place as empty.
  HallOfFameTable t{};
  // The equal scores at places 1 and 2 are deliberate: a table may hold ties, and only a score
  // that rises from one place to the next is refused.
  const std::uint16_t scores[] = {900, 900, 120};
  for (int k = 0; k < 3; ++k) {
    HallOfFameRecord& r = t[k];
    r.name.set("PLAYER " + std::to_string(k + 1));
    // The game type has to match the table's number, 2 here, or the parser refuses the entry.
    r.nation = NATION_BRITAIN, r.key = 83, r.game_type = GAME_SINGLE_MISSION;
    r.mission.set("PRINCE OF WALES");
    r.score = scores[k];
    r.victories = 1;
    r.rank = 20;
  }
  return t;
}

TEST(HallOfFameFile, AWrittenTableReadsBack) {
  testing::TempTree tree;
  const auto g = tree.game();
  std::string error;
  ASSERT_TRUE(write_hall_of_fame(g->base, 2, three_missions(), error)) << error;
  const HallOfFameFileResult back = read_hall_of_fame(g->base, 2);
  ASSERT_TRUE(back.ok()) << back.error;
  EXPECT_EQ(back.table[1].name.str(), "PLAYER 2");
  EXPECT_EQ(back.table[2].score, 120);
  EXPECT_EQ(back.table[3].game_type, 0);
  // Comparing the encoded bytes covers the fields that are not checked one by one, and the empty
  // places too. The 780 bytes are 15 places of 52.
  EXPECT_EQ(hall_of_fame_bytes(back.table), hall_of_fame_bytes(three_missions()));
  EXPECT_EQ(hall_of_fame_bytes(HallOfFameTable{}), std::vector<std::uint8_t>(780, 0)) << "an empty table is zeros";
}

TEST(HallOfFameFile, AMissingTableIsEmpty) {
  testing::TempTree tree;
  const HallOfFameFileResult missing = read_hall_of_fame(tree.game()->base, 3);
  // A file that does not exist counts as a table without entries, not as an error.
  ASSERT_TRUE(missing.ok());
  for (const HallOfFameRecord& r : missing.table) EXPECT_EQ(r.game_type, 0);
}

TEST(HallOfFameFile, ADamagedTableIsRefusedNamingThePlace) {
  using Edit = std::function<void(HallOfFameTable&)>;
  // Each case makes its edit to a sound table, so the reported error can come only from that edit.
  // The expected error may be just a part of the message. An empty one is found in any string, so
  // for those cases it is the ok() check that decides.
  const struct {
    const char* what;
    int table;
    Edit edit;
    std::string error;  // empty: read
  } cases[] = {
      {"as written", 2, [](HallOfFameTable&) {}, ""},
      {"all empty", 1, [](HallOfFameTable& t) { t = {}; }, ""},
      {"a campaign's fifteen medals", 3,
       [](HallOfFameTable& t) {
         for (auto& r : t) r.game_type = GAME_CAMPAIGN;
         // Places 4 to 15 become copies of place 1, which gives them a valid nation and rank.
         // Their score of 5 stays under the 120 of place 3, so the order still holds.
         for (int k = 3; k < 15; ++k) t[k] = t[0], t[k].score = 5;
         t[0].major_victories = 5, t[0].victories = 5, t[0].minor_victories = 4;
       },
       ""},
      {"another table's entries", 1, [](HallOfFameTable&) {}, "F: place 1 holds game type 2 in table 1"},
      {"nation", 2, [](HallOfFameTable& t) { t[1].nation = 5; }, "F: place 2 nation 5 is outside 1..4"},
      {"name length", 2, [](HallOfFameTable& t) { t[0].name.len = 16; }, "F: place 1 name length 16 is outside 0..15"},
      {"mission length", 2, [](HallOfFameTable& t) { t[2].mission.len = 200; }, "place 3 mission name length 200"},
      {"reserved byte", 2, [](HallOfFameTable& t) { t[0].reserved = 1; }, "place 1 has reserved byte 1"},
      {"rank 0", 2, [](HallOfFameTable& t) { t[0].rank = 0; }, "place 1 rank 0 is outside 1..28"},
      {"rank 29", 2, [](HallOfFameTable& t) { t[2].rank = 29; }, "place 3 rank 29 is outside 1..28"},
      {"two medals for a mission", 2, [](HallOfFameTable& t) { t[1].minor_victories = 1; },
       "place 2 has 2 medals, and a mission wins at most 1"},
      {"a rising score", 2, [](HallOfFameTable& t) { t[2].score = 901; }, "place 3 has score 901, above the 900"},
      {"an empty place with a score", 2, [](HallOfFameTable& t) { t[14].score = 1; },
       "F: place 15 is empty but holds score 1"},
      {"an empty place first", 2, [](HallOfFameTable& t) { t[0].game_type = 0; },
       "F: place 1 is empty but holds score 900; the table is damaged"},
  };
  for (const auto& c : cases) {
    HallOfFameTable t = three_missions();
    c.edit(t);
    const HallOfFameFileResult r = parse_hall_of_fame(hall_of_fame_bytes(t), c.table, "F");
    EXPECT_EQ(r.ok(), c.error.empty()) << c.what << ": " << r.error;
    EXPECT_NE(r.error.find(c.error), std::string::npos) << c.what << ": " << r.error;
  }
  // The sizes are nothing at all, a single whole record, and one byte to either side of a full
  // table. A whole number of records is not enough; all fifteen places must be there.
  for (const std::size_t size : {0u, 52u, 779u, 781u}) {
    const HallOfFameFileResult r = parse_hall_of_fame(std::vector<std::uint8_t>(size), 1, "F");
    EXPECT_EQ(r.error, "F: " + std::to_string(size) + " bytes, and a hall of fame table is 15 places of 52");
  }
}

// A child writes two different tables over one file in a loop and is killed
// at random moments; the file is always one of the two, whole.
TEST(HallOfFameFile, AKilledWriteLeavesTheOldOrTheNewTableWhole) {
  testing::TempTree tree;
  const auto g = tree.game();
  HallOfFameTable other = three_missions();
  other[0].name.set("SOMEONE ELSE");
  // 1000 stays above the 900 of place 2, so this table is valid as well. Both encode to the same
  // length, so a mixture of the two would show in the contents and not in the size.
  other[0].score = 1000;
  const auto a = hall_of_fame_bytes(three_missions()), b = hall_of_fame_bytes(other);
  std::string error;
  // The file has to exist before the first fork, because a child may be killed before it finishes
  // a single write.
  ASSERT_TRUE(write_hall_of_fame(g->base, 2, three_missions(), error)) << error;
  const auto file = tree.root() / "BAZE" / "SK2.OBJ";
  std::mt19937 rng(15);
  for (int round = 0; round < 25; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The loop has no end, so the child cannot fall through into the checks below or into the
      // rest of the test program; it leaves only by the signal.
      for (int k = 0;; ++k) write_hall_of_fame(g->base, 2, k % 2 ? other : three_missions(), error);
    }
    // The wait is between 200 and 3199 microseconds, so that the kill falls at different points of
    // the write loop from round to round.
    std::this_thread::sleep_for(std::chrono::microseconds(200 + rng() % 3000));
    kill(child, SIGKILL);
    int status = 0;
    // Waiting for the child makes sure it is gone before the file is read, so no write is still
    // running, and it leaves no zombie process behind.
    waitpid(child, &status, 0);
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> now{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_TRUE(now == a || now == b) << "round " << round << ": " << now.size() << " bytes";
    EXPECT_TRUE(parse_hall_of_fame(now, 2, "SK2.OBJ").ok());
  }
}

}  // namespace
}  // namespace thalvane
