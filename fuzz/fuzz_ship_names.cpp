// Fuzzing the ship-name file reader: any text is read without a fault; a
// text the check passes gives every named type its names, none blank, each
// in its 16-character field.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "rules/UnitNames.h"
#include "world/TypeCatalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const auto sections = thalvane::named_sections(thalvane::TypeCatalogue());
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const bool usable = thalvane::name_file_fault(text, sections).empty();
  for (const auto& [section, types] : sections) {
    const auto names = thalvane::read_name_section(text, section);
    if (!names.empty() && names.size() != 10 && names.size() != 15 && names.size() != 20) __builtin_trap();
    for (const auto& name : names) {
      if (name.size() != thalvane::kNameFieldWidth) __builtin_trap();
      if (usable && name.find_first_not_of(' ') == std::string::npos) __builtin_trap();
    }
    if (usable && names.empty()) __builtin_trap();
  }
  return 0;
}
