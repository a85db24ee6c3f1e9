// The ship-name files read back by the game's naming rule: find the first
// line whose 4-character number is the section code, take the next four
// lines of five 16-character name fields, and count 10 names, 15 when the
// third line's number is the code, 20 when the fourth's is.
#include "datagen/texts/ShipNames.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "datagen/TempTree.h"
#include "datagen/UnitTypes.h"
#include "rules/UnitNames.h"

namespace thalvane::datagen {
namespace {

std::string trimmed(std::string_view s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) return "";
  return std::string(s.substr(first, s.find_last_not_of(' ') - first + 1));
}

// The number in a line's first four characters, or -1 when there is none.
int line_number(const std::string& line) {
  const std::string field = trimmed(line.substr(0, 4));
  if (field.empty() || field.find_first_not_of("0123456789") != std::string::npos) return -1;
  return std::stoi(field);
}

struct ReadSection {
  bool found = false;
  std::vector<std::string> names;   // the n names the game may draw
  std::size_t unused_fields = 0;    // non-blank fields past the n names
  bool names_fit = true;            // no name runs into the 16th column
};

ReadSection read_section(const std::string& file, int code) {
  std::vector<std::string> lines;
  std::istringstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  ReadSection read;
  std::size_t at = 0;
  while (at < lines.size() && line_number(lines[at]) != code) ++at;
  if (at + 4 >= lines.size()) return read;
  read.found = true;
  const std::size_t n = line_number(lines[at + 4]) == code ? 20 : line_number(lines[at + 3]) == code ? 15 : 10;
  for (std::size_t k = 0; k < 20; ++k) {
    std::string field = lines[at + 1 + k / 5].substr(4 + 16 * (k % 5), 16);
    field.resize(16, ' ');
    if (k < n) {
      read.names.push_back(trimmed(field.substr(0, 15)));
      read.names_fit = read.names_fit && field[15] == ' ';
    } else if (!trimmed(field).empty()) {
      ++read.unused_fields;
    }
  }
  return read;
}

struct NationFile {
  const char* path;
  std::span<const NameSection> (*sections)();
};
const NationFile kFiles[] = {
    {"BAZE/IME/F30_NUSA.TXT", usa_ship_names},
    {"BAZE/IME/F30_NGER.TXT", german_ship_names},
    {"BAZE/IME/F30_NBRI.TXT", british_ship_names},
    {"BAZE/IME/F30_NJAP.TXT", japanese_ship_names},
};

TEST(ShipNames, EveryTypeFindsTenFifteenOrTwentyDistinctNames) {
  TempTree temp;
  generate_ship_names(temp.tree());
  for (const NationFile& nation : kFiles) {
    const std::string file = temp.text(nation.path);
    ASSERT_FALSE(file.empty()) << nation.path;
    for (int type : unit_types()) {
      SCOPED_TRACE(std::string(nation.path) + " type " + std::to_string(type));
      const ReadSection read = read_section(file, name_section_of(type));
      ASSERT_TRUE(read.found);
      EXPECT_TRUE(read.names.size() == 10 || read.names.size() == 15 || read.names.size() == 20);
      EXPECT_EQ(read.unused_fields, 0u);
      EXPECT_TRUE(read.names_fit);
      const std::set<std::string> distinct(read.names.begin(), read.names.end());
      EXPECT_EQ(distinct.size(), read.names.size());
      EXPECT_EQ(distinct.count(""), 0u);
    }
  }
}

TEST(ShipNames, TheFileHoldsExactlyTheTableAndOnlyWhatTypesUse) {
  std::set<int> used;
  for (int type : unit_types()) used.insert(name_section_of(type));
  for (const NationFile& nation : kFiles) {
    SCOPED_TRACE(nation.path);
    const std::string file = name_file_text(nation.sections());
    std::set<int> listed;
    for (const NameSection& section : nation.sections()) {
      listed.insert(section.code);
      const ReadSection read = read_section(file, section.code);
      const std::vector<std::string> expected(section.names.begin(), section.names.end());
      EXPECT_EQ(read.names, expected) << "section " << section.code;
      for (std::string_view name : section.names)
        EXPECT_TRUE(name.size() <= 15 && name.find_first_not_of(" ") == 0) << name;
    }
    EXPECT_EQ(listed, used);
  }
}

}  // namespace
}  // namespace thalvane::datagen
