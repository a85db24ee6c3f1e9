// The end of a mission in words.
#include "battle/BattleEndText.h"

namespace thalvane {

namespace {

// Turns the mission result into fixed words and joins them with the score; a result outside the
// five named ones reads NO RESULT, so the text keeps its three lines.
const char* result_name(int result) {
  switch (result) {
    case RESULT_DEFEAT: return "DEFEAT";
    case RESULT_MINOR_VICTORY: return "MINOR VICTORY";
    case RESULT_VICTORY: return "VICTORY";
    case RESULT_MAJOR_VICTORY: return "MAJOR VICTORY";
    case RESULT_ABORTED: return "MISSION ABORTED";
    default: return "NO RESULT";
  }
}

}  // namespace

std::string battle_end_text(const GameState& s) {
  return std::string("MISSION OVER\n") + result_name(s.mission_result) + "\nScore: " + std::to_string(s.BOD);
}

}  // namespace thalvane
