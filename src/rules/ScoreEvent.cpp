// The score events as a table of effects.
#include "rules/ScoreEvent.h"

#include <algorithm>

#include "rules/BattleView.h"
#include "rules/Rounding.h"

namespace thalvane {

namespace {

// Indexed by mission_result; mission_end reads it for a victory only and adds 0 otherwise.
constexpr int kResultBonus[4] = {0, 100, 300, 500};
constexpr int kLongMissionThreshold = 47;  // byte 1 at or above: turns left count once
constexpr int kTurnBonus = 25;
constexpr int kDifficultyAdjustment = 50;

// BOD is 16 bits wide, so the sum is clamped in a wider type first: 65530 + 10 is stored as 65535
// instead of wrapping round to 4.
void add_score(GameState& s, long long points) {
  s.BOD = static_cast<std::uint16_t>(std::clamp<long long>(s.BOD + points, 0, 65535));
}

// A percentage of the type's price, rounded.
long long price_share(const Game& g, int type, int percent) {
  // Multiplying before dividing keeps the ratio exact for the rounding: 10 percent of a price of
  // 25 is 250 / 100, a half, which goes to the even 2, while a price of 35 gives 4.
  return rounded_ratio(static_cast<long long>(g.types.type(type).price) * percent, 100);
}

// With 40 points in BOD, victory result 2, 3 turns left and a first threshold below 47, the score
// is 40 + 300 + 75 = 415, or 365 for a CADET.
void mission_end(GameState& s) {
  const int result = s.mission_result;
  long long score = s.BOD + (is_victory(result) ? kResultBonus[result] : 0);
  const int left = turns_left(s);
  score += s.victory[1].thresholds[0] >= kLongMissionThreshold ? left : kTurnBonus * left;
  // A score below 50 is left whole instead of going negative: 49 stays 49, but 50 becomes 0.
  if (s.difficulty == CADET && score >= kDifficultyAdjustment) score -= kDifficultyAdjustment;
  if (s.difficulty == ADMIRAL) score += kDifficultyAdjustment;
  // The total already contains the old BOD, so it is cleared first or those points would count
  // twice.
  s.BOD = 0;
  add_score(s, score);
}

}  // namespace

// Turn-limited missions (1, 3, 5) count from the limit of the result reached;
// missions that end at their last turn (2, 4, 6) from that turn.
int turns_left(const GameState& s) {
  const VictoryRecord& v = s.victory[1];
  const int result = s.mission_result;
  if (!is_victory(result)) return 0;
  switch (v.mission_type) {
    case MISSION_CONQUER_PORTS:
    case MISSION_ELIMINATE_TYPE:
    case MISSION_DESTROY_ALL:
      // The thresholds run from the best result down: result 3 reads entry 0 and result 1 reads
      // entry 2.
      return v.thresholds[3 - result] - s.GVREME;
    case MISSION_DEFEND_PORTS:
    case MISSION_ESCORT:
    case MISSION_SINK_TRANSPORTS:
      return v.turns - s.GVREME;
    default:
      return 0;
  }
}

void ScoreEvent(Game& g, int event, int type) {
  GameState& s = g.s;
  switch (event) {
    case SCORE_MAJOR_PORT:
      s.PARE_JA += 30;
      break;
    case SCORE_OTHER_PORT:
      s.PARE_JA += 15, add_score(s, 8);
      break;
    case SCORE_ENEMY_SUNK:
      s.PARE_JA += static_cast<std::int32_t>(price_share(g, type, 14));
      // Where destroying everything is the goal, a sinking earns production points but no score.
      if (s.victory[1].mission_type != MISSION_DESTROY_ALL) add_score(s, price_share(g, type, 10));
      break;
    case SCORE_UNIT_LOST:
      s.PARE_JA -= static_cast<std::int32_t>(price_share(g, type, 14));
      break;
    case SCORE_ESCORT_ARRIVED:
      s.PARE_JA += 20;
      break;
    case SCORE_MISSION_END:
      mission_end(s);
      break;
    default:
      break;
  }
  view(g).show_points(s.PARE_JA, s.BOD);
}

}  // namespace thalvane
