// Name sections, the name-file reader and the naming rule.
#include <gtest/gtest.h>

#include <set>

#include "rules/UnitCreation.h"
#include "rules/UnitNames.h"
#include "setup/SetupTestSupport.h"
#include "world/Units.h"

namespace thalvane {
namespace {

// Checks which section a unit type draws its name from, how the name file is read, and how
// NameUnit hands the names out. The two helpers build the file as text: the reader tests pass it
// straight in, while the fixture writes it to a temporary tree where NameUnit finds it by nation.
// Names already given stay in the game state, so the number and order of create calls decide when
// the ten names of a section run out.
std::string name_line(int number, const std::vector<std::string>& names) {
  char field[8];
  std::snprintf(field, sizeof field, "%4d", number);
  std::string line = field;
  for (const auto& n : names) line += n + std::string(16 - n.size(), ' ');
  return line + "\n";
}

// Section 46 with names D1..D10 (and D11..D15 when third_marked).
std::string destroyer_file(bool third_marked, bool fourth_marked) {
  // Section 43 comes first with names of its own, so a reader that took the first block it met
  // would return X1 instead of D1.
  std::string text = name_line(43, {}) + name_line(0, {"X1", "X2", "X3", "X4", "X5"}) +
                     name_line(0, {"X6", "X7", "X8", "X9", "X10"}) + name_line(0, {}) + name_line(0, {});
  text += name_line(46, {});
  text += name_line(0, {"D1", "D2", "D3", "D4", "D5"}) + name_line(0, {"D6", "D7", "D8", "D9", "D10"});
  text += name_line(third_marked ? 46 : 0, {"D11", "D12", "D13", "D14", "D15"});
  text += name_line(fourth_marked ? 46 : 0, {"D16", "D17", "D18", "D19", "D20"});
  return text;
}

TEST(NameSections, RelatedTypesShareASection) {
  // The section is not the type rounded down: 60 belongs to 63 and 82 to 83, while 43 and 93 are
  // their own sections.
  const std::pair<int, int> cases[] = {{18, 16}, {48, 46}, {51, 50}, {52, 50}, {54, 53}, {58, 56}, {60, 63},
                                       {68, 66}, {71, 70}, {72, 70}, {74, 73}, {78, 73}, {81, 80}, {82, 83},
                                       {84, 83}, {87, 86}, {88, 86}, {90, 93}, {93, 93}, {96, 93}, {43, 43}};
  for (const auto& [type, section] : cases) EXPECT_EQ(name_section_of(type), section) << type;
}

// A marked fourth line brings in the third one even when that is unmarked, so {false, true} gives
// 20 names and not 15.
TEST(NameFile, ReadsTenFifteenOrTwentyNames) {
  const struct {
    bool third, fourth;
    std::size_t count;
  } cases[] = {{false, false, 10}, {true, false, 15}, {true, true, 20}, {false, true, 20}};
  for (const auto& c : cases) {
    const auto names = read_name_section(destroyer_file(c.third, c.fourth), 46);
    ASSERT_EQ(names.size(), c.count);
    EXPECT_EQ(names[0], "D1" + std::string(14, ' '));
    EXPECT_EQ(names.back().substr(0, 3), "D" + std::to_string(c.count));
  }
}

TEST(NameFile, HandlesMissingSectionsShortLinesAndCarriageReturns) {
  EXPECT_TRUE(read_name_section(destroyer_file(false, false), 63).empty());
  EXPECT_TRUE(read_name_section("", 46).empty());
  // One name where ten are due: the carriage return must not end up in it, and the nine absent
  // places come back as 16 blanks each.
  const auto names = read_name_section("  46\r\n   0Alpha\r\n", 46);
  ASSERT_EQ(names.size(), 10u);
  EXPECT_EQ(names[0], "Alpha" + std::string(11, ' '));
  EXPECT_EQ(names[1], std::string(16, ' '));
}

class NameUnitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tree.write("BAZE/IME/F30_NUSA.TXT", destroyer_file(false, false));
    g = tree.game();
    g->s.player_nation = NATION_USA;
  }
  void create(int id, int type) {
    UnitRecord& u = unit(g->s, id);
    u.exists = 1;
    u.TIP = static_cast<std::uint8_t>(type);
    NameUnit(*g, id);
  }
  testing::TempTree tree;
  std::unique_ptr<Game> g;
};

TEST_F(NameUnitTest, RelatedTypesNeverShareANameThenFallBackToNumbers) {
  std::set<std::string> names;
  for (int k = 0; k < 10; ++k) {
    // Even k makes a 48 and odd k a 46, so the ten units use up D1 to D10 between them and the
    // eleventh has to take a number.
    create(60001 + k, k % 2 ? 46 : 48);
    names.insert(unit(g->s, 60001 + k).IME.str());
  }
  EXPECT_EQ(names.size(), 10u) << "types 46 and 48 draw from one section";
  create(60011, 46);
  const std::string fallback = unit(g->s, 60011).IME.str();
  ASSERT_EQ(fallback.substr(0, 2), "M-");
  const int number = std::stoi(fallback.substr(2));
  EXPECT_GE(number, 0);
  EXPECT_LE(number, 998);
}

TEST_F(NameUnitTest, KeepsTheFieldCutToFifteenCharacters) {
  create(60001, 46);
  const std::string name = unit(g->s, 60001).IME.str();
  // An entry in the file is 16 columns wide and the unit keeps 15 of them: D1 is stored with 13
  // blanks, not 14.
  EXPECT_EQ(name.size(), 15u);
  EXPECT_EQ(name.substr(0, 1), "D");
  EXPECT_EQ(name.find_first_not_of(' ', name.find(' ')), std::string::npos) << "blanks kept after the name";
}

TEST_F(NameUnitTest, SidesDrawApartAndAMissingFileGivesANumber) {
  g->s.computer_nation = NATION_USA;
  // The player's ten units empty the section for that side, although both sides read the same
  // file.
  for (int k = 1; k <= 10; ++k) create(60000 + k, 46);
  create(60201, 46);
  EXPECT_EQ(unit(g->s, 60201).IME.str().substr(0, 1), "D") << "the computer's side has its own names";
  g->s.computer_nation = NATION_JAPAN;  // no file for Japan in this tree
  create(60202, 46);
  EXPECT_EQ(unit(g->s, 60202).IME.str().substr(0, 2), "M-");
}

TEST_F(NameUnitTest, EndsOnAClockThatNeverMoves) {
  // Every draw re-seeds from the same time; the draws still go on.
  for (int k = 1; k <= 12; ++k) create(60000 + k, 46);
  std::set<std::string> names;
  // Units 11 and 12 find no free name; for them it is enough that create returns.
  for (int k = 1; k <= 10; ++k) names.insert(unit(g->s, 60000 + k).IME.str());
  EXPECT_EQ(names.size(), 10u);
}

}  // namespace
}  // namespace thalvane
