// Fonts: names and sizes as the screens give them, and text that is really
// drawn: in its colour, inside its measured box, in the right family.
#include "platform/gfx/Font.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/PixelHelpers.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/FontCache.h"

namespace thalvane::platform {
namespace {

using testing::box_not;

// Points are multiplied by 96/72 and rounded to the nearest pixel: 8 points are 10.67 and give 11,
// 10 points are 13.33 and give 13. Pixel sizes pass unchanged. The result is kept between 1 and
// 512, so 0 and -4 give 1, and 9000 gives 512.
TEST(Font, SizesBecomeEmPixelsAtNinetySixPerInch) {
  struct Case {
    int size;
    FontUnit unit;
    int em;
  };
  const Case cases[] = {{12, FontUnit::points, 16}, {9, FontUnit::points, 12},  {8, FontUnit::points, 11},
                        {10, FontUnit::points, 13}, {11, FontUnit::points, 15}, {13, FontUnit::pixels, 13},
                        {0, FontUnit::pixels, 1},   {-4, FontUnit::points, 1},  {9000, FontUnit::pixels, 512}};
  for (const auto& c : cases) {
    Font font;
    font.size = c.size;
    font.unit = c.unit;
    EXPECT_EQ(font.em_pixels(), c.em) << c.size;
  }
}

// Names are compared without regard to case, and the spelling "CURIER NEW" counts as a known
// fixed-pitch name. An unknown name still gets a usable family, sans, and is reported through the
// second argument.
TEST(Font, GameNamesMapOntoThreeFamilies) {
  struct Case {
    const char* name;
    FontFamily family;
    bool known;
  };
  const Case cases[] = {{"Arial", FontFamily::sans, true},           {"ARIAL", FontFamily::sans, true},
                        {"MS Sans Serif", FontFamily::sans, true},   {"Small Fonts", FontFamily::sans, true},
                        {"Courier New", FontFamily::mono, true},     {"CURIER NEW", FontFamily::mono, true},
                        {"Times New Roman", FontFamily::serif, true}, {"TIMES NEW ROMAN", FontFamily::serif, true},
                        {"Wingdings", FontFamily::sans, false},      {"", FontFamily::sans, false}};
  for (const auto& c : cases) {
    // Starts as the opposite of what is expected, so a family_for that never writes its second
    // argument fails.
    bool known = !c.known;
    EXPECT_EQ(family_for(c.name, known), c.family) << c.name;
    EXPECT_EQ(known, c.known) << c.name;
  }
}

// The choice is made for the whole string, never byte by byte. In the fourth case C3 A9 alone
// would be one é, but the lone E9 at the end is not valid UTF-8, so those two bytes become two
// Latin-1 characters.
TEST(Font, TextIsUtf8WhenItCanBeAndLatin1Otherwise) {
  struct Case {
    std::string bytes;
    std::u32string characters;
  };
  const Case cases[] = {{"OK 1", U"OK 1"},
                        {"\xC3\xA9t\xC3\xA9", U"\u00E9t\u00E9"},
                        {"\xE9t\xE9", U"\u00E9t\u00E9"},
                        {"\xC3\xA9 \xE9", U"\u00C3\u00A9 \u00E9"},  // one bad byte: all of it is Latin-1
                        {"\xC0\xAF", U"\u00C0\u00AF"},              // an overlong form is not UTF-8
                        {"\xE2\x82\xAC", U"\u20AC"}};
  for (const auto& c : cases) EXPECT_EQ(decode_text(c.bytes), c.characters) << c.bytes;
}

// The tests of this suite share one FontCache, made before the first of them and deleted after the
// last, so the fonts need not be loaded for every test.
class Text : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { fonts_ = new FontCache; }
  static void TearDownTestSuite() {
    delete fonts_;
    fonts_ = nullptr;
  }
  // Valid only between the suite's set-up and tear-down; the pointer is null outside that time.
  static FontCache& fonts() { return *fonts_; }

  // text drawn on white at (x, y).
  static Bitmap drawn(const Font& font, std::string_view text, int x = 3, int y = 2, int width = 200, int height = 40) {
    Bitmap b(width, height, colors::white);
    Canvas canvas(b, &fonts());
    canvas.font = font;
    // With a solid brush text_out would fill the cell behind the text. A clear one leaves the
    // letters as the only pixels that are not white, which the box and colour checks rely on.
    canvas.brush.style = BrushStyle::clear;
    canvas.text_out(x, y, text);
    return b;
  }
  static TextExtent extent(const Font& font, std::string_view text) {
    // Measuring needs a canvas with a font cache but no pixels, so an empty bitmap is enough.
    Bitmap none;
    Canvas canvas(none, &fonts());
    canvas.font = font;
    return canvas.text_extent(text);
  }

