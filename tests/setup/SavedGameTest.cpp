// Saving and loading games: round trips, refused files that change nothing,
// the proposed name, and saves that survive being killed.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <random>
#include <thread>

#include "opponent/Groups.h"
#include "opponent/OpponentPhase.h"
#include "platform/core/AtomicFile.h"
#include "rules/Invariants.h"
#include "setup/ChooseGame.h"
#include "setup/MiniSea.h"
#include "setup/SavedGame.h"
#include "setup/SavedGameFormat.h"
#include "setup/SetupInvariants.h"
#include "world/Resets.h"

namespace thalvane {
namespace {

using namespace testing;

// The turn written is the argument, not s.GVREME: a caller that wants the state's own turn kept
// must pass s.GVREME, as fingerprint does. With the default, two states that differ in GVREME
// alone can give the same bytes.
std::vector<std::uint8_t> bytes_of(const GameState& s, int turn = 0) {
  return encode_saved_game(snapshot_game(s, turn));
}

std::vector<std::uint8_t> read_file(const std::filesystem::path& file) {
  std::vector<std::uint8_t> bytes;
  std::string error;
  // EXPECT_ rather than ASSERT_, since gtest's ASSERT_ macros need a function that returns void. A
  // failed read is reported and the test goes on with whatever bytes were filled in.
  EXPECT_TRUE(platform::read_whole_file(file, bytes, error)) << error;
  return bytes;
}

class SavedGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // gtest builds a new fixture for each test, so each starts from a freshly written tree. SAVE
    // is made here because a save into a folder that does not exist fails.
    write_mini_sea(tree);
    std::filesystem::create_directories(tree.root() / "SAVE");
  }
  // A prepared mini-sea mission.
  std::unique_ptr<Game> prepared(int difficulty = CAPTAIN, std::uint32_t seed = 11) {
    auto g = tree.game();
    // Clock and generator are both set from the seed before the scenario is chosen and the mission
    // built, so whatever those steps draw from them repeats from run to run.
    g->clock = std::make_unique<platform::VirtualClock>(seed);
    g->rng.set_seed(seed);
    // Must come before choose_game: the scenario is loaded at the difficulty held in the state.
    g->s.difficulty = static_cast<std::uint8_t>(difficulty);
    const auto catalogue = read_scenario_file(g->base);
    EXPECT_TRUE(choose_game(*g, catalogue.records, 1).ok);
    EXPECT_TRUE(build_mission(*g).ok);
    return g;
  }
  // The state as a save sees it, and the grids.
  static std::vector<std::uint8_t> fingerprint(const GameState& s) {
    // The state's own turn goes in here, so a load that changed nothing but GVREME would still
    // show up as a difference.
    auto bytes = bytes_of(s, s.GVREME);
    for (const MapGrid* grid : {&s.grid, &s.overlay}) {
      for (const auto& column : *grid) {
        // Low byte first, then high byte: a cell holding 60201 (0xEB29) adds 0x29 and 0xEB.
        // Without both halves, two unit ids that share a low byte would look alike.
        for (std::uint16_t v : column) bytes.push_back(static_cast<std::uint8_t>(v)), bytes.push_back(v >> 8);
      }
    }
    return bytes;
  }
  // Takes the fingerprint before and after the load and wants them equal. rfind with start 0 can
  // match at the front alone, so 0 means the message begins with kNotASavedGame; the reason for
  // the refusal may follow it.
  void expect_refused_untouched(Game& g, std::span<const std::uint8_t> bytes, const std::string& what) {
    const auto before = fingerprint(g.s);
    const LoadResult result = load_saved_bytes(g, bytes);
    EXPECT_FALSE(result.ok) << what;
    EXPECT_EQ(result.message.rfind(std::string(kNotASavedGame), 0), 0u) << result.message;
    EXPECT_TRUE(fingerprint(g.s) == before) << what << ": the game changed";
  }
  TempTree tree;
};

