// Writing the ship-name files in the fixed-field layout the game reads.
#include "datagen/texts/ShipNames.h"

#include <cassert>
#include <cstdio>

namespace thalvane::datagen {

namespace {

constexpr std::size_t kNamesPerLine = 5;
// One more than the longest name allowed, so a blank always parts two names.
constexpr std::size_t kNameField = 16;

// The 4-character number field, right-aligned.
std::string number_field(int number) {
  char field[8];
  std::snprintf(field, sizeof field, "%4d", number);
  return field;
}

// Name line `line` (0..3) of a section: names 5 line + 1 .. 5 line + 5.
std::string name_line(const NameSection& section, std::size_t line) {
  const std::size_t needed = (line + 1) * kNamesPerLine;
  const bool counted = line >= 2 && section.names.size() >= needed;
  std::string text = number_field(counted ? section.code : 0);
  for (std::size_t k = line * kNamesPerLine; k < needed; ++k) {
    // Past the last name an empty view becomes a field of 16 blanks, which keeps the line at 84
    // characters.
    std::string field(k < section.names.size() ? section.names[k] : std::string_view());
    field.resize(kNameField, ' ');
    text += field;
  }
  return text;
}

}  // namespace

std::string name_file_text(std::span<const NameSection> sections) {
  std::string text;
  for (const NameSection& section : sections) {
    // Other counts would break the numbering: 12 names would put two on the third line under the
    // number 0.
    assert(section.names.size() == 10 || section.names.size() == 15 || section.names.size() == 20);
    text += number_field(section.code) + "\n";
    for (std::size_t line = 0; line < 4; ++line) text += name_line(section, line) + "\n";
  }
  return text;
}

void generate_ship_names(const DataTree& tree) {
  tree.write_text("BAZE/IME/F30_NUSA.TXT", name_file_text(usa_ship_names()));
  tree.write_text("BAZE/IME/F30_NGER.TXT", name_file_text(german_ship_names()));
  tree.write_text("BAZE/IME/F30_NBRI.TXT", name_file_text(british_ship_names()));
  tree.write_text("BAZE/IME/F30_NJAP.TXT", name_file_text(japanese_ship_names()));
}

}  // namespace thalvane::datagen
