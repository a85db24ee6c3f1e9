// The picture sheets of the battle map as the generator writes them: their
// sizes, their transparent white, labels that can be told apart, seamless
// tiling, and the same bytes on every run.
#include "datagen/IconSheets.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "platform/gfx/ImageIO.h"

namespace thalvane::datagen {
namespace {

namespace fs = std::filesystem;
using platform::Bitmap;
using platform::Color;

using Generate = void (*)(const DataTree&);
constexpr Generate kGenerators[] = {
    generate_sea_tiles,   generate_map_symbols, generate_sea_textures,  generate_land_texture, generate_detection_shading,
    generate_type_labels, generate_flags,       generate_side_views,    generate_explosions,   generate_damage_marks,
    generate_medals,      generate_rank_insignia, generate_panel_pictures,
};

fs::path generate_into(const std::string& name) {
  const fs::path root = fs::temp_directory_path() / ("thalvane-icons-" + std::to_string(::getpid()) + "-" + name);
  fs::remove_all(root);
  const DataTree tree(root);
  for (const Generate g : kGenerators) g(tree);
  return root;
}

class IconSheetsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { root_ = new fs::path(generate_into("a")); }
  static void TearDownTestSuite() {
    fs::remove_all(*root_);
    delete root_;
  }
  static Bitmap sheet(const std::string& relative) {
    Bitmap b;
    std::string error;
    EXPECT_TRUE(platform::load_image(*root_ / relative, relative, b, error)) << error;
    return b;
  }
  static fs::path* root_;
};
fs::path* IconSheetsTest::root_ = nullptr;

struct Size {
  const char* file;
  int width, height;
};

TEST_F(IconSheetsTest, EverySheetHasItsGeometry) {
  const Size sizes[] = {
      {"BMP/MR_POZ.BMP", 300, 42},      {"BMP/MR_SIM.BMP", 515, 42},      {"BMP/MR_TEX.BMP", 1444, 343},
      {"BMP/jungleMEGA.BMP", 252, 252}, {"BMP/MR_SARA.BMP", 128, 42},     {"BMP/MR_OZN.BMP", 44, 164},
      {"BMP/MR_OZN2.BMP", 44, 164},     {"BMP/MR_OZNpc.BMP", 44, 164},    {"BMP/ZASTAVE.BMP", 211, 33},
      {"BMP/MR_MZAS.BMP", 71, 12},      {"BMP/VELIKA.BMP", 967, 203},     {"BMP/MR_BUM.BMP", 171, 128},
      {"BMP/MR_STETA.BMP", 71, 17},     {"BMP/MR_MED.BMP", 220, 410},     {"BMP/MR_CIN.BMP", 51, 134},
      {"BMP/BRUSH2.BMP", 7, 7},         {"BMP/0.BMP", 42, 42},            {"BMP/MENI/maska.BMP", 205, 290},
      {"BMP/MENI/maska2.BMP", 205, 290}, {"BMP/MENI/MALIbrod.BMP", 200, 39},
  };
  for (const Size& s : sizes) {
    const Bitmap b = sheet(s.file);
    EXPECT_EQ(b.width(), s.width) << s.file;
    EXPECT_EQ(b.height(), s.height) << s.file;
  }
}

constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
constexpr Color kLandGreen{0, 128, 0};

// A masked sheet: tiles of w x h whose top-left corners are listed.
struct MaskedSheet {
  const char* file;
  int w, h;
  std::vector<std::pair<int, int>> tiles;
};

std::vector<std::pair<int, int>> grid(int columns, int rows, int w, int h) {
  std::vector<std::pair<int, int>> tiles;
  for (int j = 0; j < rows; ++j)
    for (int i = 0; i < columns; ++i) tiles.push_back({(w + 1) * i, (h + 1) * j});
  return tiles;
}

std::vector<std::pair<int, int>> texture_pairs() {
  std::vector<std::pair<int, int>> tiles;
  for (int row = 0; row < 8; ++row)
    for (int n = 0; n < 34; ++n) tiles.push_back({85 * (n / 2) + 42 * (n % 2), 43 * row});
  return tiles;
}

// What lies over the sea or a window keeps a white (transparent) background,
// white between its tiles, and never the land green, which would let the
// land texture show through.
TEST_F(IconSheetsTest, MaskedSheetsHaveWhiteBackgrounds) {
  const MaskedSheet sheets[] = {
      {"BMP/MR_SIM.BMP", 42, 42, grid(12, 1, 42, 42)}, {"BMP/MR_TEX.BMP", 42, 42, texture_pairs()},
      {"BMP/MR_SARA.BMP", 42, 42, grid(3, 1, 42, 42)}, {"BMP/MR_BUM.BMP", 42, 42, grid(4, 3, 42, 42)},
      {"BMP/MR_MED.BMP", 70, 100, grid(3, 2, 70, 100)},
  };
  for (const MaskedSheet& s : sheets) {
    const Bitmap b = sheet(s.file);
    std::vector<bool> in_tile(std::size_t(b.width()) * b.height());
    for (std::size_t k = 0; k < s.tiles.size(); ++k) {
      const auto [x0, y0] = s.tiles[k];
      int white = 0, green = 0;
      for (int y = y0; y < y0 + s.h; ++y)
        for (int x = x0; x < x0 + s.w; ++x) {
          in_tile[std::size_t(y) * b.width() + x] = true;
          white += b.at(x, y) == kWhite;
          green += b.color_at(x, y) == kLandGreen;
        }
      EXPECT_GT(white, 0) << s.file << " tile " << k << " has no transparent pixel";
      EXPECT_EQ(green, 0) << s.file << " tile " << k;
    }
    int stray = 0;
    for (int y = 0; y < b.height(); ++y)
      for (int x = 0; x < b.width(); ++x) stray += !in_tile[std::size_t(y) * b.width() + x] && b.at(x, y) != kWhite;
    EXPECT_EQ(stray, 0) << s.file << ": pixels between the tiles";
  }
}

// The sea tiles are the opaque base of every square: no pixel may be the
// transparent white.
TEST_F(IconSheetsTest, SeaTilesAreOpaque) {
  const Bitmap b = sheet("BMP/MR_POZ.BMP");
  for (const auto& [x0, y0] : grid(7, 1, 42, 42))
    for (int y = 0; y < 42; ++y)
      for (int x = x0; x < x0 + 42; ++x) ASSERT_NE(b.at(x, y), kWhite) << "tile at " << x0 << ": (" << x - x0 << ", " << y << ")";
}

int step(Color a, Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

// The largest colour step between neighbours inside a w x h tile at (x0, y0),
// and across its wrap-around edges (as when the tile is laid beside itself).
std::pair<int, int> inner_and_seam_steps(const Bitmap& b, int x0, int y0, int w, int h) {
  int inner = 0, seam = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const Color c = b.color_at(x0 + x, y0 + y);
      const int right = step(c, b.color_at(x0 + (x + 1) % w, y0 + y)), down = step(c, b.color_at(x0 + x, y0 + (y + 1) % h));
      int& across = x + 1 == w ? seam : inner;
      across = std::max(across, right);
      int& below = y + 1 == h ? seam : inner;
      below = std::max(below, down);
    }
  return {inner, seam};
}

TEST_F(IconSheetsTest, SeaAndLandTexturesTileWithoutSeams) {
  const Bitmap sea = sheet("BMP/MR_POZ.BMP");
  for (const auto& [x0, y0] : grid(7, 1, 42, 42)) {
    const auto [inner, seam] = inner_and_seam_steps(sea, x0, y0, 42, 42);
    EXPECT_LE(seam, inner) << "sea tile at " << x0;
  }
  const auto [inner, seam] = inner_and_seam_steps(sheet("BMP/jungleMEGA.BMP"), 0, 0, 252, 252);
  EXPECT_LE(seam, inner) << "land texture";
}

// Every label a type uses differs from every other label of its sheet, and
// the three colourings of one label differ from each other.
TEST_F(IconSheetsTest, LabelsCanBeToldApart) {
  constexpr int kUsedLabels = 44;  // label indexes 0..43 name types
  const char* files[] = {"BMP/MR_OZN.BMP", "BMP/MR_OZN2.BMP", "BMP/MR_OZNpc.BMP"};
  std::vector<std::vector<std::uint32_t>> all;
  for (const char* file : files) {
    const Bitmap b = sheet(file);
    std::set<std::vector<std::uint32_t>> seen;
    for (int k = 0; k < kUsedLabels; ++k) {
      std::vector<std::uint32_t> pixels;
      for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 14; ++x) pixels.push_back(b.at(15 * (k % 3) + x, 11 * (k / 3) + y));
      EXPECT_GT(std::set<std::uint32_t>(pixels.begin(), pixels.end()).size(), 2u) << file << " label " << k << " shows no code";
      EXPECT_TRUE(seen.insert(pixels).second) << file << " label " << k << " repeats an earlier one";
      all.push_back(pixels);
    }
  }
  for (int k = 0; k < kUsedLabels; ++k) {
    EXPECT_NE(all[k], all[kUsedLabels + k]) << "label " << k << ": not acted and acted";
    EXPECT_NE(all[k], all[2 * kUsedLabels + k]) << "label " << k << ": player and computer";
  }
}

std::vector<char> bytes_of(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(IconSheetsTest, SameBytesOnEveryRun) {
  const fs::path again = generate_into("b");
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(*root_)) {
    if (!entry.is_regular_file()) continue;
    ++files;
    EXPECT_EQ(bytes_of(entry.path()), bytes_of(again / fs::relative(entry.path(), *root_))) << entry.path().filename();
  }
  EXPECT_EQ(files, 20);
  fs::remove_all(again);
}

}  // namespace
}  // namespace thalvane::datagen
