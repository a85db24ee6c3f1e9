// Reading and building the scenario catalogue file.
#include "world/ScenarioFile.h"

#include "platform/core/AtomicFile.h"
#include "world/ByteIO.h"
#include "world/ScenarioRecordIO.h"

namespace thalvane {

ScenarioFileResult parse_scenario_file(std::span<const std::uint8_t> bytes, std::string_view file_name) {
  ScenarioFileResult result;
  if (bytes.size() % kScenarioRecordSize != 0) {
    result.error = std::string(file_name) + ": " + std::to_string(bytes.size()) +
                   " bytes is not a whole number of 168-byte scenario records";
    return result;
  }
  ByteReader in(bytes);
  while (in.remaining() > 0) result.records.push_back(read_scenario_record(in));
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
  return static_cast<std::uint16_t>(3 * r.map_number + 7 * r.number);
}

std::uint16_t check_value_b(const ScenarioRecord& r) {
  const auto& t = r.victory1.thresholds;
  return static_cast<std::uint16_t>(5 * t[0] + 3 * t[1] + 2 * t[2]);
}

std::vector<std::uint8_t> build_scenario_file(const std::vector<ScenarioRecord>& records) {
  ByteWriter out;
  for (ScenarioRecord r : records) {
    if (r.number == 0) break;
    r.check_a = check_value_a(r);
    r.check_b = check_value_b(r);
    write_scenario_record(out, r);
  }
  return out.bytes();
}

}  // namespace thalvane
