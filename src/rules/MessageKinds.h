// The kinds of the turn message screen. Whoever wants a message shown sets
// its kind and opens the screen (show_message); the screen builds its texts
// from the kind.
#pragma once

namespace thalvane {

enum MessageKind : int {
  MESSAGE_TURN_REPORT = 1,                // the start of the player phase
  MESSAGE_AIR_FORCE_DEPLOYED = 51,        // the last aircraft has been placed
  MESSAGE_DEPLOY_AIR_FORCE = 52,          // aircraft deployment begins
  MESSAGE_ABOUT = 53,                     // the main menu's About button
  MESSAGE_AIR_UNIT_MISPLACED = 54,        // an aircraft put where it may not be placed
  MESSAGE_NEXT_MISSION = 55,              // the campaign goes on
  MESSAGE_OUT_OF_RESOURCES = 57,          // the purchase screen: too few production points
  MESSAGE_PORT_LIBERATED = 100,           // + port number: the player took it from the computer
  MESSAGE_PORT_CONQUERED = 130,           // + port number: the computer took it
  MESSAGE_NO_PURCHASES = 251,             // the purchase screen, for what the mission forbids
  MESSAGE_NO_SUBMARINES = 252,
  MESSAGE_NO_AIRCRAFT = 253,
  MESSAGE_NO_AIRCRAFT_OR_CARRIERS = 254,
  MESSAGE_NO_PORT_FOR_AIRCRAFT = 255,
};

// The message of port p (1..25) changing hands.
constexpr int port_liberated_message(int p) { return MESSAGE_PORT_LIBERATED + p; }
constexpr int port_conquered_message(int p) { return MESSAGE_PORT_CONQUERED + p; }

}  // namespace thalvane
