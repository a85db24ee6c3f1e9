// The 56-byte unit record as bytes, field by field in file order (byte 55 is
// padding). Saved games store every unit, and their header records, in this
// shape.
#pragma once

#include "world/ByteIO.h"
#include "world/GameState.h"

namespace thalvane {

// Reads one record at the reader's position; a short input marks it overrun.
UnitRecord read_unit_record(ByteReader& in);
// Appends (or overwrites at the writer's position) one 56-byte record.
void write_unit_record(ByteWriter& out, const UnitRecord& u);

}  // namespace thalvane