TEST_F(SavedGameTest, ARoundTripGivesTheSameBytesAtEveryDifficulty) {
  for (int difficulty : {CADET, CAPTAIN, ADMIRAL}) {
    auto g = prepared(difficulty);
    const auto file = tree.root() / "SAVE" / "round.sav";
    std::string error;
    ASSERT_TRUE(save_game(g->s, 0, file, error)) << error;
    // A second game on the same tree: it finds the same map and scenario files but holds nothing
    // of g, so what it shows after the load came from the save and those files.
    auto loaded = tree.game();
    std::vector<int> texture_rows;
    ASSERT_TRUE(load_game(*loaded, file, [&](int row) { texture_rows.push_back(row); }).ok);
    // One call with row 2 and no other: a second call, or none, would make the vectors differ.
    EXPECT_EQ(texture_rows, std::vector<int>{2});
    EXPECT_EQ(loaded->run_opponent_phase, &RunOpponentPhase);
    // Both sides carry turn 0, since save_game was given 0 and bytes_of defaults to 0. That makes
    // the comparison one of the whole file, turn included.
    EXPECT_EQ(bytes_of(loaded->s), read_file(file));
    EXPECT_EQ(loaded->s.grid, g->s.grid);
    EXPECT_EQ(loaded->s.victory[1], g->s.victory[1]) << "the scenario is loaded again at its difficulty";
    RegisterGroupMembers(loaded->s);  // as the main menu does after a load
    // Has to follow RegisterGroupMembers: the check looks up each living computer unit that is not
    // a gun in its group's BRODOVI and compares the count of living members.
    expect_setup_invariants(loaded->s, "loaded");
  }
}

TEST_F(SavedGameTest, RestoresSignsTurnsPortsAndDestroyedShips) {
  auto g = prepared();
  GameState& s = g->s;
  s.PARE_JA = -35;
  // More than a byte holds: the save keeps the turn modulo 256, so 300 comes back as 300 - 256 =
  // 44 below.
  s.GVREME = 300;
  s.ports[2].holder = 1, s.ports[2].once_held = 1;
  UnitRecord& cruiser = unit(s, 60204);  // the garrison's cruiser
  // The rest relies on this: the second square of ship 60204 is record 60204 + 100 = 60304, which
  // means something for a two-square type alone.
  ASSERT_TRUE(is_two_square(cruiser.TIP));
  take_unit_off_map(s, 60204);
  cruiser.exists = 0;
  UnitRecord& second = unit(s, 60304);
  second.X = 27, second.Y = 12;  // stale: a destroyed ship's second square is dropped
  auto loaded = tree.game();
  ASSERT_TRUE(load_saved_bytes(*loaded, bytes_of(s, s.GVREME)).ok);
  EXPECT_EQ(loaded->s.PARE_JA, -35);
  EXPECT_EQ(loaded->s.GVREME, 44);
  EXPECT_EQ(loaded->s.ports[2].holder, 1);
  // Port kinds count as in map_file_text, where P, C, p and c are 1 to 4. The port changed hands
  // to side 1, so its square must show kind 3, the player's minor port, rather than what the map
  // file says.
  EXPECT_EQ(decode_cell(loaded->s, 29, 15).port_kind, 3) << "a minor port (no port mission) of its new holder";
  EXPECT_EQ(unit(loaded->s, 60304).X, 0);
  // Clearing the record is not enough: had the load put the stale square on the map first, the
  // cell would still show a ship that no longer exists.
  EXPECT_NE(cell(loaded->s, 27, 12), 60304);
  EXPECT_EQ(unit(loaded->s, 60001).id, 60001) << "records are copied whole, id included";
}

TEST_F(SavedGameTest, RefusedFilesChangeNothing) {
  auto g = prepared();
  // Each damaged copy below starts from these accepted bytes and changes one thing, so the refusal
  // can be put down to that change.
  const auto valid = bytes_of(g->s);
  const auto catalogue = read_file(tree.root() / "BAZE" / "SCEN" / "SCENARIO.FLS");
  // As long as a real save, so its length cannot be the reason for refusing it.
  std::vector<std::uint8_t> random(valid.size());
  std::mt19937 rng(5);
  for (auto& b : random) b = static_cast<std::uint8_t>(rng());
  auto other_map = valid;
  // 901 is 0x385 and the mini sea's 900 is 0x384, so changing the low byte is enough to name the
  // other map.
  other_map[50] = 0x85;  // map 901, not in the tree
  auto off_map = valid;
  // Records are 56 bytes long and counted from 1, so record n starts at (n - 1) * 56. This is
  // record 80, at offset 4424, and its byte 2 is the column.
  off_map[79 * 56 + 2] = 40;  // column 40 on a 36-wide map
  auto far_port = valid;
  // Record 37 + 2 = 39 starts at 38 * 56 = 2128, so the bytes changed are 2166 and 2130.
  far_port[(37 + 2 - 1) * 56 + 38] = 2;  // port 5: the map has two
  far_port[(37 + 2 - 1) * 56 + 2] = 1;
  auto far_ghost = valid;
  // Record 51 starts at offset 2800. Column 37 is one past the 36-wide map while row 2 lies on it,
  // so the column alone is wrong.
  far_ghost[(51 - 1) * 56 + 2] = 37, far_ghost[(51 - 1) * 56 + 3] = 2;
  const struct {
    std::vector<std::uint8_t> bytes;
    const char* what;
  } cases[] = {
      {{}, "an empty file"},
      {random, "random bytes"},
      {catalogue, "a scenario catalogue"},
      {std::vector<std::uint8_t>(780, 7), "a score table"},
      {other_map, "a map that is not there"},
      {off_map, "a unit off the map"},
      {far_port, "a port the map does not have"},
      {far_ghost, "a ghost marker off the map"},
  };
  // One game serves all the cases, because each call takes its own fingerprint first and a refused
  // load leaves the game as it was.
  for (const auto& c : cases) expect_refused_untouched(*g, c.bytes, c.what);
}

