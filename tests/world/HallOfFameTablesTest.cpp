// The hall of fame tables in use: every length and random bytes are read or
// refused with the reason; a damaged file is told before it is put aside
// and replaced by an empty table; a read-only data tree keeps its file and
// the user's folder takes the new table.
#include "world/HallOfFameTables.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <vector>

#include "WorldTestSupport.h"
#include "platform/ChildCheck.h"
#include "world/HallOfFameFile.h"

namespace thalvane {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Table 2 with two entries, as the game writes it.
Bytes two_missions() {
  HallOfFameTable t{};
  for (int k = 0; k < 2; ++k) {
    t[k].name.set("ADMIRAL " + std::to_string(k + 1));
    t[k].nation = NATION_USA, t[k].key = 12, t[k].game_type = GAME_SINGLE_MISSION;
    t[k].mission.set("MIDWAY");
    // The scores are 700 and 600; they must not rise from place to place, or the table would be
    // refused.
    t[k].score = static_cast<std::uint16_t>(700 - 100 * k);
    t[k].major_victories = 1, t[k].rank = 17;
  }
  return hall_of_fame_bytes(t);
}

Bytes read_bytes(const fs::path& file) {
  // A file that cannot be opened gives no bytes here, so a missing file looks like an empty one;
  // tests that care about the difference ask whether the file exists.
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Building the string from a range keeps zero bytes, which a conversion through a C string would
// cut at the first one.
std::string as_text(const Bytes& b) { return {b.begin(), b.end()}; }

// The files in folder whose names start with prefix.
std::vector<fs::path> files_starting(const fs::path& folder, const std::string& prefix) {
  std::vector<fs::path> found;
  for (const auto& e : fs::directory_iterator(folder)) {
    if (e.path().filename().string().starts_with(prefix)) found.push_back(e.path());
  }
  return found;
}

TEST(HallOfFameBytes, EveryLengthIsReadOrRefusedWithTheReason) {
  Bytes table = two_missions();
  table.push_back(0);  // one byte more than a table
  // The lengths run from 0 to 781, and each is a prefix of the same sound table, so at 780 the
  // parser sees exactly what was written, and anywhere else the length alone is the reason to
  // refuse.
  for (std::size_t n = 0; n <= table.size(); ++n) {
    const auto r = parse_hall_of_fame(std::span(table.data(), n), 2, "SK2.OBJ");
    if (n == 780) {
      EXPECT_TRUE(r.ok()) << r.error;
    } else {
      EXPECT_EQ(r.error, "SK2.OBJ: " + std::to_string(n) + " bytes, and a hall of fame table is 15 places of 52");
    }
  }
}

TEST(HallOfFameBytes, RandomBytesAreReadOrRefusedWithTheReason) {
  std::mt19937 rng(52);
  for (int round = 0; round < 400; ++round) {
    // Odd rounds have the right size and so get past the length check to the fields; even rounds
    // have 0 to 799 bytes.
    Bytes bytes(round % 2 ? 780 : rng() % 800);
    // Two rounds in four draw from all byte values and two from 0 to 3. The small values more
    // often pass for valid fields, so the later checks are reached too.
    for (auto& b : bytes) b = static_cast<std::uint8_t>(rng() % (round % 4 < 2 ? 256 : 4));  // some nearly empty
    const int table = 1 + round % 3;
    const auto r = parse_hall_of_fame(bytes, table, "SK.OBJ");
    if (r.ok()) {
      EXPECT_EQ(hall_of_fame_bytes(r.table), bytes) << "a table that reads writes back to its bytes";
    } else {
      EXPECT_TRUE(r.error.starts_with("SK.OBJ: ")) << r.error;
      // The prefix "SK.OBJ: " takes 8 characters, so at least 5 must follow it.
      EXPECT_GT(r.error.size(), 12u) << "the reason follows the file's name";
    }
  }
}

// One damaged file: the bytes to put on disk and a part of the message that must explain the
// refusal.
struct DamagedCase {
  const char* what;
  Bytes bytes;
  const char* reason;
};

std::vector<DamagedCase> damaged_cases() {
  Bytes rising = two_missions();
  // Place 2 starts at byte 52 and the low byte of its score is 46 bytes further on. Its 600 is
  // 0x0258, so this makes it 0x02FF, which is 767 and above the 700 of place 1.
  rising[52 + 46] = 0xFF;  // place 2's score above place 1's
  Bytes noise(780);
  // The fixed seed gives the same noise in each run, so a failure can be repeated.
  std::mt19937 rng(7);
  for (auto& b : noise) b = static_cast<std::uint8_t>(rng());
  const Bytes good = two_missions();
  return {
      {"an empty file", {}, "0 bytes, and a hall of fame table is 15 places of 52"},
      {"a cut file", Bytes(good.begin(), good.begin() + 100), "100 bytes"},
      {"a byte too many", [] { Bytes b = two_missions(); b.push_back(0); return b; }(), "781 bytes"},
      {"a rising score", rising, "place 2 has score"},
      {"random bytes", noise, "; the table is damaged"},
  };
}

TEST(LoadHallOfFame, ADamagedFileIsToldThenKeptAndReplacedByAnEmptyTable) {
  for (const DamagedCase& c : damaged_cases()) {
    testing::TempTree tree;
    tree.write("BAZE/SK2.OBJ", as_text(c.bytes));
    const auto g = tree.game();
    const fs::path file = tree.root() / "BAZE" / "SK2.OBJ";
    std::vector<std::string> told;
    // The callback reads the file while the load is still under way, which is the only moment that
    // shows the order: first the message, then the move. The message already names the file that
    // the damaged table will be kept in.
    const HallOfFameTable loaded = load_hall_of_fame(g->base, 2, [&](const std::string& m) {
      told.push_back(m);
      EXPECT_EQ(read_bytes(file), c.bytes) << c.what << ": the file is replaced only after the player was told";
    });
    EXPECT_EQ(hall_of_fame_bytes(loaded), Bytes(780, 0)) << c.what;
    // This has to stop the test on failure, since the checks below index the first message.
    ASSERT_EQ(told.size(), 1u) << c.what;
    EXPECT_NE(told[0].find("table of missions"), std::string::npos) << told[0];
    EXPECT_NE(told[0].find(c.reason), std::string::npos) << c.what << ": " << told[0];
    const auto kept = files_starting(tree.root() / "BAZE", "SK2.OBJ.damaged-");
    ASSERT_EQ(kept.size(), 1u) << c.what;
    EXPECT_NE(told[0].find(kept[0].filename().string()), std::string::npos) << "the kept file is named: " << told[0];
    EXPECT_EQ(read_bytes(kept[0]), c.bytes) << c.what << ": the damaged file is kept whole";
    EXPECT_EQ(read_bytes(file), Bytes(780, 0)) << c.what << ": an empty table in its place";
    told.clear();
    // A second load finds the empty table left by the first, which is valid, so there is nothing
    // more to tell.
    load_hall_of_fame(g->base, 2, [&](const std::string& m) { told.push_back(m); });
    EXPECT_TRUE(told.empty()) << c.what << ": told once";
  }
}

TEST(LoadHallOfFame, AGoodOrMissingFileSaysNothing) {
  testing::TempTree tree;
  tree.write("BAZE/SK2.OBJ", as_text(two_missions()));
  const auto g = tree.game();
  int told = 0;
  // One counter serves both loads below, so a message from either of them fails the test.
  const TellPlayer tell = [&](const std::string&) { ++told; };
  EXPECT_EQ(load_hall_of_fame(g->base, 2, tell)[1].name.str(), "ADMIRAL 2");
  EXPECT_EQ(hall_of_fame_bytes(load_hall_of_fame(g->base, 3, tell)), Bytes(780, 0)) << "no file: an empty table";
  EXPECT_EQ(told, 0);
  EXPECT_FALSE(fs::exists(tree.root() / "BAZE" / "SK3.OBJ")) << "looking writes nothing";
}

// The data tree is read-only: the damaged file stays in it, and the empty
// table in the user's folder covers it from then on.
TEST(LoadHallOfFame, AReadOnlyTreeKeepsItsFileAndTheUserFolderTakesTheTable) {
  testing::TempTree tree, user;
  tree.write("BAZE/SK1.OBJ", "damaged");
  // Without write permission on the folder, files in it can be neither created, renamed nor
  // removed, which blocks both putting the damaged file aside and writing a new table beside it.
  fs::permissions(tree.root() / "BAZE", fs::perms(0555));
  fs::permissions(tree.root(), fs::perms(0555));
  fs::permissions(user.root(), fs::perms::all);
  // The child reports by its return value: an empty string means success, and any other text says
  // what went wrong.
  platform::testing::expect_in_child([&]() -> std::string {
    const platform::BaseDirectory base(tree.root(), user.root());
    std::string told;
    load_hall_of_fame(base, 1, [&](const std::string& m) { told += m; });
    if (told.find("stays as it is") == std::string::npos) return "told: " + told;
    if (told.find(user.root().string()) == std::string::npos) return "the user's folder is not named: " + told;
    if (read_bytes(user.root() / "BAZE" / "SK1.OBJ") != Bytes(780, 0)) return "no empty table in the user's folder";
    if (as_text(read_bytes(tree.root() / "BAZE" / "SK1.OBJ")) != "damaged") return "the tree's file changed";
    told.clear();
    // The second load must take the empty table from the user's folder before the damaged one in
    // the tree, or the player would be told on each load.
    load_hall_of_fame(base, 1, [&](const std::string& m) { told += m; });
    return told.empty() ? "" : "told again: " + told;
  }, true);
  // Write permission comes back so that the entries in these folders can be deleted again.
  fs::permissions(tree.root(), fs::perms::all);
  fs::permissions(tree.root() / "BAZE", fs::perms::all);
}

TEST(DamagedFileName, CarriesTheTimeAndIsNumberedPastATakenName) {
  testing::TempTree tree;
  const fs::path file = tree.root() / "SK3.OBJ";
  std::tm t{};
  // Months count from 0, so 4 is May. With tm_isdst at -1, mktime itself works out whether summer
  // time applies, so 18:30 is local time in whatever zone the test runs.
  t.tm_year = 2024 - 1900, t.tm_mon = 4, t.tm_mday = 1, t.tm_hour = 18, t.tm_min = 30, t.tm_isdst = -1;
  const std::time_t when = std::mktime(&t);
  EXPECT_EQ(damaged_file_name(file, when).filename(), "SK3.OBJ.damaged-2024-05-01-183000");
  tree.write("SK3.OBJ.damaged-2024-05-01-183000", "older");
  // The first name is taken now, and numbering starts at 2, so the older file is not overwritten.
  EXPECT_EQ(damaged_file_name(file, when).filename(), "SK3.OBJ.damaged-2024-05-01-183000-2");
}

TEST(ExistingHallOfFameFile, WritesAMissingTableFirst) {
  testing::TempTree tree;
  tree.write("BAZE/SK1.OBJ", as_text(Bytes(780, 0)));
  const auto g = tree.game();
  std::string error;
  const fs::path one = existing_hall_of_fame_file(g->base, 1, error);
  // Table 3 has no file yet, so this call writes an empty one before giving its path; table 1 is
  // there already and only its path is given.
  const fs::path three = existing_hall_of_fame_file(g->base, 3, error);
  EXPECT_EQ(one, tree.root() / "BAZE" / "SK1.OBJ");
  EXPECT_EQ(three, tree.root() / "BAZE" / "SK3.OBJ");
  EXPECT_TRUE(three.is_absolute());
  EXPECT_EQ(read_bytes(three), Bytes(780, 0));
}

}  // namespace
}  // namespace thalvane
