// The ship-name files, one per nation (BAZE/IME/F30_N*.TXT). Every line
// starts with a 4-character number field. A section starts with a line whose
// number is its section code; the four lines after it hold that field and
// five names of 16 characters each. Names 11..15 are in use when the third
// line's number is the section code again, names 16..20 when the fourth's is.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "world/Game.h"

namespace thalvane {

constexpr int kNameFieldWidth = 16;

// The base-relative name file of nation 1..4; empty for another nation.
std::string name_file_of(int nation);

// The section code of a type: related types share one section.
int name_section_of(int type);

// The names of a section as written (16 characters, blanks kept): 10, 15 or
// 20 of them; none when the text has no such section.
std::vector<std::string> read_name_section(std::string_view text, int section);

// The sections the types of the catalogue draw their names from, each with
// the types that use it; port guns are not named.
std::map<int, std::vector<int>> named_sections(const TypeCatalogue& types);

// Why the text of a name file cannot name every type, in one line: no
// section at all, or how many sections are missing or hold blank names
// (as a file cut short does) and the first of them. Empty when the file
// serves every section.
std::string name_file_fault(std::string_view text, const std::map<int, std::vector<int>>& sections);

// Why the name file of a nation (1..4) cannot be used, naming the file;
// empty when it serves every type, or for another nation, which has none.
std::string name_file_problem(const Game& g, int nation);

}  // namespace thalvane
