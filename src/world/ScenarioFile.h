// The scenario catalogue file, base + "/BAZE/SCEN/SCENARIO.FLS": 168-byte
// records without a header, record n (1-based) at offset 168 (n - 1).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Paths.h"
#include "world/ScenarioRecord.h"

namespace thalvane {

// The base-relative name of the catalogue file.
constexpr std::string_view kScenarioFileName = "/BAZE/SCEN/SCENARIO.FLS";

// The records of a catalogue, or why there are none.
struct ScenarioFileResult {
  std::vector<ScenarioRecord> records;  // in file order: records[n - 1] is number n
  std::string error;                    // names the file; empty when read
  bool ok() const { return error.empty(); }
};

// Reads catalogue bytes. A damaged catalogue is refused whole: no records, a
// size that is not a whole number of records, a record not numbered by its
// position, or a record whose check values do not match its fields.
// file_name only names the file in the message.
ScenarioFileResult parse_scenario_file(std::span<const std::uint8_t> bytes, std::string_view file_name);
// Reads the catalogue file of a base directory.
ScenarioFileResult read_scenario_file(const platform::BaseDirectory& base);

// The check values the builder writes and the reader compares, so that a
// damaged or foreign file is not taken for a catalogue:
//   A = 3 x map number + 7 x record number
//   B = 5 x major-victory + 3 x victory + 2 x minor-victory threshold of side 1
// both modulo 2^16.
std::uint16_t check_value_a(const ScenarioRecord& r);
std::uint16_t check_value_b(const ScenarioRecord& r);

// The file bytes of a catalogue: the records in order up to the first whose
// number is 0, each with its check values filled in.
std::vector<std::uint8_t> build_scenario_file(const std::vector<ScenarioRecord>& records);

}  // namespace thalvane
