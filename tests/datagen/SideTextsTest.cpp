// The side texts as the memo shows them: plain ASCII lines short enough not
// to be broken, a page long, ending with a word to the new commander.
#include "datagen/texts/SideTexts.h"

#include <gtest/gtest.h>

#include <sstream>

#include "datagen/TempTree.h"

namespace thalvane::datagen {
namespace {

// Splits at any white space, so a line break counts the same as a space and wrapped text can be
// compared with unwrapped.
std::vector<std::string> words_of(std::string_view text) {
  std::vector<std::string> words;
  std::istringstream in{std::string(text)};
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

TEST(SideTexts, EachNavyHasAPageOfShortPlainLines) {
  TempTree temp;
  generate_side_texts(temp.tree());
  for (const char* file : {"USA.TXT", "ger.TXT", "GB.TXT", "JAP.TXT"}) {
    SCOPED_TRACE(file);
    const std::string text = temp.text(std::string("BAZE/TXT/") + file);
    ASSERT_FALSE(text.empty());
    // Tabs, carriage returns and bytes above 126 all fail, whether char is signed or not.
    for (char c : text) EXPECT_TRUE(c == '\n' || (c >= ' ' && c <= '~')) << static_cast<int>(c);
    std::istringstream lines(text);
    std::string line, last;
    for (; std::getline(lines, line);) {
      EXPECT_LE(line.size(), 70u) << line;
      if (!line.empty()) last = line;
    }
    const std::size_t words = words_of(text).size();
    EXPECT_GE(words, 350u);
    EXPECT_LE(words, 600u);
    EXPECT_NE(text.rfind("Commander,"), std::string::npos) << "the last paragraph speaks to the player";
    // npos is the largest size, so a missing word would pass this comparison; the check before it
    // catches that case. The subtraction needs a text of at least 200 characters, which 350 words
    // guarantee.
    EXPECT_GT(text.rfind("Commander,"), text.size() - 200);
  }
}

TEST(SideTexts, WrappingKeepsEveryWordInOrder) {
  const std::string_view paragraphs[] = {"TITLE", "one two three four five six seven eight nine ten eleven",
                                         "a bb ccc dddd eeeee ffffff"};
  // At width 12, "one two" takes 7 characters and " three" would make 13, so the line breaks
  // there; "seven eight" fits with 11. A blank line parts the paragraphs.
  const std::string wrapped = wrap_paragraphs(paragraphs, 12);
  EXPECT_EQ(wrapped,
            "TITLE\n\none two\nthree four\nfive six\nseven eight\nnine ten\neleven\n\na bb ccc\ndddd eeeee\nffffff\n");
  for (const SideText& side : side_texts()) {
    std::string all;
    // The added space keeps the last word of one paragraph from fusing with the first of the next.
    for (std::string_view p : side.paragraphs) all += std::string(p) + " ";
    EXPECT_EQ(words_of(wrap_paragraphs(side.paragraphs, kSideTextWidth)), words_of(all)) << side.file;
  }
}

}  // namespace
}  // namespace thalvane::datagen
