// The graphics-set loader on small synthetic sheets: every pixel of a sheet
// has its own colour, x + 2048 y, so a cut picture tells where it came from.
// The same load on a thread of its own hands over the same set and steps.
#include "gui/GraphicsSet.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "gui/GraphicsSetLoad.h"
#include "platform/gfx/ImageIO.h"
#include "platform/gfx/Rect.h"

namespace thalvane {
namespace {

namespace fs = std::filesystem;
using platform::Bitmap;
using platform::PictureList;

// Writes a folder of coded BMP sheets for each test, loads it, and checks the cut pictures by
// turning their top-left pixel back into sheet coordinates with origin_of(). The fixture's load()
// and load_on_a_thread() fill the same set_ and add to the same steps_, so either way of loading
// can be held to the same expectations. Terrain textures and background tiles stay empty after
// load(); load_terrain_textures() and copy_background_tiles() fill them, the latter from the sea
// tiles that load() has cut.
struct SheetSize {
  const char* file;
  int width, height;
};

// The smallest sheets that hold every tile the loader cuts.
const SheetSize kSheets[] = {
    {"BRUSH2.BMP", 7, 7},       {"0.BMP", 42, 42},           {"MR_POZ.BMP", 300, 42},     {"MR_SIM.BMP", 515, 42},
    {"MR_COSAK.BMP", 171, 171}, {"MR_ZEM.BMP", 214, 429},    {"ZASTAVE.BMP", 211, 33},    {"MR_OZN.BMP", 44, 164},
    {"MR_OZN2.BMP", 44, 164},   {"MR_OZNpc.BMP", 44, 164},   {"MR_new.BMP", 509, 1529},   {"MR_newPC.BMP", 509, 1529},
    {"MR_OBJ.BMP", 343, 687},   {"MR_OBJ2.BMP", 343, 730},   {"MR_OBJ3.BMP", 343, 343},   {"MR_OBJpc.BMP", 343, 687},
    {"MR_OBJ2pc.BMP", 343, 730}, {"MR_OBJ3pc.BMP", 343, 343}, {"MR_SARA.BMP", 128, 42},    {"VELIKA.BMP", 967, 203},
    {"MR_BUM.BMP", 171, 128},   {"jungleMEGA.BMP", 252, 252}, {"MR_MZAS.BMP", 71, 12},     {"MR_STETA.BMP", 71, 17},
    {"MR_TEX.BMP", 1444, 343},
};

// The colour of sheet pixel (x, y), and back.
std::uint32_t origin_colour(int x, int y) { return 0xFF000000u | std::uint32_t(x + 2048 * y); }
// Drops the alpha byte and undoes x + 2048 y: 2089087 gives x = 127 and y = 1020. This holds while
// x is below 2048 and y below 8192, so that the sum fits in 24 bits; the widest sheet here is 1444
// and the tallest 1529.
platform::Point origin_of(const PictureList& list, int index) {
  const std::uint32_t p = list.picture(index).at(0, 0) & 0xFFFFFFu;
  return {int(p % 2048), int(p / 2048)};
}

Bitmap coded_sheet(int width, int height) {
  Bitmap sheet(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) sheet.set(x, y, origin_colour(x, y));
  return sheet;
}

class GraphicsSetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep tests that run at the same time out of each other's
    // folder, which TearDown deletes whole.
    root_ = fs::temp_directory_path() / ("thalvane-gfxset-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(root_ / "BMP");
    for (const SheetSize& s : kSheets) write(s.file, platform::encode_bmp(coded_sheet(s.width, s.height)));
  }
  void TearDown() override { fs::remove_all(root_); }

