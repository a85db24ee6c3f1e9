// The campaign's progression at the end of a mission.
#include "scores/CampaignProgression.h"

#include "rules/EndMission.h"
#include "world/Resets.h"
#include "world/ScenarioFile.h"
#include "world/ScenarioQueries.h"

namespace thalvane {

namespace {

// An unreadable scenario file, or a number of 0 for the key, gives an empty name. Numbers count
// from 1, so number 1 is records[0].
std::string scenario_name_of_key(const platform::BaseDirectory& base, int key) {
  const ScenarioFileResult file = read_scenario_file(base);
  const int number = file.ok() ? number_of_key(file.records, key) : 0;
  return number > 0 ? file.records[std::size_t(number - 1)].name.str() : std::string();
}

}  // namespace

std::optional<std::uint16_t> score_offered(const GameState& s) {
  if (!is_victory(s.mission_result)) return std::nullopt;
  if (s.TIP_IGRE != GAME_CAMPAIGN) return s.BOD;
  // Ask for this before leave_mission, which empties a finished campaign.
  if (s.campaign.finished) return s.campaign.score;
  return std::nullopt;
}

std::optional<NextMission> leave_mission(Game& g) {
  GameState& s = g.s;
  // Taken before the reset, so the choice below rests on the mission being left, whatever the
  // reset clears.
  const bool won = is_victory(s.mission_result);
  full_reset(s);
  // With its type changed, a lost campaign also takes the return below and its position is not
  // advanced.
  if (s.TIP_IGRE == GAME_CAMPAIGN && !won) s.TIP_IGRE = GAME_SINGLE_MISSION;
  if (s.TIP_IGRE != GAME_CAMPAIGN) {
    economy_reset(s);
    return std::nullopt;
  }
  s.campaign.position = static_cast<std::uint8_t>(s.campaign.position + 1);
  const int key = NextCampaignMission(g, s.campaign.position);
  // Key 0 ends the campaign too, before it can reach IDX_SCEN.
  if (s.campaign.finished || key == 0) {
    economy_reset(s);
    return std::nullopt;
  }
  s.IDX_SCEN = static_cast<std::uint8_t>(key);
  return NextMission{key, scenario_name_of_key(g.base, key)};
}

}  // namespace thalvane
