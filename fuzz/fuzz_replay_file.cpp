// Fuzzing the replay file's reader: any bytes are read without a fault;
// what it takes holds only values the replay can use (events in order, on
// the surface), and what it refuses comes with a reason; a file it takes,
// written out again, is read back the same.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/ReplayFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace thalvane;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto file = app::parse_replay(text, error);
  if (!file) {
    if (error.empty()) __builtin_trap();
    return 0;
  }
  std::uint64_t last_call = 0;
  std::string again = app::replay_header(*file);
  for (const auto& entry : file->journal.events) {
    const auto& e = entry.event;
    if (entry.call <= last_call || e.x < 0 || e.x >= 800 || e.y < 0 || e.y >= 600) __builtin_trap();
    last_call = entry.call;
    again += platform::journal_line(entry) + "\n";
  }
  const auto back = app::parse_replay(again, error);
  if (!back || back->save != file->save || back->journal.events.size() != file->journal.events.size()) __builtin_trap();
  return 0;
}
