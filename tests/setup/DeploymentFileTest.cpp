// Looking up records of the deployment file.
#include <gtest/gtest.h>

#include "setup/DeploymentFile.h"

namespace thalvane {
namespace {

// The 81 numbers of a record whose first groups are the given ones.
std::string numbers(const std::vector<DeploymentGroup>& groups, const char* between = " ") {
  // The leading 0 belongs to no group; with 20 groups of four numbers it makes up the 81.
  std::string text = "0";
  for (int g = 0; g < kDeploymentGroups; ++g) {
    const DeploymentGroup d = g < static_cast<int>(groups.size()) ? groups[g] : DeploymentGroup{};
    for (int v : {d.type_a, d.count_a, d.type_b, d.count_b}) text += between + std::to_string(v);
  }
  return text + "\n";
}

// The key is the number that begins a line, and the words after it are ignored. Index 19 is the
// last group, which must come out as zeros when the record leaves it unused.
TEST(DeploymentFile, FindsTheRecordOfAKey) {
  const std::string text = "83 PRINCE OF WALES - side 1\n" + numbers({{53, 1, 40, 2}, {43, 3, 0, 0}}) + "84 side 2\n" +
                           numbers({{66, 1, 56, 1}});
  const struct {
    int key;
    DeploymentGroup first;
  } cases[] = {{83, {53, 1, 40, 2}}, {84, {66, 1, 56, 1}}};
  for (const auto& c : cases) {
    const DeploymentLookup found = find_deployment_record(text, c.key, "TAKT.TXT");
    ASSERT_TRUE(found.record) << c.key;
    EXPECT_EQ((*found.record)[0], c.first);
    EXPECT_EQ((*found.record)[19], DeploymentGroup{});
  }
  EXPECT_EQ((*find_deployment_record(text, 83, "T").record)[1], (DeploymentGroup{43, 3, 0, 0}));
}

TEST(DeploymentFile, ReadsNumbersOverLinesAsBytes) {
  // The first 0 is the number before the groups. The next four become bytes: 300 - 256 = 44, 2
  // stays, -1 wraps to 255 and +1 is 1. The loop adds the other 19 groups, which makes 81 numbers.
  std::string text = "\n  7 a key line with words\n0\n300\n\t2 -1 +1";
  for (int k = 0; k < 19 * 4; ++k) text += " 0\n";
  const DeploymentLookup found = find_deployment_record(text, 7, "T");
  ASSERT_TRUE(found.record) << found.error;
  EXPECT_EQ((*found.record)[0], (DeploymentGroup{44, 2, 255, 1}));
}

TEST(DeploymentFile, SearchesLineByLine) {
  // The number line of key 5 begins with 6: a search for 6 takes it for a
  // key line, as the game's search does.
  const std::string text = "5\n6" + numbers({{43, 1, 0, 0}}).substr(1) + "6\n" + numbers({{20, 2, 0, 0}});
  const DeploymentLookup found = find_deployment_record(text, 6, "T");
  ASSERT_TRUE(found.record);
  EXPECT_EQ((*found.record)[0], (DeploymentGroup{0, 20, 2, 0})) << "read from the line after the false key line";
  EXPECT_FALSE(find_deployment_record(text, 9, "T").record);
  EXPECT_TRUE(find_deployment_record(text, 9, "T").error.empty()) << "a missing key is no error";
}

// A record that ends too early is reported at the line of its key, a bad number at the line it
// stands on. A number too large to read counts as no whole number, and a key on the last line
// without a line break is still found.
TEST(DeploymentFile, ReportsDamagedRecords) {
  const struct {
    std::string text, error_part;
  } cases[] = {
      {"1\n12\n0 43 1 0 0\n", "TAKT.TXT, line 2: the record of key 12 ends after 5 of its 81 numbers"},
      {"12\n0 43\n x 0 0\n", "TAKT.TXT, line 3: the record of key 12 holds something that is not a whole number"},
      {"12\n0 43 99999999999999999999 0 0\n", "line 2: the record of key 12 holds something"},
      {"12", "ends after 0 of"},
  };
  for (const auto& c : cases) {
    const DeploymentLookup found = find_deployment_record(c.text, 12, "TAKT.TXT");
    // A damaged record gives no record at all, not the groups read so far; the error text is what
    // tells it from a missing key.
    EXPECT_FALSE(found.record);
    EXPECT_NE(found.error.find(c.error_part), std::string::npos) << found.error;
  }
}

}  // namespace
}  // namespace thalvane