 private:
  static FontCache* fonts_;
};
FontCache* Text::fonts_ = nullptr;

TEST_F(Text, EveryFamilyLoads) { EXPECT_EQ(fonts().verify(), ""); }

TEST_F(Text, IsDrawnInItsColourInsideItsMeasuredBox) {
  for (const char* name : {"Arial", "Courier New", "Times New Roman"}) {
    // The sample has tall letters and digits as well as g and y, which reach below the baseline,
    // so both the top and the bottom of the measured box are tested.
    const Font font = font_pixels(name, 15, true, colors::red);
    const TextExtent size = extent(font, "Hagy 12");
    const Bitmap b = drawn(font, "Hagy 12", 5, 4);
    const Rect box = box_not(b, colors::white);
    ASSERT_FALSE(box.empty()) << name;
    // Intersecting with the measured cell must leave the ink's box unchanged, which means that
    // nothing was drawn outside the cell.
    EXPECT_EQ(box.intersect(rect_at(5, 4, size.width, size.height)), box) << name;
    EXPECT_GT(size.height, 15) << name;
    // 15 * 3 / 2 is 22 in whole numbers, so the line height for 15 pixels has to lie between 16
    // and 21.
    EXPECT_LT(size.height, 15 * 3 / 2) << name;
    EXPECT_GT(testing::count_of(b, colors::red), 20) << name;
    // Red over white keeps r at 255 and lowers g and b equally. Smoothing by sub-pixels would
    // leave coloured fringes, with g and b apart, and fail here.
    for (int y = 0; y < b.height(); ++y)
      for (int x = 0; x < b.width(); ++x) {
        const Color c = b.color_at(x, y);  // anti-aliased: only blends of red over white
        ASSERT_TRUE(c.r == 255 && c.g == c.b) << name << " at " << x << "," << y;
      }
  }
}

TEST_F(Text, FamiliesHaveTheirOwnShapes) {
  const auto width = [&](const char* name, std::string_view text, bool bold = false) {
    return extent(font_pixels(name, 16, bold), text).width;
  };
  // In a fixed-pitch family narrow and wide letters take equal room. The same comparison for Arial
  // below must come out unequal.
  EXPECT_EQ(width("Courier New", "iiii"), width("Courier New", "WWWW"));
  EXPECT_EQ(width("CURIER NEW", "iiii"), width("Courier New", "iiii"));
  EXPECT_LT(width("Arial", "iiii"), width("Arial", "WWWW"));
  EXPECT_NE(width("Arial", "The quick brown fox"), width("Times New Roman", "The quick brown fox"));
  EXPECT_FALSE(drawn(font_pixels("Arial", 16), "Rag") == drawn(font_pixels("Times New Roman", 16), "Rag"));
  // An unknown face is drawn with the sans family, so it measures like Arial.
  EXPECT_EQ(width("Some Unknown Face", "Thalvane"), width("Arial", "Thalvane"));
  for (const char* name : {"Arial", "Times New Roman"})
    EXPECT_GT(width(name, "BOLD TEXT", true), width(name, "BOLD TEXT")) << name;
  EXPECT_EQ(width("Courier New", "BOLD TEXT", true), width("Courier New", "BOLD TEXT"));  // still fixed pitch
  // Counts the pixels that stay white, so thicker strokes give a smaller number. Bold Courier has
  // the same width as regular, and this count is what shows that it really is bolder.
  const auto ink = [&](const char* name, bool bold) {
    return testing::count_of(drawn(font_pixels(name, 16, bold, colors::black), "BOLD TEXT"), colors::white);
  };
  for (const char* name : {"Arial", "Courier New", "Times New Roman"}) EXPECT_LT(ink(name, true), ink(name, false)) << name;
}

// 12 points are 16 pixels, so both fonts must measure the same; 8 points are 11 pixels and come
// out narrower.
TEST_F(Text, PointsAndPixelsMeetAtNinetySixPerInch) {
  const TextExtent points = extent(font_points("Arial", 12), "Fleet");
  const TextExtent pixels = extent(font_pixels("Arial", 16), "Fleet");
  EXPECT_EQ(points.width, pixels.width);
  EXPECT_EQ(points.height, pixels.height);
  EXPECT_LT(extent(font_points("Arial", 8), "Fleet").width, points.width);
}

TEST_F(Text, UnderlineDrawsALineUnderTheWholeText) {
  Font font = font_pixels("Arial", 15, false, colors::black);
  const TextExtent size = extent(font, "MISSION GOAL");
  // Drawn at (0, 0), so that positions in the bitmap are also positions in the measured cell.
  const Bitmap plain = drawn(font, "MISSION GOAL", 0, 0);
  font.underline = true;
  const Bitmap underlined = drawn(font, "MISSION GOAL", 0, 0);
  // Counts the rows that are pure black across the whole measured width. Letters have gaps between
  // them, so only the underline can fill such a row.
  int full_rows = 0;
  for (int y = 0; y < size.height; ++y) {
    int dark = 0;
    for (int x = 0; x < size.width; ++x) dark += underlined.color_at(x, y) == colors::black;
    full_rows += dark == size.width;
  }
  EXPECT_GE(full_rows, 1);
  // The plain text's box must lie inside the underlined one: the line is added without moving the
  // letters. The next check keeps the line within the measured height.
  EXPECT_EQ(box_not(plain, colors::white).intersect(box_not(underlined, colors::white)), box_not(plain, colors::white));
  EXPECT_EQ(box_not(underlined, colors::white).y2 <= size.height, true);
}

TEST_F(Text, OpaqueBackgroundFillsTheCellAndThePenMovesOn) {
  Bitmap b(100, 30, colors::white);
  Canvas canvas(b, &fonts());
  canvas.font = font_pixels("Arial", 13, true, colors::yellow);
  canvas.brush = {colors::navy, BrushStyle::solid};
  canvas.text_out(10, 5, "TURN 3");
  const TextExtent size = canvas.text_extent("TURN 3");
  // The navy background makes the coloured area exactly the measured cell, including the parts no
  // letter touches. The pen then stands at the cell's right edge on the same y, ready for text
  // that follows on.
  EXPECT_EQ(box_not(b, colors::white), rect_at(10, 5, size.width, size.height));
  EXPECT_EQ(canvas.pen_position(), (Point{10 + size.width, 5}));
}

TEST_F(Text, IsTheSameEveryTimeAndInEveryEncoding) {
  const Font font = font_points("Times New Roman", 10, false, colors::maroon);
  const Bitmap first = drawn(font, "Caf\xC3\xA9 Ostende");
  // A cache of its own, so the second drawing cannot simply reuse what the first one left in the
  // shared cache.
  FontCache other;
  // Size, position and brush repeat the defaults of drawn(), since the two bitmaps are compared
  // pixel by pixel. Only the é differs: two bytes of UTF-8 there, one byte of Latin-1 here.
  Bitmap again(200, 40, colors::white);
  Canvas canvas(again, &other);
  canvas.font = font;
  canvas.brush.style = BrushStyle::clear;
  canvas.text_out(3, 2, "Caf\xE9 Ostende");
  EXPECT_TRUE(first == again);
}

TEST_F(Text, IsClippedAtTheEdges) {
  const Font font = font_pixels("Courier New", 20, true, colors::black);
  // The first four positions push the text towards the left, top, right and bottom edges; the last
  // puts it wholly outside.
  for (const Point p : {Point{-8, 5}, Point{5, -9}, Point{30, 5}, Point{5, 12}, Point{-100, -100}}) {
    Bitmap b(40, 20, colors::white);
    Canvas canvas(b, &fonts());
    canvas.font = font;
    // The clip lies 2 pixels inside the bitmap, so the test notices text that stops only at the
    // bitmap's own edge.
    canvas.set_clip(Rect{2, 2, 38, 18});
    canvas.text_out(p.x, p.y, "WMW");
    const Rect box = box_not(b, colors::white);
    // Text that is wholly outside leaves the bitmap white, and there is then no box to check.
    if (!box.empty()) {
      EXPECT_EQ(box.intersect({2, 2, 38, 18}), box);
    }
  }
}

TEST(FontCache, NamesTheFamilyWhoseFilesAreMissing) {
  // The process id in the name keeps test runs at the same time out of each other's folder.
  const auto folder = std::filesystem::temp_directory_path() / ("thalvane-nofonts-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  // The configuration names a folder without fonts as the only place to look, so fontconfig finds
  // none whatever the machine has installed.
  std::ofstream(folder / "fonts.conf") << "<?xml version=\"1.0\"?>\n<fontconfig><dir>" << folder.string()
                                        << "</dir><cachedir>" << folder.string() << "</cachedir></fontconfig>\n";
  const char* before = std::getenv("FONTCONFIG_FILE");
  // Copied because setenv may invalidate the pointer that getenv returned.
  const std::string saved = before ? before : "";
  ::setenv("FONTCONFIG_FILE", (folder / "fonts.conf").c_str(), 1);
  {
    // Built after the variable is set and destroyed at the end of the block, before the old
    // setting comes back and the folder goes.
    FontCache fonts;
    EXPECT_NE(fonts.verify().find("Liberation Sans"), std::string::npos) << fonts.verify();
    Bitmap b(20, 20, colors::white);
    Canvas canvas(b, &fonts);
    canvas.text_out(0, 0, "X");
    // Without a font, drawing leaves the bitmap untouched and measuring gives 0; neither stops the
    // program.
    EXPECT_TRUE(b == Bitmap(20, 20, colors::white));
    EXPECT_EQ(canvas.text_width("X"), 0);
  }
  // The environment belongs to the whole process, so tests that run later would find no fonts if
  // this were left. A variable that was not set before is removed, not set to an empty text.
  if (before) {
    ::setenv("FONTCONFIG_FILE", saved.c_str(), 1);
  } else {
    ::unsetenv("FONTCONFIG_FILE");
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace thalvane::platform
