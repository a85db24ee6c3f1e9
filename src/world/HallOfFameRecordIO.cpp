// Hall of fame record fields at their offsets: 0 name (16), 16 nation, 17
// key, 18 mission (26), 44 game type, 45 reserved, 46 score, 48 major
// victories, 49 victories, 50 minor victories, 51 rank.
#include "world/HallOfFameRecordIO.h"

namespace thalvane {

namespace {

template <class Record, class Io>
void visit_fields(Record& r, Io& io) {
  io.text(r.name);
  io.u8(r.nation), io.u8(r.key);
  io.text(r.mission);
  io.u8(r.game_type), io.u8(r.reserved);
  io.u16(r.score);
  io.u8(r.major_victories), io.u8(r.victories), io.u8(r.minor_victories);
  io.u8(r.rank);
}

}  // namespace

HallOfFameRecord read_hall_of_fame_record(ByteReader& in) {
  HallOfFameRecord r;
  FieldReading io{in};
  visit_fields(r, io);
  return r;
}

void write_hall_of_fame_record(ByteWriter& out, const HallOfFameRecord& r) {
  FieldWriting io{out};
  visit_fields(r, io);
}

}  // namespace thalvane
