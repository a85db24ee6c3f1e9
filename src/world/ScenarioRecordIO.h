// The 168-byte scenario record as bytes, field by field. Bytes 70, 71 and 75
// are padding: written as 0, ignored when read.
#pragma once

#include "world/ByteIO.h"
#include "world/ScenarioRecord.h"

namespace thalvane {

// Reads one record at the reader's position; a short input marks it overrun.
ScenarioRecord read_scenario_record(ByteReader& in);
// Appends one 168-byte record.
void write_scenario_record(ByteWriter& out, const ScenarioRecord& r);

}  // namespace thalvane
