// Fuzzing the deployment file reader: the first byte is the key looked up,
// the rest the text. Any text is read without a fault; a look-up either
// finds a record, finds none, or says why, never two of these at once.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "setup/DeploymentFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  for (int key : {int{data[0]}, data[0] + 1}) {
    const thalvane::DeploymentLookup found = thalvane::find_deployment_record(text, key, "TAKT.TXT");
    if (found.record && !found.error.empty()) __builtin_trap();
  }
  return 0;
}
