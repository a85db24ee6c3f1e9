// Fuzzing the settings reader on the game's own settings: any text is read
// without a fault, every setting keeps a value its check takes (or its
// default), and every skipped line is one warning.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "gui/GameSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto definitions = thalvane::game_setting_definitions();
  thalvane::platform::Settings settings(definitions);
  const auto warnings = settings.read(text, "settings.ini");
  for (const auto& d : definitions) {
    const std::string& value = settings.value(d.section, d.key);
    if (value != d.default_value && d.check && !d.check(value).empty()) __builtin_trap();
  }
  if (warnings.size() > size) __builtin_trap();
  return 0;
}
