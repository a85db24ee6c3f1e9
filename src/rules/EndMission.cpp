// EndMission and what it records.
#include "rules/EndMission.h"

#include <algorithm>

#include "rules/BattleView.h"
#include "rules/Ranks.h"
#include "rules/ScoreEvent.h"
#include "world/ScenarioFile.h"

namespace thalvane {

namespace {

// Limits instead of wrapping: 70000 becomes 65535 and -5 becomes 0.
std::uint16_t clamped_u16(long long v) { return static_cast<std::uint16_t>(std::clamp<long long>(v, 0, 65535)); }

int campaign_mission_of(const std::vector<ScenarioRecord>& records, int key, int k) {
  // Searches from the back so that the last record with this key wins. Missions count from 1, so k
  // = 1 reads element 0; a k outside the list gives 0, the same answer as an unknown campaign.
  for (auto r = records.rbegin(); r != records.rend(); ++r) {
    if (r->kind != GAME_CAMPAIGN || r->key != key) continue;
    return k >= 1 && k <= static_cast<int>(r->campaign_missions.size()) ? r->campaign_missions[k - 1] : 0;
  }
  return 0;
}

}  // namespace

void EndMission(Game& g) {
  GameState& s = g.s;
  ScoreEvent(g, SCORE_MISSION_END, 0);
  if (s.TIP_IGRE == GAME_CAMPAIGN) {
    if (is_victory(s.mission_result)) {
      // The returned key is not needed here; the call matters because it marks the campaign
      // finished when no mission follows.
      NextCampaignMission(g, s.campaign.position + 1);
    } else {
      s.campaign.finished = 1;
    }
  }
  // Runs after the closing score event, so the points and score it stores are those that event
  // left.
  if (is_victory(s.mission_result)) RecordCampaignMission(g);
  view(g).clear_log();
  view(g).end_battle();
}

void QuitMission(Game& g) {
  g.s.mission_over = 1;
  g.s.mission_result = RESULT_ABORTED;
  EndMission(g);
}

void RecordCampaignMission(Game& g) {
  CampaignRecord& c = g.s.campaign;
  c.carried_points = clamped_u16(std::max(0, g.s.PARE_JA));
  // Added in a wider type so that the sum is limited and not wrapped: 65000 + 1000 is stored as
  // 65535.
  c.score = clamped_u16(static_cast<long long>(c.score) + g.s.BOD);
  // Only the per-mission entry depends on a valid position; the carried points and the score are
  // stored by now.
  if (c.position < 1 || c.position > kCampaignEntries) return;
  c.missions[c.position] = CampaignMission{g.s.mission_result, g.s.BOD, static_cast<std::uint16_t>(MissionValue(g))};
}

// A catalogue that cannot be read has no next mission either.
int NextCampaignMission(Game& g, int k) {
  const ScenarioFileResult file = read_scenario_file(g.base);
  const int key = file.ok() ? campaign_mission_of(file.records, g.s.campaign.key, k) : 0;
  if (key == 0) g.s.campaign.finished = 1;
  return key;
}

}  // namespace thalvane
