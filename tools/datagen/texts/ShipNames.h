// The ship-name files of BAZE/IME: for each nation, real names of its ships
// of the Second World War, grouped in the name sections new units draw from.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "datagen/DataTree.h"

namespace thalvane::datagen {

// One name section: its code (the type code that owns it) and 10, 15 or 20
// names of at most 15 characters.
struct NameSection {
  int code;
  std::vector<std::string_view> names;
};

// The sections of each nation, in ascending code order.
std::span<const NameSection> usa_ship_names();
std::span<const NameSection> german_ship_names();
std::span<const NameSection> british_ship_names();
std::span<const NameSection> japanese_ship_names();

// A name file: per section a line holding the code in a 4-character field,
// then four lines of that field and five 16-character name fields. The third
// line's number is the code when the section has 15 names or more, the
// fourth's when it has 20; otherwise (and on the first two lines) it is 0,
// which is no section's code.
std::string name_file_text(std::span<const NameSection> sections);
// Writes the four files F30_NUSA.TXT, F30_NGER.TXT, F30_NBRI.TXT, F30_NJAP.TXT.
void generate_ship_names(const DataTree& tree);

}  // namespace thalvane::datagen
