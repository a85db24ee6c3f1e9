// Scenario record fields at their offsets: 0 number, 2 key, 3 kind, 4 name
// (26), 30 text (11), 41 player nation, 42 computer nation, 43 text (11),
// 54 campaign missions (16), 70-71 padding, 72 map number, 74 texture row,
// 75 padding, 76 check A, 78 check B, 80 starting points, 82 port guns,
// 84 gun class, 85, 86, 87 port attack interval, 88 restriction, 89 garrison
// flag, 90 and 101 the victory records (11 each), 112 and 128 the named ships
// (16 each), 144-145 their types, 146-147 deployment classes, 148 six fixed
// placements (3 each), 166 fixed heading, 167 reserved.
#include "world/ScenarioRecordIO.h"

namespace thalvane {

namespace {

// Every field in order, for the reading and the writing visitor.
template <class Victory, class Io>
void visit_victory(Victory& v, Io& io) {
  io.u8(v.mission_type);
  for (auto& t : v.thresholds) io.u8(t);
  io.u8(v.byte4), io.u8(v.goal_type), io.u8(v.goal_count), io.u8(v.escort_port);
  io.u8(v.escorted), io.u8(v.byte9), io.u8(v.turns);
}

template <class Record, class Io>
void visit_fields(Record& r, Io& io) {
  io.u16(r.number), io.u8(r.key), io.u8(r.kind);
  io.text(r.name), io.text(r.text1);
  io.u8(r.player_nation), io.u8(r.computer_nation);
  io.text(r.text2);
  for (auto& key : r.campaign_missions) io.u8(key);
  io.padding(2);
  io.u16(r.map_number), io.u8(r.texture_row);
  io.padding(1);
  io.u16(r.check_a), io.u16(r.check_b), io.u16(r.starting_points), io.u16(r.port_guns);
  io.u8(r.gun_class), io.u8(r.byte85), io.u8(r.byte86);
  io.u8(r.port_attack_interval), io.u8(r.restriction), io.u8(r.garrison_flag);
  visit_victory(r.victory1, io);
  visit_victory(r.victory2, io);
  io.text(r.named_ship1), io.text(r.named_ship2);
  io.u8(r.named_ship1_type), io.u8(r.named_ship2_type);
  io.u8(r.deployment_class1), io.u8(r.deployment_class2);
  for (auto& p : r.fixed_placements) io.u8(p.type), io.u8(p.column), io.u8(p.row);
  io.u8(r.fixed_heading), io.u8(r.reserved);
}

}  // namespace

ScenarioRecord read_scenario_record(ByteReader& in) {
  ScenarioRecord r;
  FieldReading io{in};
  visit_fields(r, io);
  return r;
}

void write_scenario_record(ByteWriter& out, const ScenarioRecord& r) {
  FieldWriting io{out};
  visit_fields(r, io);
}

}  // namespace thalvane
