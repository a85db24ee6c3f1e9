// The generated catalogue file reads back, through the game's own reader, as
// the designed records with their check values.
#include "datagen/scenarios/ScenarioCatalogueFile.h"

#include <gtest/gtest.h>

#include "datagen/TempTree.h"
#include "world/ScenarioFile.h"
#include "world/ScenarioTable.h"

namespace thalvane::datagen {
namespace {

TEST(ScenarioCatalogueFile, ReadsBackAsTheDesignedRecords) {
  const TempTree temp;
  generate_scenario_catalogue(temp.tree());
  const auto result = read_scenario_file(platform::BaseDirectory(temp.root()));
  ASSERT_TRUE(result.ok()) << result.error;
  const auto& designed = scenario_table();
  ASSERT_EQ(result.records.size(), designed.size());
  for (std::size_t i = 0; i < designed.size(); ++i) {
    const ScenarioRecord& read = result.records[i];
    EXPECT_EQ(read.number, i + 1);
    EXPECT_EQ(read.key, designed[i].key);
    EXPECT_EQ(read.name.str(), designed[i].name.str());
    EXPECT_EQ(read.victory1, designed[i].victory1);
    EXPECT_EQ(read.check_a, check_value_a(designed[i]));
    EXPECT_EQ(read.check_b, check_value_b(designed[i]));
  }
}

}  // namespace
}  // namespace thalvane::datagen
