// Reading and building the scenario catalogue file.
#include "world/ScenarioFile.h"

#include "platform/core/AtomicFile.h"
#include "world/ByteIO.h"
#include "world/ScenarioRecordIO.h"

namespace thalvane {

namespace {

// Why record n is not a record of a catalogue; empty when it is one.
std::string record_fault(const ScenarioRecord& r, std::size_t n) {
  const std::string which = "record " + std::to_string(n);
  // n counts from 1. The position is compared first, so a misplaced record is reported by its
  // number even when its check values fail too.
  if (static_cast<std::size_t>(r.number) != n) return which + " is numbered " + std::to_string(r.number);
  if (r.check_a != check_value_a(r) || r.check_b != check_value_b(r)) {
    return which + " does not match its check values";
  }
  return {};
}

}  // namespace

ScenarioFileResult parse_scenario_file(std::span<const std::uint8_t> bytes, std::string_view file_name) {
  const std::string file(file_name);
  // Zero bytes would pass the size test below, since 0 % 168 is 0, and would count as a catalogue
  // without records.
  if (bytes.empty()) return {{}, file + ": the scenario catalogue is empty"};
  if (bytes.size() % kScenarioRecordSize != 0) {
    return {{}, file + ": " + std::to_string(bytes.size()) + " bytes is not a whole number of 168-byte scenario records"};
  }
  ScenarioFileResult result;
  ByteReader in(bytes);
  while (in.remaining() > 0) {
    // The record is appended before it is checked, so that the vector's size is already its
    // 1-based position. On a fault the return drops the records read so far along with it.
    result.records.push_back(read_scenario_record(in));
    const std::string fault = record_fault(result.records.back(), result.records.size());
    if (!fault.empty()) return {{}, file + ": " + fault + "; the catalogue is damaged or not a scenario catalogue"};
  }
  return result;
}

ScenarioFileResult read_scenario_file(const platform::BaseDirectory& base) {
  const auto path = base.find(kScenarioFileName);
  std::vector<std::uint8_t> bytes;
  std::string error;
  if (!platform::read_whole_file(path, bytes, error)) return {{}, path.string() + ": cannot be read"};
  return parse_scenario_file(bytes, path.string());
}

std::uint16_t check_value_a(const ScenarioRecord& r) {
  // The sum is formed as int and the cast keeps its low 16 bits. Map 361 with record number 1
  // gives 1083 + 7 = 1090.
  return static_cast<std::uint16_t>(3 * r.map_number + 7 * r.number);
}

std::uint16_t check_value_b(const ScenarioRecord& r) {
  const auto& t = r.victory1.thresholds;
  // Thresholds 8, 10, 13 give 40 + 30 + 26 = 96. Three bytes reach at most 2550, so this value
  // never wraps.
  return static_cast<std::uint16_t>(5 * t[0] + 3 * t[1] + 2 * t[2]);
}

std::vector<std::uint8_t> build_scenario_file(const std::vector<ScenarioRecord>& records) {
  ByteWriter out;
  // Each record is taken by value, so the check values are filled into the copy and the caller's
  // records stay as they were.
  for (ScenarioRecord r : records) {
    if (r.number == 0) break;
    r.check_a = check_value_a(r);
    r.check_b = check_value_b(r);
    write_scenario_record(out, r);
  }
  return out.bytes();
}

}  // namespace thalvane
