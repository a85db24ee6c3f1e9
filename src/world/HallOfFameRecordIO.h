// The 52-byte hall of fame record as bytes, field by field.
#pragma once

#include "world/ByteIO.h"
#include "world/HallOfFameRecord.h"

namespace thalvane {

// Reads one record at the reader's position; a short input marks it overrun.
HallOfFameRecord read_hall_of_fame_record(ByteReader& in);
// Appends one 52-byte record.
void write_hall_of_fame_record(ByteWriter& out, const HallOfFameRecord& r);

}  // namespace thalvane