// Files of a game whose records disagree with each other or with the rules:
// each is refused before anything of it reaches the game.
TEST_F(SavedGameTest, GamesThatWouldBreakTheRulesAreRefused) {
  // With a map 901 in the tree, the BB_MAPE case below is refused for disagreeing with its
  // scenario, not for a map file that cannot be found.
  tree.write("BAZE/ZEM/F901_OST.TXT", mini_sea_map());
  auto g = prepared();
  // Changes a copy of the state and encodes that, so g keeps the sound game and the cases do not
  // add up. Encoding does not check the rules, which is what lets a broken game reach the loader.
  const auto with = [&](const std::function<void(GameState&)>& change) {
    GameState s = g->s;
    change(s);
    return bytes_of(s);
  };
  // message_part pins down which rule refused the file; a file turned away for another reason
  // fails the test. In the group case 60209 and 60210 both join group 1: 60209 still fits as its
  // fourth ship, so 60210 is the one named.
  const struct {
    std::vector<std::uint8_t> bytes;
    const char* message_part;
  } cases[] = {
      {with([](GameState& s) { unit(s, 60002).X = 2; }), "unit 60001 at 2,2: the cell holds 60002"},
      {with([](GameState& s) { unit(s, 60001).oklop = 99; }), "unit 60001 has armour 99"},
      {with([](GameState& s) { unit(s, 60001).PALJBA = 99; }), "unit 60001 has 99 shots"},
      {with([](GameState& s) { unit(s, 60001).BMP = 77; }), "unit 60001: BMP is 77"},
      {with([](GameState& s) { unit(s, 60304).TIP = 63; }), "unit 60304: TIP is 63"},
      {with([](GameState& s) { unit(s, 60201).X3 = 37; }), "unit 60201: its goal lies outside the 36 x 30 map"},
      {with([](GameState& s) { unit(s, 60201).Y2 = 31; }), "unit 60201: the end of its order lies outside"},
      {with([](GameState& s) { s.IDX_SCEN = 41; }), "the scenario key is 41, but scenario 1's is 40"},
      {with([](GameState& s) { s.BB_MAPE = 901; }), "the map number is 901, but scenario 1 plays on map 900"},
      {with([](GameState& s) { s.ghosts.entries[0].column = 1, s.ghosts.entries[1] = {4, 15, 3}; }),
       "ghost marker 1 lies in a port"},
      {with([](GameState& s) { s.ghosts.entries[2] = {5, 5, 3}; }), "ghost marker 2: its column is 5, outside 0..0"},
      // The unit on it would be saved with a POZADINA past the terrain codes.
      {with([](GameState& s) { s.ghosts.entries[0].column = 1, s.ghosts.entries[1] = {15, 25, 45827}; }),
       "ghost marker 1: its tile is 45827, outside 0..599"},
      {with([](GameState& s) { unit(s, 60209).GRUPA = unit(s, 60210).GRUPA = 1; }),
       "unit 60210: group 1 has 4 ships in play already"},
      {with([](GameState& s) { unit(s, 60201).GRUPA = 6; }), "unit 60201: GRUPA is 6, outside 0..5"},
  };
  for (const auto& c : cases) {
    expect_refused_untouched(*g, c.bytes, c.message_part);
    // Loaded a second time to read the reason, which the helper does not return. The first refusal
    // changed nothing, so this load starts from the same game and gives the same answer.
    const LoadResult result = load_saved_bytes(*g, c.bytes);
    EXPECT_NE(result.message.find(c.message_part), std::string::npos) << result.message;
  }
}

