// The texts of the turn message window by kind: the turn report with the time
// left for each level of success, the information and warning notices, the
// port captures and the about message.
#include "battle/TurnMessageTexts.h"

#include "rules/MessageKinds.h"
#include "world/PlaceNames.h"
#include "world/ScenarioRecord.h"
#include "world/Version.h"

namespace thalvane {

namespace {

using platform::Color;
namespace colors = platform::colors;

// Builds the contents of the turn message window from a message kind and the game state.
// compose_turn_message starts from a default TurnMessage, sets the flag and, for three air force
// kinds, colours and background, then passes it by reference to the one filler that matches the
// kind. The fillers write only the lines they need, so the rest keep their defaults. The port
// codes are treated as one run, captures first and losses after, which port_text splits at
// kLastPortTaken. A kind that matches no branch comes back with no text added here.
constexpr int kFirstPortTaken = port_liberated_message(1), kLastPortTaken = port_liberated_message(30);
constexpr int kLastPortLost = port_conquered_message(30);

// Replaces the text of the first five lines and leaves their colours alone, so colours set earlier
// survive. An empty string blanks a line.
void set_lines(TurnMessage& m, std::array<const char*, 5> texts) {
  for (std::size_t i = 0; i < texts.size(); ++i) m.lines[i].text = texts[i];
}

// Both ends are included: 0 to 3 colours four lines.
void colour_lines(TurnMessage& m, std::size_t first, std::size_t last, Color color) {
  for (std::size_t i = first; i <= last; ++i) m.lines[i].color = color;
}

// Types 2 and 4 count things (ports held, ships brought in) against one
// last turn; types 1, 3 and 5 give a turn for each level of success.
void turn_report(const GameState& s, TurnMessage& m) {
  // Leaving here keeps the report blank and offers_save at its default once the mission is over.
  if (s.mission_over) return;
  m.offers_save = true;
  const int n = s.GVREME;
  const VictoryRecord& v = s.victory[1];
  m.lines[0].text = "TURN " + std::to_string(n);
  const auto& t = v.thresholds;
  switch (v.mission_type) {
    case MISSION_CONQUER_PORTS:
    case MISSION_ELIMINATE_TYPE:
    case MISSION_DESTROY_ALL:
      m.lines[1].text = "MAJOR VICTORY: " + turns_left_text(t[0], n);
      m.lines[2].text = "VICTORY: " + turns_left_text(t[1], n);
      m.lines[3].text = "MINOR VICTORY: " + turns_left_text(t[2], n);
      break;
    case MISSION_DEFEND_PORTS:
    case MISSION_ESCORT: {
      const char* what = v.mission_type == MISSION_ESCORT ? " escorted ships" : " friendly Major Ports";
      m.lines[1].text = "Time left: " + turns_left_text(v.turns, n);
      // The thresholds are amounts for these two types, so they print unchanged from turn to turn;
      // the countdown above uses v.turns instead.
      m.lines[2].text = "Major victory: " + std::to_string(t[0]) + what;
      m.lines[3].text = "Victory: " + std::to_string(t[1]) + what;
      m.lines[4].text = "Minor victory: " + std::to_string(t[2]) + what;
      break;
    }
    // Another mission type shows just the turn number, still with the offer to save.
    default:
      break;
  }
}

void information(TurnMessage& m, int kind, const std::string& next_mission) {
  // Set before the switch so that kinds which fill single lines, or have no case, still carry the
  // heading.
  m.lines[0].text = "INFORMATION";
  switch (kind) {
    case MESSAGE_AIR_FORCE_DEPLOYED: set_lines(m, {"INFORMATION", "Air Force deployment is complete.", "Continue the mission", "", ""}); break;
    case MESSAGE_DEPLOY_AIR_FORCE:
      set_lines(m, {"INFORMATION", "Deploy Air Force units:", "1. Left click to select plane",
                    "2. Left click to deploy on map", ""});
      break;
    case MESSAGE_AIR_UNIT_MISPLACED:
      set_lines(m, {"INFORMATION", "Air unit must be placed on", "clear land in radius of 3 squares",
                    "around friendly controlled port", ""});
      break;
    case MESSAGE_NEXT_MISSION:
      m.lines[2].text = "YOUR NEXT MISSION:";
      m.lines[4].text = next_mission;
      break;
    case MESSAGE_OUT_OF_RESOURCES: m.lines[2].text = "OUT OF RESOURCES"; break;
    default: break;
  }
}

void about(TurnMessage& m) {
  m.lines[0].text = std::string("THALVANE ") + kVersionText;
  m.lines[1].text = "How to play: the help page";
  m.lines[2].text = "Naval war in the Pacific and the Atlantic,";
  m.lines[3].text = "made anew for the Linux desktop";
  m.lines[4].text = "by the Thalvane developers";
  m.lines[1].color = colors::red;
  m.line2_is_link = true;
}

void port_text(const GameState& s, TurnMessage& m, int kind) {
  const bool taken = kind <= kLastPortTaken;
  m.lines[0] = {std::to_string(s.GVREME) + ". TURN", colors::black, 11};
  const Color color = taken ? colors::navy : colors::red;
  // Relies on a port code being its base plus the port number: MESSAGE_PORT_LIBERATED + 5 gives
  // port 5.
  const int port = kind - (taken ? MESSAGE_PORT_LIBERATED : MESSAGE_PORT_CONQUERED);
  m.lines[1] = {taken ? "You have liberated" : "Enemy has conquered", color, 13};
  m.lines[2] = {port_name(s, port), color, 13};
  m.background = taken ? "\\BMP\\MENI\\LUKAPC.JPG" : "\\BMP\\MENI\\LUKA.JPG";
  // A loss shows the conqueror's flag in place of the player's. The value is not checked here; the
  // caller does that afterwards.
  if (!taken) m.flag_nation = s.computer_nation;
}

void warning(TurnMessage& m, int kind) {
  static constexpr std::array<std::array<const char*, 5>, 5> kWarnings = {{
      {"WARNING", "Factories under heavy attack", "You cant purchase any ship/plane in this mission.", "", ""},
      {"WARNING", "Storm ocean", "You cant have subs in this mission.", "", ""},
      {"WARNING", "Bad airfields on islands.", "You cant have planes in this mission.", "", ""},
      {"WARNING", "Bad weather.", "You cant have planes or carriers", "in this mission", ""},
      {"WARNING", "You dont control any port", "to deploy planes around", "", ""},
  }};
  // The rows must stay in the order of the message codes, starting at MESSAGE_NO_PURCHASES. The
  // index is unchecked, so the caller's range test is what keeps kind within the five rows.
  set_lines(m, kWarnings[std::size_t(kind - MESSAGE_NO_PURCHASES)]);
}

}  // namespace

// The current turn counts as one of those left. With limit 10, turn 7 gives 10 - 7 + 1 = "4
// TURNS", turn 10 gives "LAST TURN" and turn 11 gives "-".
std::string turns_left_text(int limit, int n) {
  if (n < limit) return std::to_string(limit - n + 1) + " TURNS";
  return n == limit ? "LAST TURN" : "-";
}

TurnMessage compose_turn_message(const GameState& s, int kind, const std::string& next_mission) {
  TurnMessage m;
  // The player's flag; an empty nation (the menu's about box) shows the first.
  m.flag_nation = s.player_nation >= 1 && s.player_nation <= 4 ? s.player_nation : 1;
  // These kinds also reach information below, which changes text only, so the red and the
  // background stay. The fifth line is not coloured.
  if (kind == MESSAGE_AIR_FORCE_DEPLOYED || kind == MESSAGE_DEPLOY_AIR_FORCE || kind == MESSAGE_AIR_UNIT_MISPLACED) {
    colour_lines(m, 0, 3, colors::red);
    m.background = "\\BMP\\MENI\\AVIO.JPG";
  }
  if (kind == MESSAGE_TURN_REPORT) turn_report(s, m);
  else if (kind == MESSAGE_ABOUT) about(m);
  else if (kind >= MESSAGE_AIR_FORCE_DEPLOYED && kind <= MESSAGE_PORT_LIBERATED) information(m, kind, next_mission);
  else if (kind >= kFirstPortTaken && kind <= kLastPortLost) port_text(s, m, kind);
  else if (kind >= MESSAGE_NO_PURCHASES && kind <= MESSAGE_NO_PORT_FOR_AIRCRAFT) warning(m, kind);
  // Repeated after the fillers because port_text may have put in computer_nation, which can lie
  // outside 1 to 4.
  if (m.flag_nation < 1 || m.flag_nation > 4) m.flag_nation = 1;
  return m;
}

}  // namespace thalvane
