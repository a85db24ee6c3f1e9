// Unit record fields at their offsets: 0 id, 2 X, 3 Y, 4 heading, 5 class
// flag, 6 IME (16), 22 STANJE, 23 X2, 24 Y2, 25 VID, 26-27 spare, 28 X3,
// 29 Y3, 30 ZONA, 31 SEKTOR, 32 SINA, 33 GRUPA, 34 speed, 35 range pattern,
// 36 oklop, 37 PALJBA, 38 TIP, 39 reserved, 40 POZADINA, 42 BMP, 44-45 spare,
// 46 selected, 47 acted, 48 turnarounds, 49 reserved, 50 ISPOD, 52 exists,
// 53 attacks suffered, 54 port artillery hit, 55 padding.
#include "world/UnitRecordIO.h"

namespace thalvane {

namespace {

// Every field in order, with one visitor for reading and one for writing, so
// the two can never disagree about the layout.
template <class Record, class Io>
void visit_fields(Record& u, Io&& io) {
  io.u16(u.id);
  io.u8(u.X), io.u8(u.Y), io.u8(u.heading), io.u8(u.class_flag);
  io.text(u.IME);
  io.u8(u.STANJE), io.u8(u.X2), io.u8(u.Y2), io.u8(u.VID);
  io.u8(u.spare26[0]), io.u8(u.spare26[1]);
  io.u8(u.X3), io.u8(u.Y3), io.u8(u.ZONA), io.u8(u.SEKTOR), io.u8(u.SINA), io.u8(u.GRUPA);
  io.u8(u.speed), io.u8(u.range_pattern), io.u8(u.oklop), io.u8(u.PALJBA), io.u8(u.TIP), io.u8(u.reserved39);
  io.u16(u.POZADINA);
  io.i16(u.BMP);
  io.u8(u.spare44[0]), io.u8(u.spare44[1]);
  io.u8(u.selected), io.u8(u.acted), io.u8(u.turnarounds), io.u8(u.reserved49);
  io.u16(u.ISPOD);
  io.u8(u.exists), io.u8(u.attacks_suffered), io.u8(u.port_artillery_hit), io.u8(u.pad55);
}

struct Reading {
  ByteReader& in;
  void u8(std::uint8_t& v) { v = in.u8(); }
  void u16(std::uint16_t& v) { v = in.u16(); }
  void i16(std::int16_t& v) { v = in.i16(); }
  void text(ShortString<15>& v) { v = read_short_string<15>(in); }
};

struct Writing {
  ByteWriter& out;
  void u8(std::uint8_t v) { out.u8(v); }
  void u16(std::uint16_t v) { out.u16(v); }
  void i16(std::int16_t v) { out.i16(v); }
  void text(const ShortString<15>& v) { write_short_string(out, v); }
};

}  // namespace

UnitRecord read_unit_record(ByteReader& in) {
  UnitRecord u;
  visit_fields(u, Reading{in});
  return u;
}

void write_unit_record(ByteWriter& out, const UnitRecord& u) { visit_fields(u, Writing{out}); }

}  // namespace thalvane
