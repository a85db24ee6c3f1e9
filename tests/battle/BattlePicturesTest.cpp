// The pictures made ready when a battle starts: the mission's texture row
// cut again for every mission, the background tiles copied, and a set or a
// sheet that cannot be drawn from stopping the battle with its file named.
#include "battle/BattlePictures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/ScreenFixture.h"

namespace thalvane {
namespace {

namespace fs = std::filesystem;

// The linked tree with its BMP folder made of links to every picture but one.
void drop_picture(const testing::LinkedDataTree& tree, const std::string& file) {
  const fs::path bmp = tree.root() / "BMP";
  fs::remove(bmp);  // the link to the generated folder, not the folder
  fs::create_directories(bmp);
  for (const auto& entry : fs::directory_iterator(fs::path(THALVANE_DATA_DIR) / "BMP"))
    if (entry.path().filename() != file) fs::create_symlink(entry.path(), bmp / entry.path().filename());
}

std::unique_ptr<Game> mission(const testing::LinkedDataTree& tree, int record) { return testing::game_on(tree, record); }

TEST(BattlePictures, EachMissionGetsItsOwnTextureRow) {
  testing::LinkedDataTree tree;
  GraphicsSet pictures;
  auto g = mission(tree, 1);
  ASSERT_EQ(load_graphics_set(g->base, g->types, pictures), "");
  int rows_seen = 0, last_row = -1;
  platform::Bitmap last_texture;
  for (int record = 1; record <= 76 && rows_seen < 2; ++record) {
    auto m = mission(tree, record);
    if (int(m->s.scenario.texture_row) == last_row || m->s.scenario.texture_row == 0) continue;
    ASSERT_EQ(prepare_battle_pictures(*m, pictures), "") << "record " << record;
    EXPECT_EQ(pictures.terrain_textures.count(), 34);
    EXPECT_EQ(pictures.background_tiles.count(), 7);
    EXPECT_NE(pictures.terrain_textures.picture(0), last_texture) << "record " << record;
    last_texture = pictures.terrain_textures.picture(0);
    last_row = m->s.scenario.texture_row;
    ++rows_seen;
  }
  EXPECT_EQ(rows_seen, 2);
}

TEST(BattlePictures, APictureThatCannotBeReadStopsTheBattleNamingIt) {
  const struct {
    const char* what;
    const char* dropped;
    bool at_start;  // dropped before the graphics set is loaded
  } cases[] = {
      {"a sheet of the graphics set", "MR_SIM.BMP", true},
      {"the unit sheets", "MR_OBJ2pc.BMP", true},
      {"the terrain textures", "MR_TEX.BMP", false},
  };
  for (const auto& c : cases) {
    testing::LinkedDataTree tree;
    auto g = mission(tree, 1);
    GraphicsSet pictures;
    if (c.at_start) drop_picture(tree, c.dropped);
    load_graphics_set(g->base, g->types, pictures);
    if (!c.at_start) drop_picture(tree, c.dropped);
    const std::string why = prepare_battle_pictures(*g, pictures);
    EXPECT_NE(why.find(c.dropped), std::string::npos) << c.what << ": " << why;
  }
  GraphicsSet never_loaded;
  testing::LinkedDataTree tree;
  EXPECT_NE(prepare_battle_pictures(*mission(tree, 1), never_loaded), "");
}

}  // namespace
}  // namespace thalvane
