// The rules of play: the turn engine and the order executor shared by both
// sides, detection, combat, repair and standing, movement range and path
// search, the port, escort and air-base rules both sides meet, unit creation,
// and victory, scores and the end of a mission. They change the game state
// and tell the battle window what to show through BattleView.
//   BattleView.h     the interface to the battle window; NullView.h, RecordingView.h
//   MessageKinds.h   the turn message screen's kinds; EffectNumbers.h: the sound effects
//   TurnSequence.h   player phase, next unit, enemy phase, view centre, acted-units bar
//   Orders.h         carry_out_order, adjust_target, move_one_step, in_view
//   MovementRange.h  shown range and reach mask; PathSearch.h: find_path
//   Detection.h      look_around, targets, new contacts, hiding the enemy
//   Combat.h         attack, may_fire_at, fire_one_shot, destroy_unit, range circle
//   Repair.h         repair amount, Repair button, repair, stand
//   CornerPieces.h   corner pieces of diagonal ships
//   RangePatterns.h  the six range patterns
//   Pause.h          pause with the 15 ms allowance
//   Invariants.h     the state checks tests run after every order
//   PortCapture.h    ports changing hands; Escort.h: escorted ships arriving
//   AirBase.h        where the player may place an aircraft
//   UnitCreation.h   CreateUnit, home-zone placement, NameUnit; UnitNames.h: the name files
//   PurchaseRules.h  what the player may buy, the refusals, a bought unit joining the fleet
//   Victory.h        CheckVictoryNow, CheckVictoryEndOfTurn, results
//   ScoreEvent.h     ScoreEvent and the turns left
//   Ranks.h          MissionValue, MissionRank, CampaignRank, RankName
//   EndMission.h     EndMission, QuitMission, the campaign record
//   Rounding.h       halves to even on exact ratios
#pragma once

#include "rules/AirBase.h"
#include "rules/BattleView.h"
#include "rules/Combat.h"
#include "rules/CornerPieces.h"
#include "rules/Detection.h"
#include "rules/EffectNumbers.h"
#include "rules/EndMission.h"
#include "rules/Escort.h"
#include "rules/Invariants.h"
#include "rules/MessageKinds.h"
#include "rules/MovementRange.h"
#include "rules/NullView.h"
#include "rules/Orders.h"
#include "rules/PathSearch.h"
#include "rules/Pause.h"
#include "rules/PortCapture.h"
#include "rules/PurchaseRules.h"
#include "rules/RangePatterns.h"
#include "rules/Ranks.h"
#include "rules/RecordingView.h"
#include "rules/Repair.h"
#include "rules/Rounding.h"
#include "rules/ScoreEvent.h"
#include "rules/Terrain.h"
#include "rules/TurnSequence.h"
#include "rules/UnitCreation.h"
#include "rules/UnitNames.h"
#include "rules/UnitText.h"
#include "rules/Victory.h"
