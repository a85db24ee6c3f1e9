// The end of a mission: the closing score event, the campaign's bookkeeping,
// and the hand-over to the mission end screen. Also the HQ screen's quit.
#pragma once

#include "world/Game.h"

namespace thalvane {

// The HQ screen's question before QuitMission.
constexpr const char* kQuitQuestion = "Are you sure you want to quit the mission?";

// Scores the end, records a won campaign mission (or finishes the campaign),
// clears the event log and hands over to the mission end screen.
void EndMission(Game& g);

// The player quits (after answering yes): the mission ends as aborted.
void QuitMission(Game& g);

// Stores the mission's result, score and value in the campaign record and
// carries the production points (none when in debt) and the score on.
void RecordCampaignMission(Game& g);

// The scenario key of mission k of the current campaign, read from the
// scenario catalogue (the last campaign record with the campaign's key); 0
// when there is none, which finishes the campaign.
int NextCampaignMission(Game& g, int k);

}  // namespace thalvane