// Two aircraft came home to one airfield square: the one on top keeps the
// other's id in its POZADINA, and the cell shows it, even when its own id is
// the lower one and its record comes first in the file.
TEST_F(SavedGameTest, AnAircraftParkedOnAnotherLoadsOnTopOfIt) {
  auto g = prepared();
  GameState& s = g->s;
  UnitRecord& top = unit(s, 60004);
  const UnitRecord& below = unit(s, 60005);
  // Puts the ground back under the aircraft's old square. It must come before X, Y and POZADINA
  // are overwritten, as it needs all three old values; otherwise the grid would go on showing
  // 60004 where it no longer stands.
  set_cell(s, top.X, top.Y, top.POZADINA);
  top.X = below.X, top.Y = below.Y, top.POZADINA = 60005;
  set_cell(s, top.X, top.Y, 60004);
  // Shows that the parked pair is a legal game before it is saved, so a refusal further down would
  // be the loader's doing and not the test's.
  ASSERT_TRUE(check_invariants(*g).empty());
  const auto bytes = bytes_of(s);
  auto loaded = tree.game();
  const LoadResult result = load_saved_bytes(*loaded, bytes);
  ASSERT_TRUE(result.ok) << result.message;
  EXPECT_EQ(cell(loaded->s, top.X, top.Y), 60004);
  EXPECT_EQ(bytes_of(loaded->s), bytes);
}

// Whatever a load accepts is a sound game that saves to a file which loads
// again to the same game: damaged copies of a save with ghost markers, a
// loss, a ship on a marker and an aircraft parked on another, by single bit
// flips and by a few random bytes, mostly where the save holds something (a
// byte that is not zero, or the high byte of one).
TEST_F(SavedGameTest, WhatLoadsKeepsTheRulesAndSavesToAFileThatLoadsAgainTheSame) {
  auto g = prepared();
  GameState& s = g->s;
  s.GVREME = 6, s.PARE_JA = -20;
  s.losses.count = 1, s.losses.entries[0] = {43, 2};
  // The column of entry 0 holds the number of markers in use, here 2; the markers themselves start
  // at entry 1, and entries past the count must stay zero.
  s.ghosts.entries[0].column = 2;
  s.ghosts.entries[1] = {20, 20, 5}, s.ghosts.entries[2] = {15, 25, 0};
  // Tile 53 belongs to marker 5 of entry 1, and the grid has to show it. Marker 2 lies under a
  // ship, so its tile goes into that ship's POZADINA instead of the cell.
  set_cell(s, 20, 20, encode_terrain(53));
  unit(s, 60201).POZADINA = encode_terrain(53);  // the ship at (15, 25) stands on a marker
  UnitRecord& top = unit(s, 60004);
  set_cell(s, top.X, top.Y, top.POZADINA);
  top.X = unit(s, 60005).X, top.Y = unit(s, 60005).Y, top.POZADINA = 60005;
  set_cell(s, top.X, top.Y, 60004);
  const auto valid = bytes_of(s, s.GVREME);
  std::vector<std::size_t> held;
  for (std::size_t p = 0; p < valid.size(); ++p) {
    // A byte that follows a non-zero one is taken too, as the high byte of a small 16-bit value is
    // zero: 6 is stored as 06 00, and both positions count.
    if (valid[p] != 0 || (p > 0 && valid[p - 1] != 0)) held.push_back(p);
  }
  std::mt19937 rng(23);
  // One draw in four falls anywhere in the file, the others on the held positions. Uniform draws
  // alone would mostly hit unused records.
  const auto position = [&] { return rng() % 4 == 0 ? rng() % valid.size() : held[rng() % held.size()]; };
  // Shared by all rounds: an accepted file replaces its game and a refused one leaves it, so later
  // loads run over games left by earlier damage.
  auto target = tree.game();
  int accepted = 0;
  for (int round = 0; round < 3000; ++round) {
    auto bytes = valid;
    if (round % 2 == 0) {
      // % binds tighter than <<, so the shift is 0 to 7 and exactly one bit changes.
      bytes[position()] ^= static_cast<std::uint8_t>(1u << rng() % 8);
    } else {
      // The bound is drawn anew at each check: the first byte is always written, a second follows
      // in 2 of 3 cases and a third in 1 of 3 of those. k = 3 is past the largest bound, 2.
      for (int k = 0; k <= static_cast<int>(rng() % 3); ++k) bytes[position()] = static_cast<std::uint8_t>(rng());
    }
    // A refusal is a fair answer to damage; the test is about what gets through.
    if (!load_saved_bytes(*target, bytes).ok) continue;
    ++accepted;
    const auto broken = check_invariants(*target);
    ASSERT_TRUE(broken.empty()) << "round " << round << ": " << broken.front();
    const auto again = bytes_of(target->s, target->s.GVREME);
    // A new game each time, so nothing left in target can make up for something the second file
    // lacks.
    auto reloaded = tree.game();
    const LoadResult result = load_saved_bytes(*reloaded, again);
    ASSERT_TRUE(result.ok) << "round " << round << ": " << result.message;
    ASSERT_EQ(bytes_of(reloaded->s, reloaded->s.GVREME), again) << "round " << round;
  }
  // Without this the loop would also pass if the loader refused everything, since refused rounds
  // check nothing.
  EXPECT_GT(accepted, 1000) << "most damage lands where any value will do";
}

