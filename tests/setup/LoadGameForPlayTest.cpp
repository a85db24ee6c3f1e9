// LOAD GAME: a saved game read and readied to be played on, its computer
// groups rebuilt, its first player phase giving the units their shots.
#include "setup/LoadGameForPlay.h"

#include <gtest/gtest.h>

#include "rules/RecordingView.h"
#include "rules/TurnSequence.h"
#include "setup/ChooseGame.h"
#include "setup/MiniSea.h"
#include "setup/SavedGame.h"
#include "world/MapPlacement.h"
#include "world/ScenarioFile.h"
#include "world/Units.h"

namespace thalvane {
namespace {

using testing::TempTree;

class LoadGameForPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::write_mini_sea(tree);
    prepared->s.difficulty = CAPTAIN;
    ASSERT_TRUE(choose_game(*prepared, read_scenario_file(prepared->base).records, 1).ok);
    ASSERT_TRUE(build_mission(*prepared).ok);
  }
  // Saves the prepared game, changed first, and loads it for play into loaded.
  LoadResult save_and_load(int stored_turn = 4) {
    const auto file = tree.root() / "SAVE" / "game.sav";
    std::filesystem::create_directories(file.parent_path());
    std::string error;
    EXPECT_TRUE(save_game(prepared->s, stored_turn, file, error)) << error;
    return load_game_for_play(*loaded, file);
  }
  GameState& s() { return prepared->s; }
  const Group& group(int k) { return loaded->s.groups[k]; }

  TempTree tree;
  std::unique_ptr<Game> prepared = tree.game();
  std::unique_ptr<Game> loaded = tree.game();
};

TEST_F(LoadGameForPlay, MarksTheGameLoadedAndToBeResumed) {
  loaded->s.mission_over = 1;  // the mission before
  ASSERT_TRUE(save_and_load().ok);
  EXPECT_EQ(loaded->s.mission_over, 0);
  EXPECT_EQ(loaded->s.reload_flag, 1);
  EXPECT_EQ(loaded->s.game_loaded, 1);
  EXPECT_EQ(loaded->s.GVREME, 4);
}

// The ships of group 1 patrol a rail in sea zone 6 (the group is rebuilt in
// the computer's home zone 2); those of group 5 are still at home.
TEST_F(LoadGameForPlay, RebuildsTheGroupsInTheZonesTheirShipsWereSentTo) {
  for (const int id : {60201, 60202, 60203}) unit(s(), id).STANJE = 2;
  for (const int id : {60209, 60210, 60211}) unit(s(), id).ZONA = 2, unit(s(), id).STANJE = 0;
  ASSERT_TRUE(save_and_load().ok);
  EXPECT_EQ(group(1).BRODOVI, (std::array<std::uint16_t, 4>{60201, 60202, 60203, 0}));
  EXPECT_EQ(group(1).BrBRODOVA_U_GR, 3);
  EXPECT_EQ(group(1).ZONA_GRUPE, 6);
  EXPECT_EQ(unit(loaded->s, 60201).STANJE, 11) << "it waits for a sector of its zone";
  EXPECT_EQ(group(5).ZONA_GRUPE, 2);
  EXPECT_EQ(unit(loaded->s, 60209).STANJE, 0);
}

// Group 5 lost its three ships and was formed afresh for a reinforcement;
// a fourth sunk ship names it too.
TEST_F(LoadGameForPlay, AGroupFormedAfreshListsItsNewShipAndNotItsSunkOnes) {
  unit(s(), 60206).GRUPA = 5;
  for (const int id : {60206, 60209, 60210, 60211}) {
    take_unit_off_map(s(), id);
    unit(s(), id).exists = 0;
  }
  unit(s(), 60213) = unit(s(), 60210);
  unit(s(), 60213).exists = 1;
  ASSERT_TRUE(put_unit_on_map(s(), 60213, 18, 6));
  s().Br_PC_BROD = 13;
  ASSERT_TRUE(save_and_load().ok);
  EXPECT_EQ(group(5).BRODOVI, (std::array<std::uint16_t, 4>{60213, 0, 0, 0}));
  EXPECT_EQ(group(5).BrBRODOVA_U_GR, 1);
}

// Saved from the HQ screen after the first unit had fired its shots.
TEST_F(LoadGameForPlay, TheFirstPlayerPhaseGivesEveryUnitItsShots) {
  unit(s(), 60001).PALJBA = 0, unit(s(), 60001).acted = 1;
  ASSERT_TRUE(save_and_load(6).ok);
  RecordingView view(*loaded->clock);
  view.set_active(true);
  loaded->view = &view;
  start_player_phase(*loaded);
  EXPECT_EQ(loaded->s.GVREME, 7);
  EXPECT_EQ(unit(loaded->s, 60001).PALJBA, loaded->types.type(unit(loaded->s, 60001).TIP).shots_per_turn);
  EXPECT_EQ(unit(loaded->s, 60001).acted, 0);
}

TEST_F(LoadGameForPlay, ARefusedFileLeavesTheGameAsItWas) {
  loaded->s.mission_over = 1;
  const LoadResult result = load_game_for_play(*loaded, tree.root() / "SAVE" / "none.sav");
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(loaded->s.mission_over, 1);
  EXPECT_EQ(loaded->s.reload_flag, 0);
  EXPECT_EQ(loaded->s.game_loaded, 0);
}

}  // namespace
}  // namespace thalvane
