// Victory evaluation and scoring, the part of the scores that the rules
// call during play (it needs only the world and the view interface).
//   Victory.h     CheckVictoryNow, CheckVictoryEndOfTurn, results
//   ScoreEvent.h  ScoreEvent and the turns left
//   Ranks.h       MissionValue, MissionRank, CampaignRank, RankName
//   EndMission.h  EndMission, QuitMission, the campaign record
//   Rounding.h    halves to even on exact ratios
#pragma once

#include "scores/victory/EndMission.h"
#include "scores/victory/Ranks.h"
#include "scores/victory/Rounding.h"
#include "scores/victory/ScoreEvent.h"
#include "scores/victory/Victory.h"