TEST_F(SavedGameTest, EveryCutOfAValidSaveIsRefused) {
  auto g = prepared();
  const auto valid = bytes_of(g->s);
  auto target = tree.game();
  target->s = g->s;
  // The save carries turn 0, so a load that got as far as the turn before giving up would wipe out
  // this 9.
  target->s.GVREME = 9;  // something to keep
  // Stops one byte short of the full length, which is a valid save and would be accepted.
  for (std::size_t length = 0; length < valid.size(); ++length) {
    // A view into valid, not a copy: the loader sees just the first length bytes.
    const std::span<const std::uint8_t> cut(valid.data(), length);
    const LoadResult result = load_saved_bytes(*target, cut);
    ASSERT_FALSE(result.ok) << length;
  }
  EXPECT_EQ(target->s.GVREME, 9);
  // The state is compared once, after all the cuts have been tried, with a copy of the prepared
  // game that has the same turn 9.
  EXPECT_TRUE(fingerprint(target->s) == fingerprint([&] {
                GameState s = g->s;
                s.GVREME = 9;
                return s;
              }()));
}

TEST_F(SavedGameTest, ReadingAMissingFileSaysSo) {
  auto g = tree.game();
  const LoadResult result = load_game(*g, tree.root() / "SAVE" / "none.sav");
  EXPECT_FALSE(result.ok);
  // The player must be able to tell which file was meant, so the message has to hold its name.
  EXPECT_NE(result.message.find("none.sav"), std::string::npos);
}

TEST(SaveNames, ProposeTheScenarioAndTurn) {
  // The Cm_ prefix with a nation needs both game type 3 and nation 1, 2 or 3 (US, GER, UK). Nation
  // 4 or game type 2 gives the bare scenario name; the turn follows in each case as a space, T and
  // the number.
  const struct {
    int game_type, nation, turn;
    const char* scenario;
    const char* name;
  } cases[] = {
      {3, 2, 7, "SKAGERRAK", "Cm_GER_SKAGERRAK T7"},
      {3, 1, 0, "AZORES TRANSPORT", "Cm_US_AZORES TRANSPORT T0"},
      {3, 3, 12, "ALERT", "Cm_UK_ALERT T12"},
      {3, 4, 3, "JAVA", "JAVA T3"},
      {2, 2, 5, "SKAGERRAK", "SKAGERRAK T5"},
      {3, 2, 1, "DRANG NACH OST 1234567890", "Cm_GER_DRANG NACH OST 1234567890 T1"},  // a full name
  };
  for (const auto& c : cases) {
    GameState s;
    s.TIP_IGRE = static_cast<std::uint8_t>(c.game_type);
    s.player_nation = static_cast<std::uint8_t>(c.nation);
    s.GVREME = static_cast<std::uint16_t>(c.turn);
    s.scenario.name.set(c.scenario);
    EXPECT_EQ(proposed_save_name(s), c.name);
  }
}

TEST(SaveNames, StayInTheSaveFolder) {
  TempTree tree;
  const platform::BaseDirectory base(tree.root(), tree.root());
  std::string error;
  const auto path = save_path_for(base, "Cm_GER_SKAGERRAK T7", error);
  ASSERT_TRUE(path);
  // The typed name is put into lower case and given its extension, so names that differ in case
  // alone lead to one file.
  EXPECT_EQ(path->filename(), "cm_ger_skagerrak t7.sav");
  EXPECT_EQ(path->parent_path().filename(), "SAVE");
  // Refused rather than cleaned up: an empty name, the parent folder, separators of both kinds
  // whether leading or inside, and a control character.
  for (const char* bad : {"", "..", "../escape", "a/b", "a\\b", "/etc/passwd", "x\ny"}) {
    EXPECT_FALSE(save_path_for(base, bad, error)) << bad;
    EXPECT_FALSE(error.empty());
  }
}

