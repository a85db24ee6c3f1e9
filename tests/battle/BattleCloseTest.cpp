// How a battle leaves the window: closed by the player (the close button,
// Alt+F4, also while the game waits for a target), which autosaves the game
// before the program ends; the program asked to end from outside, which
// autosaves without asking; every player phase's autosave; ended by the
// rules, which tells
// the result while the build has no mission end screen; and how a loaded
// game comes back, its diagonal ships' corner pieces put back once.
#include <gtest/gtest.h>

#include <filesystem>

#include "BattleWindowRig.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/EndRequest.h"
#include "rules/EndMission.h"
#include "setup/Autosaves.h"
#include "setup/LoadGameForPlay.h"
#include "setup/SavedGame.h"
#include "setup/SavedGameFormat.h"
#include "rules/TurnSequence.h"

namespace thalvane {
namespace {

using testing::BattleWindowRig;
using testing::free_sea;
using testing::kCruiser;

// A square of the cruiser's highlighted range.
Square highlighted_square(const GameState& s) {
  for (int X = s.view_column + 1; X <= s.view_column + 14; ++X)
    for (int Y = s.view_row + 1; Y <= s.view_row + 14; ++Y)
      if (terrain_of(s, X, Y).range_mark == 1) return {X, Y};
  ADD_FAILURE() << "no highlighted square in view";
  return {};
}

enum class Closing { close_button, alt_f4, close_button_while_waiting };

struct CloseCase {
  const char* what;
  Closing how;
};

const CloseCase kClosings[] = {
    {"the close button", Closing::close_button},
    {"Alt+F4", Closing::alt_f4},
    {"the close button while the game waits for a target", Closing::close_button_while_waiting},
};

void PrintTo(const CloseCase& c, std::ostream* out) { *out << c.what; }

class BattleClose : public ::testing::TestWithParam<CloseCase> {};

TEST_P(BattleClose, AutosavesTheGameAndEndsTheProgram) {
  const CloseCase& c = GetParam();
  BattleWindowRig w;
  if (c.how == Closing::close_button_while_waiting) testing::enemy_beside_the_cruiser(w.s(), false);
  Square moved{};
  w.open();
  if (c.how == Closing::close_button_while_waiting) {
    w.ui().click_on("btSTAND").then([&] { EXPECT_EQ(w.s().G_MOD_IGRE, G_MOD_IGRE_TARGET); });
  } else {
    w.ui().then([&] { moved = highlighted_square(w.s()); });
    w.ui().click_where([&] { return w.centre_of(moved.column, moved.row); }, platform::MouseButton::right);
  }
  platform::InputEvent request;
  request.kind = platform::EventKind::close_requested;
  if (c.how == Closing::alt_f4) {
    w.ui().key(platform::KEY_F4, {false, false, true});
  } else {
    w.ui().event(request);
  }
  w.ui().then([&] {
    EXPECT_TRUE(w.shows("GAME OVER. NEXT TIME USE EXIT BUTTON")) << c.what;
    EXPECT_TRUE(w.shows("LOAD GAME lists it under AUTOSAVES")) << c.what;
    testing::save_screenshot(w.app(), std::string("U1_GLAVNI closed by ") + c.what);
  });
  w.ui().key(platform::KEY_ENTER);
  w.run();
  EXPECT_TRUE(w.app().quitting()) << "the program ends";
  // (The order under way when the game waited runs out after the window has
  // gone, and its victory check clears the flag again; nothing reads it then.)
  if (c.how != Closing::close_button_while_waiting) {
    EXPECT_EQ(w.s().mission_over, 1);
  }
  const auto newest = newest_autosave(w.g().base);
  ASSERT_TRUE(newest) << c.what;
  const std::filesystem::path file = *newest;
  Game loaded(w.g().base, std::make_unique<platform::VirtualClock>());
  const LoadResult result = load_game_for_play(loaded, file);
  ASSERT_TRUE(result.ok) << result.message;
  EXPECT_EQ(loaded.s.GVREME, 0) << "the running turn, which the load starts again";
  EXPECT_EQ(loaded.s.mission_over, 0);
  if (c.how != Closing::close_button_while_waiting) {
    EXPECT_EQ(unit(loaded.s, kCruiser).X, moved.column);
    EXPECT_EQ(unit(loaded.s, kCruiser).Y, moved.row);
  }
}

INSTANTIATE_TEST_SUITE_P(Ways, BattleClose, ::testing::ValuesIn(kClosings),
                         [](const auto& info) { return "way_" + std::to_string(info.index); });

// The stored turn of an autosave (the turn before the one its load goes on with).
int stored_turn_of(const std::filesystem::path& file) {
  std::vector<std::uint8_t> bytes;
  std::string error;
  EXPECT_TRUE(platform::read_whole_file(file, bytes, error)) << error;
  const DecodedSave decoded = decode_saved_game(bytes);
  EXPECT_TRUE(decoded.save) << decoded.error;
  return decoded.save ? decoded.save->turn : -1;
}

TEST(BattleAutosave, EveryPlayerPhaseBeginsWithOne) {
  BattleWindowRig w;
  const std::filesystem::path folder = autosave_folder(w.g().base);
  w.open().then([&] {
    const auto autosaves = list_autosaves(folder);
    ASSERT_EQ(autosaves.size(), 1u) << "the first phase's";
    EXPECT_EQ(stored_turn_of(autosaves[0]), 0) << "its load goes on with turn 1";
    end_player_phase(w.g());
  });
  w.ui().key(platform::KEY_ENTER).then([&] {  // the second turn's report
    EXPECT_EQ(w.s().GVREME, 2);
    const auto autosaves = list_autosaves(folder);
    ASSERT_EQ(autosaves.size(), 2u);
    EXPECT_EQ(stored_turn_of(autosaves[0]), 1) << "the newest first";
    EXPECT_FALSE(w.shows("could not be saved")) << "the phase's autosave is quiet";
    w.battle.close();
  });
  w.ui().key(platform::KEY_ENTER);  // the closing's message
  w.run();
}

// A signal or a logout: the battle is saved as it stands and the program
// ends without a message that nobody might be there to confirm.
TEST(BattleAutosave, AnEndRequestSavesTheBattleWithoutAskingAndEndsTheProgram) {
  BattleWindowRig w;
  w.app().on_end_request = [&] { w.battle.on_end_request(); };  // as the program's screen set hands it on
  Square moved{};
  w.open().then([&] { moved = highlighted_square(w.s()); });
  w.ui().click_where([&] { return w.centre_of(moved.column, moved.row); }, platform::MouseButton::right);
  w.ui().then([&] { platform::request_end(); }).wait(10);  // the loop takes it at its next round
  w.run();
  platform::forget_end_request();
  EXPECT_TRUE(w.app().quitting());
  EXPECT_EQ(w.app().exit_status(), 0);
  EXPECT_FALSE(w.shows("GAME OVER")) << "no message waits for an answer";
  const auto newest = newest_autosave(w.g().base);
  ASSERT_TRUE(newest);
  Game loaded(w.g().base, std::make_unique<platform::VirtualClock>());
  ASSERT_TRUE(load_game_for_play(loaded, *newest).ok);
  EXPECT_EQ(unit(loaded.s, kCruiser).X, moved.column) << "the order given after the phase's autosave is kept";
  EXPECT_EQ(unit(loaded.s, kCruiser).Y, moved.row);
}

// Asked to end in the enemy phase, which no event loop interrupts: the
// phase runs on without its pauses, and the next player phase's autosave
// is the game kept.
TEST(BattleAutosave, AnEndRequestInTheEnemyPhaseKeepsTheNextPlayerPhase) {
  BattleWindowRig w;
  w.app().on_end_request = [&] { w.battle.on_end_request(); };
  std::uint64_t enemy_phase_ms = 0;
  w.open().then([&] {
    platform::request_end();
    const std::uint64_t before = w.app().clock().monotonic_ms();
    end_player_phase(w.g());
    enemy_phase_ms = w.app().clock().monotonic_ms() - before;
  });
  w.run();
  platform::forget_end_request();
  EXPECT_TRUE(w.app().quitting());
  EXPECT_LT(enemy_phase_ms, 1000u) << "its banners alone pause 1900 ms";
  const auto autosaves = list_autosaves(autosave_folder(w.g().base));
  ASSERT_EQ(autosaves.size(), 2u) << "the two phases' autosaves; the ending's is the second's game";
  EXPECT_EQ(stored_turn_of(autosaves[0]), 1) << "its load goes on with turn 2";
}

TEST(BattleEnd, WithoutTheMissionEndScreenTheResultIsToldAndTheWindowCloses) {
  BattleWindowRig w;
  w.open().then([&] { QuitMission(w.g()); });
  w.ui().then([&] {
    EXPECT_TRUE(w.shows("MISSION OVER"));
    EXPECT_TRUE(w.shows("MISSION ABORTED"));
    EXPECT_TRUE(w.shows("Score: "));
  });
  w.ui().key(platform::KEY_ENTER).then([&] {
    EXPECT_FALSE(w.battle.visible());
    EXPECT_EQ(w.app().active_form(), &w.rig.below) << "back where the battle was opened from";
    EXPECT_EQ(list_autosaves(autosave_folder(w.g().base)).size(), 1u)
        << "only the first phase's: an ended battle is not saved";
  });
  w.run();
}

// A free two-by-two block of sea, for a ship lying south-east on it.
std::optional<Square> free_block(const GameState& s) {
  for (int X = 2; X <= s.map_width; ++X)
    for (int Y = 2; Y <= s.map_height; ++Y)
      if (free_sea(s, X, Y) && free_sea(s, X - 1, Y - 1) && free_sea(s, X - 1, Y) && free_sea(s, X, Y - 1))
        return Square{X, Y};
  return std::nullopt;
}

int corner_count(const GameState& s, int X, int Y) { return terrain_code(s, X, Y) % 10; }

TEST(BattleLoad, TheFirstPaintOfALoadedGamePutsTheCornerPiecesBackOnce) {
  BattleWindowRig w;
  GameState& s = w.s();
  take_unit_off_map(s, kCruiser);
  const std::optional<Square> at = free_block(s);
  ASSERT_TRUE(at);
  unit(s, kCruiser).heading = 1;  // south-east: the second square lies north-west of it
  ASSERT_TRUE(put_unit_on_map(s, kCruiser, at->column, at->row));
  const std::filesystem::path file = saves_folder(w.g().base) / "diagonal.sav";
  std::string error;
  ASSERT_TRUE(save_game(s, 0, file, error)) << error;
  ASSERT_TRUE(load_game_for_play(w.g(), file).ok);
  s.game_loaded = 0;  // past the briefing
  const int X = at->column, Y = at->row;
  EXPECT_EQ(corner_count(s, X - 1, Y), 0) << "a saved game holds no corner pieces";
  w.open().then([&] {
    EXPECT_EQ(s.reload_flag, 0);
    EXPECT_EQ(corner_count(s, X - 1, Y), 1);
    EXPECT_EQ(corner_count(s, X, Y - 1), 1);
    EXPECT_NE(overlay_at(s, X - 1, Y), 0);
    w.battle.invalidate_paint();
  });
  w.ui().wait(10).then([&] {
    EXPECT_EQ(corner_count(s, X - 1, Y), 1) << "a later paint adds none";
    EXPECT_EQ(corner_count(s, X, Y - 1), 1);
  });
  w.run();
}

}  // namespace
}  // namespace thalvane
