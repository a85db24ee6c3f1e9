// The help page must open cleanly in any browser: well-nested tags, every
// contents link landing on its section, nothing fetched from outside, and
// the topics a player looks up present.
#include "datagen/texts/HelpPage.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "datagen/TempTree.h"

namespace thalvane::datagen {
namespace {

// The tag names in order, "/name" for closing tags; void elements left out.
std::vector<std::string> tags_of(const std::string& html) {
  // The lookup runs on lowercased names, so "!doctype" here also drops <!DOCTYPE html>. A void
  // element missing from this set would be pushed as an opening tag and fail the nesting test for
  // want of a closing one.
  static const std::set<std::string> kVoid = {"meta", "br", "hr", "img", "link", "!doctype"};
  std::vector<std::string> tags;
  // Group 1 is the slash or empty, group 2 the name: <a href="#x"> gives "" and "a", </a> gives
  // "/" and "a".
  const std::regex tag("<(/?)([!a-zA-Z0-9]+)[^>]*>");
  for (auto it = std::sregex_iterator(html.begin(), html.end(), tag); it != std::sregex_iterator(); ++it) {
    std::string name = (*it)[2];
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (!kVoid.count(name)) tags.push_back((*it)[1].str() + name);
  }
  return tags;
}

TEST(HelpPage, TagsNestAndEveryLinkLands) {
  TempTree temp;
  generate_help_page(temp.tree());
  const std::string html = temp.text("help/help.htm");
  ASSERT_EQ(html, std::string(help_page()));
  // A stack of the tags still open. For <ul><li></li></ul>, "ul" and "li" go on, "/li" must match
  // the top and takes it off, then "/ul" does the same and leaves it empty.
  std::vector<std::string> open;
  for (const std::string& tag : tags_of(html)) {
    if (tag[0] != '/') {
      open.push_back(tag);
      continue;
    }
    // Fatal on purpose, as back() on an empty vector is undefined.
    ASSERT_FALSE(open.empty()) << "stray " << tag;
    ASSERT_EQ("/" + open.back(), tag);
    open.pop_back();
  }
  EXPECT_TRUE(open.empty());
  // All ids are gathered before the first link is looked up, so a contents list may point forward
  // to later sections.
  std::set<std::string> ids;
  const std::regex id("id=\"([^\"]+)\"");
  for (auto it = std::sregex_iterator(html.begin(), html.end(), id); it != std::sregex_iterator(); ++it)
    EXPECT_TRUE(ids.insert((*it)[1]).second) << "id used twice: " << (*it)[1];
  const std::regex href("href=\"([^\"]*)\"");
  for (auto it = std::sregex_iterator(html.begin(), html.end(), href); it != std::sregex_iterator(); ++it) {
    const std::string target = (*it)[1];
    // rfind with position 0 tests only the start of the string. An empty href stops here too,
    // before substr(1) could throw on it.
    ASSERT_EQ(target.rfind('#', 0), 0u) << "outside link " << target;
    EXPECT_TRUE(ids.count(target.substr(1))) << "no section " << target;
  }
  EXPECT_EQ(html.find("<script"), std::string::npos);
  EXPECT_EQ(html.find("src="), std::string::npos);
  // Bytes above 127 fail whether char is signed or not: they are either negative or beyond '~'.
  for (char c : html) EXPECT_TRUE(c == '\n' || (c >= ' ' && c <= '~')) << static_cast<int>(c);
}

TEST(HelpPage, CoversWhatAPlayerLooksUp) {
  const std::string html(help_page());
  for (const char* topic : {"NEW MISSION", "NEW CAMPAIGN", "DEATH MATCH", "LOAD GAME", "CADET", "CAPTAIN",
                            "ADMIRAL", "QUICK HELP", "STR", "TAC", "Stand", "Repair", "Production", "HQ",
                            "Deploy Air Force units:", "New contact:", "PURCHASE", "REMOVE", "FINISH",
                            "MAJOR VICTORY", "HALL OF FAME", "Enter your name:", "SAVE GAME", "<kbd>F11</kbd>",
                            "<kbd>Alt</kbd>+<kbd>Enter</kbd>", "~/.local/share/thalvane", "<kbd>F10</kbd>",
                            "ANIMATION SPEED", "INSTANT", "~/.config/thalvane/settings.ini"})
    EXPECT_NE(html.find(topic), std::string::npos) << topic;
}

}  // namespace
}  // namespace thalvane::datagen