TEST_F(SavedGameTest, AFailedSaveKeepsTheOldFile) {
  auto g = prepared();
  const auto file = tree.root() / "SAVE" / "keep.sav";
  std::string error;
  ASSERT_TRUE(save_game(g->s, 0, file, error));
  const auto before = read_file(file);
  // The folder in the path does not exist, so nothing can be written there; the save must report
  // it through its result and error.
  EXPECT_FALSE(save_game(g->s, 0, tree.root() / "SAVE" / "no such folder" / "x.sav", error));
  EXPECT_NE(error.find("could not be saved"), std::string::npos) << error;
  EXPECT_EQ(read_file(file), before);
}

// A child saves two different games over one file in a loop and is killed
// at random moments; the file is always one of the two, whole.
TEST_F(SavedGameTest, AKilledSaveLeavesTheOldOrTheNewFileWhole) {
  auto g = prepared();
  const auto a = bytes_of(g->s, 1);
  GameState other = g->s;
  // The two games differ in several places and in their turn, so a file made of parts of both
  // would equal neither a nor b.
  other.BOD = 777;
  unit(other, 60001).IME.set("OTHER NAME");
  const auto b = bytes_of(other, 2);
  const auto file = tree.root() / "SAVE" / "killed.sav";
  std::string error;
  // Written before the first fork, so there is a whole file to find even if a child is killed
  // before it finishes its first save.
  ASSERT_TRUE(save_game(g->s, 1, file, error));
  std::mt19937 rng(17);
  for (int round = 0; round < 25; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      std::string child_error;
      // Runs until the kill: even k saves game a with turn 1, odd k game b with turn 2. The child
      // must not leave this loop, or it would go on running the test as a second process.
      for (int k = 0;; ++k) save_game(k % 2 ? other : g->s, k % 2 ? 2 : 1, file, child_error);
    }
    // Waits 200 to 3199 microseconds, so the kill can land at different points of a save.
    std::this_thread::sleep_for(std::chrono::microseconds(200 + rng() % 3000));
    kill(child, SIGKILL);
    int status = 0;
    // Once this returns the child is gone and cannot write any more, so the read below sees a file
    // at rest. It also reaps the process.
    waitpid(child, &status, 0);
    const auto now = read_file(file);
    EXPECT_TRUE(now == a || now == b) << "round " << round << ": " << now.size() << " bytes";
  }
}

// A killed save leaves its temporary file; the next save into the folder, or
// the next listing of it, removes it once it is a minute old.
TEST_F(SavedGameTest, TemporaryFilesOfKilledSavesGoWhenTheFolderIsNextWrittenOrListed) {
  auto g = prepared();
  const auto folder = tree.root() / "SAVE";
  // Writes the file first and then moves its time back by age, as writing would set it to now.
  const auto left_over = [&](const std::string& name, std::chrono::seconds age) {
    tree.write("SAVE/" + name, "half a save");
    std::filesystem::last_write_time(folder / name, std::filesystem::last_write_time(folder / name) - age);
    return folder / name;
  };
  const auto killed = left_over(".mini sea t3.sav.Q1w2E3", std::chrono::minutes(5));
  const auto saving = left_over(".mini sea t4.sav.Q1w2E3", std::chrono::seconds(1));
  // Old enough to go, and named with the same leading dot and suffix, but not for a .sav file: the
  // clean-up must leave what is not a save's temporary.
  const auto notes = left_over(".notes.txt.Q1w2E3", std::chrono::minutes(5));
  std::string error;
  ASSERT_TRUE(save_game(g->s, 0, folder / "mini sea t5.sav", error)) << error;
  EXPECT_FALSE(std::filesystem::exists(killed));
  EXPECT_TRUE(std::filesystem::exists(saving)) << "a save may still be writing it";
  EXPECT_TRUE(std::filesystem::exists(notes));
  // Made after the save above has swept the folder, so its removal can be credited to saves_folder
  // alone.
  const auto killed_again = left_over(".mini sea t6.sav.R4t5Y6", std::chrono::minutes(5));
  EXPECT_EQ(saves_folder(g->base), folder);
  EXPECT_FALSE(std::filesystem::exists(killed_again));
  EXPECT_TRUE(std::filesystem::exists(folder / "mini sea t5.sav"));
}

}  // namespace
}  // namespace thalvane
