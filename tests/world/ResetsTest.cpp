// The full reset, the economy reset and reset map.
#include "world/Resets.h"

#include <gtest/gtest.h>

#include "world/Grid.h"
#include "world/Units.h"

namespace thalvane {
namespace {

// A state in the middle of a mission, every reset field set.
GameState mid_mission(int game_type) {
  GameState s;
  s.TIP_IGRE = static_cast<std::uint8_t>(game_type);
  s.player_nation = NATION_GERMANY;
  s.computer_nation = NATION_BRITAIN;
  s.BR_SCEN = 30, s.IDX_SCEN = 150, s.BB_MAPE = 311;
  s.map_width = 40, s.map_height = 30;
  s.view_column = 5, s.view_row = 6;
  s.GVREME = 12, s.BOD = 300, s.BrBROD = 8, s.Br_PC_BROD = 9, s.BrAVION = 2, s.group_count = 3;
  s.NO_ZONA = 4, s.named_places_count = 6, s.computer_fleet_value = 900, s.GMARKobj = 60001;
  s.message_kind = 3, s.mission_prepared = 1, s.reload_flag = 1, s.G_MOD_IGRE = 2, s.G_MOD_GRUPNI = 1;
  s.PARE_JA = -35, s.PARE_PC = 400, s.mission_result = RESULT_VICTORY, s.difficulty = ADMIRAL;
  set_cell(s, 7, 8, 60001);
  set_overlay(s, 7, 8, 1516);
  unit(s, 60001).IME.set("Graf Spee");
  unit(s, 60001).X = 7, unit(s, 60001).exists = 1, unit(s, 60001).spare44 = {1, 2};
  s.groups[4].BrBRODOVA_U_GR = 3, s.groups[4].BRODOVI[0] = 60201, s.groups[4].TIP_SEKTORA_GRUPE = 'H';
  s.victory[1] = {MISSION_ESCORT, {4, 3, 2}, 0, 3, 0, 2, 1, 0, 11};
  s.losses.count = 1, s.ghosts.entries[0].column = 1, s.AODSTREL.count = 2;
  s.group_selection.count = 2;
  s.port_count = 22;
  // Every entry gets column 9, even those past the port count, so a test can see exactly how far a
  // reset clears the table.
  for (auto& p : s.ports) p.column = 9;
  s.campaign.number = 51, s.campaign.key = 205, s.campaign.missions[3].score = 77;
  return s;
}

TEST(FullReset, ClearsTheMission) {
  GameState s = mid_mission(GAME_SINGLE_MISSION);
  full_reset(s);
  EXPECT_EQ(s.BR_SCEN, 0);
  EXPECT_EQ(s.IDX_SCEN, 0);
  EXPECT_EQ(s.BB_MAPE, 0);
  // The map size goes to 96 x 96 rather than 0.
  EXPECT_EQ(s.map_width, 96);
  EXPECT_EQ(s.map_height, 96);
  EXPECT_EQ(s.grid, MapGrid{});
  EXPECT_EQ(s.overlay, MapGrid{});
  // Each value is paired with its name so that a failure in the loop below says which field was
  // left set. The nation is 0 here because the game type is a single mission.
  const std::pair<const char*, long> zeroed[] = {
      {"GVREME", s.GVREME},
      {"BOD", s.BOD},
      {"BrBROD", s.BrBROD},
      {"Br_PC_BROD", s.Br_PC_BROD},
      {"BrAVION", s.BrAVION},
      {"group count", s.group_count},
      {"NO_ZONA", s.NO_ZONA},
      {"named places", s.named_places_count},
      {"fleet value", s.computer_fleet_value},
      {"GMARKobj", s.GMARKobj},
      {"message kind", s.message_kind},
      {"mission prepared", s.mission_prepared},
      {"reload flag", s.reload_flag},
      {"G_MOD_IGRE", s.G_MOD_IGRE},
      {"G_MOD_GRUPNI", s.G_MOD_GRUPNI},
      {"computer nation", s.computer_nation},
      {"player nation", s.player_nation},
      {"view column", s.view_column},
      {"view row", s.view_row},
      {"group selection", s.group_selection.count},
      {"losses", s.losses.count},
      {"ghosts", s.ghosts.count()},
      {"ports", s.port_count},
  };
  for (const auto& [name, value] : zeroed) EXPECT_EQ(value, 0) << name;
}

TEST(FullReset, KeepsWhatTheGameKeeps) {
  GameState s = mid_mission(GAME_SINGLE_MISSION);
  full_reset(s);
  // The turn limit, the points and the campaign are not the full reset's.
  EXPECT_EQ(s.victory[1].turns, 11);
  EXPECT_EQ(s.victory[1].mission_type, 0);
  EXPECT_EQ(s.victory[1].thresholds, (std::array<std::uint8_t, 3>{0, 0, 0}));
  EXPECT_EQ(s.victory[1].escorted, 0);
  EXPECT_EQ(s.PARE_JA, -35);
  EXPECT_EQ(s.mission_result, RESULT_VICTORY);
  EXPECT_EQ(s.campaign.key, 205);
  // Ports past the 20th are left for the next map load to clear.
  EXPECT_EQ(s.ports[20].column, 0);
  EXPECT_EQ(s.ports[21].column, 9);
}

TEST(FullReset, ClearsUnitsButTheNameCharacters) {
  GameState s = mid_mission(GAME_SINGLE_MISSION);
  full_reset(s);
  const UnitRecord& u = unit(s, 60001);
  // Only the length is cleared. The old characters stay in the record, with the G of "Graf Spee"
  // still in first place, so a name must be read through its length.
  EXPECT_EQ(u.IME.len, 0);
  EXPECT_EQ(u.IME.chars[0], 'G');
  EXPECT_EQ(u.X, 0);
  EXPECT_EQ(u.exists, 0);
  EXPECT_EQ(u.spare44, (std::array<std::uint8_t, 2>{0, 0}));
}

TEST(FullReset, RenumbersTheGroups) {
  GameState s = mid_mission(GAME_SINGLE_MISSION);
  full_reset(s);
  // A cleared group is not all zeros: it gets its own index back as its number, counted from 1,
  // and a space as sector type, in place of the 'H' that group 4 had.
  for (int k = 1; k <= kMaxGroups; ++k) {
    EXPECT_EQ(s.groups[k].GRUPA_BR, k);
    EXPECT_EQ(s.groups[k].TIP_SEKTORA_GRUPE, ' ');
  }
  EXPECT_EQ(s.groups[4].BrBRODOVA_U_GR, 0);
  EXPECT_EQ(s.groups[4].BRODOVI[0], 0);
}

// mid_mission sets the same nation for each game type, so the type alone decides whether it
// survives.
TEST(FullReset, PlayerNationSurvivesOnlyInACampaign) {
  const std::pair<int, int> cases[] = {
      {GAME_CAMPAIGN, NATION_GERMANY}, {GAME_SINGLE_MISSION, 0}, {GAME_DEATH_MATCH, 0}};
  for (const auto& [game_type, nation] : cases) {
    GameState s = mid_mission(game_type);
    full_reset(s);
    EXPECT_EQ(s.player_nation, nation) << game_type;
  }
}

// Difficulty falls back to CAPTAIN. The player's nation is cleared even though this is a campaign,
// where the full reset would keep it, so the two resets are not interchangeable.
TEST(EconomyReset, ClearsPointsResultAndCampaign) {
  GameState s = mid_mission(GAME_CAMPAIGN);
  economy_reset(s);
  EXPECT_EQ(s.difficulty, CAPTAIN);
  EXPECT_EQ(s.PARE_JA, 0);
  EXPECT_EQ(s.PARE_PC, 0);
  EXPECT_EQ(s.BOD, 0);
  EXPECT_EQ(s.mission_result, 0);
  EXPECT_EQ(s.player_nation, 0);
  EXPECT_EQ(s.campaign.number, 0);
  EXPECT_EQ(s.campaign.key, 0);
  EXPECT_EQ(s.campaign.missions[3].score, 0);
  EXPECT_EQ(s.GVREME, 12);  // the mission's own state is the full reset's
}

TEST(ResetMap, DrawsSectorLinesOverAnEmptyMap) {
  GameState s = mid_mission(GAME_SINGLE_MISSION);
  s.map_width = 20;
  s.map_height = 17;
  // The cell lies beyond the 20 x 17 map set just above, so it shows that the reset walks only the
  // map in play and not the whole grid.
  set_cell(s, 30, 30, 555);  // outside the map in play: left alone
  reset_map(s);
  EXPECT_EQ(s.view_column + s.view_row, 0);
  const struct {
    // Every eighth column gets 4100, every eighth row 4200, and a crossing of the two 4300. So
    // (16, 17) is 4100, (20, 16) is 4200 and (16, 16) is 4300. Square (7, 8) held unit 60001
    // before the reset and now has the plain row line.
    int column, row, code;
  } cases[] = {{1, 1, 0},       {7, 7, 0},       {7, 8, 4200},     {8, 1, 4100},  {3, 8, 4200},
               {8, 8, 4300},    {16, 16, 4300},  {16, 17, 4100},   {20, 16, 4200}};
  for (const auto& c : cases) EXPECT_EQ(cell(s, c.column, c.row), c.code) << c.column << "," << c.row;
  EXPECT_EQ(overlay_at(s, 7, 8), 0);
  EXPECT_EQ(cell(s, 30, 30), 555);
}

}  // namespace
}  // namespace thalvane
