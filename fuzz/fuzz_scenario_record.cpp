// Fuzzing the scenario catalogue reader: any bytes are read without a fault,
// every record writes back to the bytes it came from (padding aside), and
// loading each record at every difficulty stays inside the state.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "world/ByteIO.h"
#include "world/ScenarioFile.h"
#include "world/ScenarioLoad.h"
#include "world/ScenarioQueries.h"
#include "world/ScenarioRecordIO.h"

namespace {

bool is_padding(std::size_t offset) { return offset == 70 || offset == 71 || offset == 75; }

bool writes_back(std::span<const std::uint8_t> record_bytes) {
  thalvane::ByteReader in(record_bytes);
  thalvane::ByteWriter out;
  thalvane::write_scenario_record(out, thalvane::read_scenario_record(in));
  for (std::size_t i = 0; i < record_bytes.size(); ++i) {
    if (!is_padding(i) && out.bytes()[i] != record_bytes[i]) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  thalvane::ByteReader loose(bytes);  // a record read from too few bytes
  thalvane::read_scenario_record(loose);

  const auto file = thalvane::parse_scenario_file(bytes, "fuzz");
  auto s = std::make_unique<thalvane::GameState>();
  for (std::size_t n = 1; n <= file.records.size(); ++n) {
    if (!writes_back(bytes.subspan((n - 1) * thalvane::kScenarioRecordSize, thalvane::kScenarioRecordSize))) {
      __builtin_trap();
    }
    for (int difficulty : {thalvane::CADET, thalvane::CAPTAIN, thalvane::ADMIRAL}) {
      s->difficulty = static_cast<std::uint8_t>(difficulty);
      if (!thalvane::load_scenario(*s, file.records, static_cast<int>(n)).ok) __builtin_trap();
    }
    const auto& r = file.records[n - 1];
    thalvane::campaign_mission_key(file.records, r.key, r.kind);
    if (thalvane::number_of_key(file.records, r.key) > static_cast<int>(n)) __builtin_trap();
  }
  return 0;
}
