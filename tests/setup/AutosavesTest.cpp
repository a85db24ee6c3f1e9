// The autosaves: the rotation that keeps the newest three, the files it
// leaves alone, a game written twice, and the labels LOAD GAME shows.
#include "setup/Autosaves.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <fstream>

#include "setup/AutosaveLabels.h"
#include "setup/LoadGameForPlay.h"
#include "setup/SavedGame.h"
#include "support/ScreenFixture.h"

namespace thalvane {
namespace {

namespace fs = std::filesystem;

// Cuts the paths down to bare file names and keeps their order, so one comparison checks both
// which autosaves are left and that they are listed newest first.
std::vector<std::string> names_of(const std::vector<fs::path>& files) {
  std::vector<std::string> names;
  for (const fs::path& file : files) names.push_back(file.filename().string());
  return names;
}

// The temporary stream closes at the end of the statement, so the file is on disk when this
// returns. An existing file is cut down to the single "x", which is no saved game.
void touch(const fs::path& file) { std::ofstream(file) << "x"; }

// A game of the first scenario on a tree of the test's own, and its autosave folder.
struct AutosaveGame {
  // The order of these members matters twice. g is built from tree and folder from g, and the
  // tests take the struct apart by position with [tree, g, folder, error], so a moved or added
  // member breaks them.
  testing::LinkedDataTree tree;
  std::unique_ptr<Game> g = testing::game_on(tree, 1);
  fs::path folder = autosave_folder(g->base);
  std::string error;
};

struct RotationCase {
  const char* what;
  std::vector<int> before;          // the numbers of the autosaves already there
  std::vector<std::string> after;   // the autosaves once one more is written, newest first
};

// The next number is one above the highest, whatever gaps there are: 2, 7, 5 and 9 give 10, and
// then 2 and 5 go because only three stay. The case 8, 9, 10 fails if names are compared as text,
// since "autosave-10" sorts before "autosave-9" and 10 would be handed out again.
TEST(Autosaves, TheRotationKeepsTheNewestThree) {
  const RotationCase cases[] = {
      {"the first", {}, {"autosave-1.sav"}},
      {"a second", {1}, {"autosave-2.sav", "autosave-1.sav"}},
      {"a full set", {1, 2, 3}, {"autosave-4.sav", "autosave-3.sav", "autosave-2.sav"}},
      {"numbers past nine count as numbers", {8, 9, 10}, {"autosave-11.sav", "autosave-10.sav", "autosave-9.sav"}},
      {"four left by a write killed before its rotation, and a gap", {2, 7, 5, 9},
       {"autosave-10.sav", "autosave-9.sav", "autosave-7.sav"}},
  };
  for (const RotationCase& c : cases) {
    // Each case gets a tree of its own, or the autosaves of the case before would raise its
    // numbers.
    AutosaveGame a;
    auto& [tree, g, folder, error] = a;
    // These files hold no game, so the newest can't pass for the game being written, and
    // write_autosave has to make a new file.
    for (const int n : c.before) touch(folder / ("autosave-" + std::to_string(n) + ".sav"));
    const auto written = write_autosave(g->s, 2, folder, error);
    ASSERT_TRUE(written) << c.what << ": " << error;
    EXPECT_EQ(written->filename().string(), c.after.front()) << c.what;
    EXPECT_EQ(names_of(list_autosaves(folder)), c.after) << c.what;
    // newest_autosave starts from the base directory and finds the folder itself, so this also
    // checks that both lookups mean the same folder.
    EXPECT_EQ(newest_autosave(g->base), *written) << c.what;
  }
}

TEST(Autosaves, NoOtherFileIsTouchedAndNoSaveOfThePlayersIsOverwritten) {
  AutosaveGame a;
  auto& [tree, g, folder, error] = a;
  const auto typed = save_path_for(g->base, "autosave-1", error);  // the worst name a player could type
  ASSERT_TRUE(typed);
  ASSERT_TRUE(save_game(g->s, 0, *typed, error)) << error;
  const auto own_bytes = fs::file_size(*typed);
  // Near misses of the autosave name: a letter for the number, no number, and a capital A. If the
  // last one counted, the first autosave would get number 100 instead of 1.
  const char* const others[] = {"notes.txt", "autosave-x.sav", "autosave-.sav", "Autosave-99.sav"};
  for (const char* other : others) touch(folder / other);
  // The turn changes on each pass because the same game at the same turn would not be written
  // again. Five writes give the numbers 1 to 5, of which 3 to 5 stay.
  for (int turn = 0; turn < 5; ++turn) ASSERT_TRUE(write_autosave(g->s, turn, folder, error)) << error;
  EXPECT_EQ(names_of(list_autosaves(folder)), (std::vector<std::string>{"autosave-5.sav", "autosave-4.sav",
                                                                        "autosave-3.sav"}));
  for (const char* other : others) EXPECT_TRUE(fs::exists(folder / other)) << other;
  EXPECT_NE(typed->parent_path(), folder);
  EXPECT_EQ(fs::file_size(*typed), own_bytes);
}

// A repeated write returns the path of the file that already holds the game, so callers get a
// valid path whether or not anything was written.
TEST(Autosaves, AGameTheNewestHoldsIsNotWrittenAgain) {
  AutosaveGame a;
  auto& [tree, g, folder, error] = a;
  const auto first = write_autosave(g->s, 3, folder, error);
  ASSERT_TRUE(first) << error;
  EXPECT_EQ(write_autosave(g->s, 3, folder, error), first) << "the same game at the same turn";
  EXPECT_EQ(list_autosaves(folder).size(), 1u);
  const auto later = write_autosave(g->s, 4, folder, error);
  ASSERT_TRUE(later);
  EXPECT_NE(later, first) << "another turn is another moment";
  Game loaded(g->base, std::make_unique<platform::VirtualClock>());
  ASSERT_TRUE(load_game_for_play(loaded, *later).ok);
  // The turn handed to write_autosave is what the file stores as GVREME.
  EXPECT_EQ(loaded.s.GVREME, 4);
}

TEST(Autosaves, WithoutAnyThereIsNoNewest) {
  testing::LinkedDataTree tree;
  const platform::BaseDirectory base(tree.root());
  EXPECT_FALSE(newest_autosave(base));
  EXPECT_TRUE(fs::is_directory(tree.saves() / kAutosaveFolder)) << "made on first use";
}

// "21 Dec 08:40:12" of a time, in local time, as the labels write it.
std::string local_time_text(fs::file_time_type at) {
  // to_time_t takes only a time point of the system clock in that clock's own duration, so the
  // file time needs both the change of clock and the cast.
  const std::time_t t = std::chrono::system_clock::to_time_t(
      std::chrono::time_point_cast<std::chrono::system_clock::duration>(fs::file_time_type::clock::to_sys(at)));
  std::tm local{};
  localtime_r(&t, &local);
  char text[32];
  std::strftime(text, sizeof text, "%d %b %H:%M:%S", &local);
  return text;
}

TEST(AutosaveLabels, NameTheScenarioTheTurnToComeAndTheTime) {
  AutosaveGame a;
  auto& [tree, g, folder, error] = a;
  const auto older = write_autosave(g->s, 3, folder, error);
  const auto newer = write_autosave(g->s, 6, folder, error);
  ASSERT_TRUE(older && newer) << error;
  const auto at = fs::file_time_type::clock::now() - std::chrono::hours(30);
  // With equal times the order of the list can only come from the numbers in the names.
  for (const auto& file : {*older, *newer}) fs::last_write_time(file, at);  // the same second
  const auto damaged = folder / "autosave-3.sav";
  touch(damaged);
  // Set after touch, because writing the file gives it a new time.
  fs::last_write_time(damaged, at);
  // Read back from the file instead of formatting at, as the file system may keep times less
  // finely than the clock.
  const std::string when = local_time_text(fs::last_write_time(*older));
  const auto listed = labelled_autosaves(g->base);
  ASSERT_EQ(listed.size(), 3u);
  EXPECT_EQ(listed[0].label, "autosave-3.sav (damaged), " + when);
  EXPECT_EQ(listed[0].file, damaged);
  // The label names the turn to come: the autosave written with turn 6 reads turn 7, and the one
  // with turn 3 reads turn 4.
  EXPECT_EQ(listed[1].label, "PRINCE OF WALES, turn 7, " + when);
  EXPECT_EQ(listed[2].label, "PRINCE OF WALES, turn 4, " + when);
  EXPECT_EQ(autosave_label(*older, {}), "Scenario 1, turn 4, " + when) << "without the catalogue";
}

TEST(AutosaveLabels, TwoAutosavesOfOneMomentGetLabelsOfTheirOwn) {
  AutosaveGame a;
  auto& [tree, g, folder, error] = a;
  const auto first = write_autosave(g->s, 3, folder, error);
  ASSERT_TRUE(first) << error;
  const auto copy = folder / "autosave-2.sav";
  // Copied as a file because write_autosave would refuse to store the same game and turn twice.
  // With the time copied as well, both labels would read the same.
  fs::copy_file(*first, copy);
  fs::last_write_time(copy, fs::last_write_time(*first));
  const auto listed = labelled_autosaves(g->base);
  ASSERT_EQ(listed.size(), 2u);
  // The newer file, autosave-2, is listed first and keeps the plain label; the older one has its
  // file name added to tell it apart.
  EXPECT_EQ(listed[1].label, listed[0].label + " (autosave-1)");
}

}  // namespace
}  // namespace thalvane
