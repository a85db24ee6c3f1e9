// The side texts and the test of plain text: what a text box can show, and
// a file that was cut short or is of another kind told apart from a text.
#include "world/SideText.h"

#include <gtest/gtest.h>

#include "WorldTestSupport.h"

namespace thalvane {
namespace {

TEST(PlainText, TellsATextFromDamagedBytes) {
  const struct {
    std::string text;
    std::string fault;  // empty: a text
  } cases[] = {
      {"UNITED STATES NAVY\n\nOn the morning\r\n", ""},
      {"tabs\tand \xc3\xa9 \xe2\x80\x94 \xf0\x9f\x9a\xa2 are text\n", ""},
      {"", "is empty"},
      {" \r\n\t\n", "is empty"},
      {"a line without its end", "ends inside a line: the file is cut short"},
      {std::string("BM\0\0", 4) + "\n", "holds control byte 0 at byte 2"},
      {"bell \a\n", "holds control byte 7 at byte 5"},
      {"delete \x7f\n", "holds control byte 127 at byte 7"},
      {"latin-1 \xe9t\xe9\n", "holds byte 233 at byte 8, which is not UTF-8 text"},
      {"stray \x80\n", "holds byte 128 at byte 6, which is not UTF-8 text"},
      {"cut \xe2\x80", "holds byte 226 at byte 4, which is not UTF-8 text"},
      {"never \xff\n", "holds byte 255 at byte 6, which is not UTF-8 text"},
  };
  for (const auto& c : cases) EXPECT_EQ(plain_text_fault(c.text), c.fault) << c.text;
}

TEST(SideText, ReadsTheNationsFile) {
  testing::TempTree tree;
  const auto g = tree.game();
  EXPECT_EQ(side_text_file_name(2), "\\BAZE\\TXT\\ger.TXT");
  EXPECT_EQ(side_text_file_name(5), "");
  tree.write("BAZE/TXT/GER.TXT", "KRIEGSMARINE\n");
  tree.write("BAZE/TXT/GB.TXT", "ROYAL NAVY");
  const SideTextResult german = read_side_text(g->base, 2);
  EXPECT_TRUE(german.ok()) << german.error;
  EXPECT_EQ(german.text, "KRIEGSMARINE\n");
  const SideTextResult british = read_side_text(g->base, 3);
  EXPECT_NE(british.error.find("GB.TXT: ends inside a line: the file is cut short"), std::string::npos) << british.error;
  EXPECT_TRUE(british.text.empty());
  EXPECT_NE(read_side_text(g->base, 4).error.find("JAP.TXT: cannot be read"), std::string::npos);
  EXPECT_FALSE(read_side_text(g->base, 0).ok());
}

}  // namespace
}  // namespace thalvane