  void write(const std::string& file, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(root_ / "BMP" / file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }
  platform::BaseDirectory base() const { return platform::BaseDirectory(root_, root_ / "user"); }
  std::string load() {
    return load_graphics_set(base(), types_, set_, [this] { ++steps_; });
  }
  std::string load_on_a_thread() {
    GraphicsSetLoad started(base(), types_);
    // take() reports a number of steps, possibly more than one at a time, so the number is added
    // where load() counts single calls.
    return started.take(set_, [this](int steps) { steps_ += steps; });
  }

  fs::path root_;
  TypeCatalogue types_;
  GraphicsSet set_;
  // Adds up over every load in a test; a test that loads again must set it back to 0 first.
  int steps_ = 0;
};

TEST_F(GraphicsSetTest, FillsEveryListWithItsCountInSeventeenSteps) {
  ASSERT_EQ(load(), "");
  EXPECT_EQ(steps_, 17);
  struct Count {
    const char* what;
    const PictureList& list;
    int count;
  };
  // The unit lists hold 53 picture rows of 8 headings, 53 * 8 = 424, and the fill lists 18 rows of
  // 8 pieces, 144. The last two lists are 0 because load() leaves them to calls of their own.
  const Count counts[] = {
      {"sea", set_.sea_tiles, 7},           {"symbols", set_.map_symbols, 12},      {"corners", set_.corner_pieces, 16},
      {"land", set_.land_pieces, 50},       {"land texture", set_.land_texture, 36}, {"shading", set_.detection_shading, 3},
      {"player", set_.player_units, 424},   {"computer", set_.computer_units, 424}, {"player fill", set_.player_fill_pieces, 144},
      {"computer fill", set_.computer_fill_pieces, 144}, {"labels", set_.type_labels, 45}, {"acted", set_.acted_type_labels, 45},
      {"pc labels", set_.computer_type_labels, 45}, {"flags", set_.flags, 4},  {"small flags", set_.small_flags, 4},
      {"large", set_.large_pictures, 39},   {"explosions", set_.explosion_frames, 12}, {"damage", set_.damage_marks, 4},
      {"textures", set_.terrain_textures, 0}, {"background", set_.background_tiles, 0}};
  for (const Count& c : counts) EXPECT_EQ(c.list.count(), c.count) << c.what;
  EXPECT_EQ(set_.brush.width(), 7);
}

// Where picture index of a list was cut from.
struct Cut {
  const char* what;
  int index;
  platform::Point origin;
};

TEST_F(GraphicsSetTest, CutsEachListFromItsGrid) {
  ASSERT_EQ(load(), "");
  // Most grids have a gap in their step: sea tile 6 is at 6 * 43 = 258, and land piece 7, five to
  // a row, at (2 * 43, 1 * 43). Large pictures count blocks from 0 but columns and tiles from 1,
  // three tiles to a column and eight columns to a block. Index 38 is 24 + 4 * 3 + 2, so block 1,
  // column 5, tile 3, at x = 4 * 121 = 484 and y = 102 + 2 * 34 = 170.
  const struct {
    const PictureList& list;
    Cut cut;
  } cuts[] = {
      {set_.sea_tiles, {"sea tile 6", 6, {258, 0}}},
      {set_.land_pieces, {"land piece 7: row 1, column 2", 7, {86, 43}}},
      {set_.type_labels, {"label 44: row 14, column 2", 44, {30, 154}}},
      {set_.flags, {"flag 3", 3, {159, 0}}},
      {set_.small_flags, {"small flag 2", 2, {36, 0}}},
      {set_.damage_marks, {"damage mark 3", 3, {54, 0}}},
      {set_.explosion_frames, {"sinking frame 5", 5, {43, 43}}},
      {set_.land_texture, {"land texture 13: no gaps", 13, {42, 84}}},
      {set_.large_pictures, {"large 8: block 0, column 3, tile 3", 8, {242, 68}}},
      {set_.large_pictures, {"large 24: block 1, column 1, tile 1", 24, {0, 102}}},
      {set_.large_pictures, {"large 38: block 1, column 5, tile 3", 38, {484, 170}}},
  };
  for (const auto& c : cuts) EXPECT_EQ(origin_of(c.list, c.cut.index), c.cut.origin) << c.cut.what;
}

// Unit picture rows: old rows where no two-square type claims them, the new
// sheet's first or second row cells where one does, rows 41..52 only there.
TEST_F(GraphicsSetTest, AssemblesUnitRowsFromOldAndNewSheets) {
  ASSERT_EQ(load(), "");
  // The index is row * 8 + heading. Old sheets step by 43 and follow one another: MR_OBJ holds
  // rows 0 to 15, MR_OBJ2 16 to 32, MR_OBJ3 33 to 40, so row 40 is row 7 of MR_OBJ3, at y = 301.
  // New-sheet cells come in pairs 85 wide, the second 42 further on: cell 11 is at 5 * 85 + 42 =
  // 467, and cell row 1 of new row 17 at 17 * 85 + 42 = 1487.
  const Cut cuts[] = {
      {"row 0, AH front (new row 12, cell (3,0))", 0, {127, 1020}},
      {"row 1, AH second (new row 12, cell (2,0))", 8, {85, 1020}},
      {"row 3 heading 4, BB second (new row 2, cell (3,1))", 3 * 8 + 4, {127, 212}},
      {"row 4 heading 7, DL from MR_OBJ row 4", 4 * 8 + 7, {301, 172}},
      {"row 7, the fighter from MR_OBJ row 7", 7 * 8, {0, 301}},
      {"row 17 heading 1, CL second (new row 8, cell (6,0))", 17 * 8 + 1, {255, 680}},
      {"row 20, the bomber from MR_OBJ2 row 4", 20 * 8, {0, 172}},
      {"row 40 heading 2, from MR_OBJ3 row 7", 40 * 8 + 2, {86, 301}},
      {"row 41, CF front (new row 5)", 41 * 8, {127, 425}},
      {"row 52 heading 5, AE second (new row 17, cell (11,1))", 52 * 8 + 5, {467, 1487}},
  };
  for (const Cut& c : cuts) {
    EXPECT_EQ(origin_of(set_.player_units, c.index), c.origin) << "player " << c.what;
    EXPECT_EQ(origin_of(set_.computer_units, c.index), c.origin) << "computer " << c.what;
  }
}

TEST_F(GraphicsSetTest, CutsFillPiecesEightToANewRow) {
  ASSERT_EQ(load(), "");
  // The same paired cells as in the unit rows: cell 9 is at 4 * 85 + 42 = 382. The last entry is
  // index 143, the end of the list.
  const Cut cuts[] = {{"row 0 piece 0, cell (9,1)", 0, {382, 42}}, {"row 8 piece 3, cell (7,0)", 8 * 8 + 3, {297, 680}},
                      {"row 17 piece 7, cell (11,0)", 17 * 8 + 7, {467, 1445}}};
  for (const Cut& c : cuts) EXPECT_EQ(origin_of(set_.computer_fill_pieces, c.index), c.origin) << c.what;
}

TEST_F(GraphicsSetTest, ReloadingTexturesReplacesAllThirtyFour) {
  const platform::BaseDirectory base(root_, root_ / "user");
  ASSERT_EQ(load_terrain_textures(base, 2, set_), "");
  ASSERT_EQ(set_.terrain_textures.count(), 34);
  // A second load must replace the first, not append to it, which would give 68. Texture rows
  // count from 1, so row 8 starts at y = 7 * 43 = 301.
  ASSERT_EQ(load_terrain_textures(base, 8, set_), "");
  ASSERT_EQ(set_.terrain_textures.count(), 34);
  EXPECT_EQ(origin_of(set_.terrain_textures, 0), (platform::Point{0, 301}));
  EXPECT_EQ(origin_of(set_.terrain_textures, 1), (platform::Point{42, 301}));
  EXPECT_EQ(origin_of(set_.terrain_textures, 33), (platform::Point{85 * 16 + 42, 301}));
}

TEST_F(GraphicsSetTest, TextureRowOutsideTheSheetIsAnError) {
  const platform::BaseDirectory base(root_, root_ / "user");
  // Fills the list first, so that the count of 0 after row 0 shows a failed load empties it
  // instead of leaving the old textures.
  ASSERT_EQ(load_terrain_textures(base, 1, set_), "");
  for (int t : {0, 9}) {
    EXPECT_NE(load_terrain_textures(base, t, set_).find("MR_TEX.BMP"), std::string::npos) << t;
    EXPECT_EQ(set_.terrain_textures.count(), 0) << t;
  }
}

TEST_F(GraphicsSetTest, BackgroundTilesAreOpaqueCopiesOfTheSeaTiles) {
  ASSERT_EQ(load(), "");
  copy_background_tiles(set_);
  // Copied twice on purpose: the count must stay 7 and not become 14.
  copy_background_tiles(set_);
  ASSERT_EQ(set_.background_tiles.count(), 7);
  EXPECT_FALSE(set_.background_tiles.masked());
  for (int i = 0; i < 7; ++i) EXPECT_EQ(set_.background_tiles.picture(i), set_.sea_tiles.picture(i)) << i;
}

// A bad sheet stops the load there, names the file, and keeps what came before.
bool same_pictures(const PictureList& a, const PictureList& b) {
  if (a.count() != b.count()) return false;
  // The size comes from a alone, so both lists must hold pictures of the same width and height.
  const std::size_t size = std::size_t(a.width()) * a.height();
  for (int i = 0; i < a.count(); ++i) {
    if (!std::equal(a.pixels(i), a.pixels(i) + size, b.pixels(i))) return false;
  }
  return true;
}

TEST_F(GraphicsSetTest, ALoadOnItsOwnThreadHandsOverTheSameSet) {
  ASSERT_EQ(load(), "");
  const GraphicsSet direct = std::move(set_);
  // The first set has been moved away; starting again from an empty one makes sure that what is
  // compared below came from the thread.
  set_ = {};
  steps_ = 0;
  ASSERT_EQ(load_on_a_thread(), "");
  EXPECT_EQ(steps_, 17);
  for (PictureList GraphicsSet::*list :
       {&GraphicsSet::sea_tiles, &GraphicsSet::map_symbols, &GraphicsSet::land_pieces, &GraphicsSet::player_units,
        &GraphicsSet::computer_units, &GraphicsSet::computer_fill_pieces, &GraphicsSet::large_pictures,
        &GraphicsSet::damage_marks})
    EXPECT_TRUE(same_pictures(direct.*list, set_.*list));
  EXPECT_EQ(set_.brush, direct.brush);
}

TEST_F(GraphicsSetTest, BadSheetStopsTheLoadAndNamesTheFile) {
  const struct {
    const char* what;
    std::vector<std::uint8_t> bytes;  // empty: the file is removed
  } cases[] = {{"missing", {}},
               {"not a picture", {'n', 'o', 'p', 'e'}},
               {"too small", platform::encode_bmp(coded_sheet(514, 42))}};
  for (const auto& c : cases) {
    fs::remove(root_ / "BMP" / "MR_SIM.BMP");
    if (!c.bytes.empty()) write("MR_SIM.BMP", c.bytes);
    // set_ is not cleared between the passes, so sea_tiles must be refilled each time and stay at
    // 7 pictures. The too small sheet is 514 wide, one column short of the 515 that twelve symbols
    // need.
    for (const bool on_a_thread : {false, true}) {
      steps_ = 0;
      const std::string error = on_a_thread ? load_on_a_thread() : load();
      EXPECT_NE(error.find("MR_SIM.BMP"), std::string::npos) << c.what << ": " << error;
      // Two steps are reported before the bad sheet on either path; the failing step itself is not
      // counted.
      EXPECT_EQ(steps_, 2) << c.what;
      EXPECT_EQ(set_.sea_tiles.count(), 7) << c.what;
      EXPECT_EQ(set_.player_units.count(), 0) << c.what;
      EXPECT_EQ(set_.load_problem, error) << c.what;
    }
  }
}

}  // namespace
}  // namespace thalvane
