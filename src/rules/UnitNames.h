// The ship-name files, one per nation (BAZE/IME/F30_N*.TXT). Every line
// starts with a 4-character number field. A section starts with a line whose
// number is its section code; the four lines after it hold that field and
// five names of 16 characters each. Names 11..15 are in use when the third
// line's number is the section code again, names 16..20 when the fourth's is.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace thalvane {

constexpr int kNameFieldWidth = 16;

// The base-relative name file of nation 1..4; empty for another nation.
std::string name_file_of(int nation);

// The section code of a type: related types share one section.
int name_section_of(int type);

// The names of a section as written (16 characters, blanks kept): 10, 15 or
// 20 of them; none when the text has no such section.
std::vector<std::string> read_name_section(std::string_view text, int section);

}  // namespace thalvane
