// Loaded font faces and rendered characters, per face and size. One cache
// belongs to one toolkit or tool (the game's, the data generator's); it is
// not shared between threads. Faces are found with fontconfig and rendered
// with FreeType, anti-aliased, the same way on every run.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/gfx/Font.h"

struct FT_FaceRec_;
struct FT_SizeRec_;

namespace thalvane::platform {

// One rendered character: a coverage of 0..255 per pixel, placed relative
// to the pen position on the baseline.
struct Glyph {
  int left = 0;     // from the pen position to the first column
  int top = 0;      // from the baseline up to the first row
  int width = 0;
  int height = 0;
  int advance = 0;  // where the next character starts, in whole pixels
  std::vector<std::uint8_t> coverage;  // width x height, row by row
};

// The vertical measures of a face at one size, in pixels.
struct FontMetrics {
  int ascent = 0;               // from the top of the text cell to the baseline
  int descent = 0;              // from the baseline to the bottom of the cell
  int underline_offset = 0;     // from the baseline down to the underline's first row
  int underline_thickness = 1;
  int height() const { return ascent + descent; }
};

// One face at one size, with the characters rendered so far.
class SizedFont {
 public:
  SizedFont(FT_FaceRec_* face, FT_SizeRec_* size, int em);
  const FontMetrics& metrics() const { return metrics_; }
  // The rendered character c (the face's missing-character box when it has none).
  const Glyph& glyph(char32_t c);

 private:
  FT_FaceRec_* face_;
  FT_SizeRec_* size_;
  FontMetrics metrics_;
  std::unordered_map<char32_t, Glyph> glyphs_;
};

class FontCache {
 public:
  FontCache();
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  // The face and size font is drawn with; nullptr when its family cannot be
  // loaded (verify() says why; standard error is told once per face).
  SizedFont* sized(const Font& font);
  // Loads every family in every style the screens use; empty when all can
  // be loaded, otherwise the first failure.
  std::string verify();

 private:
  using FaceKey = std::tuple<FontFamily, bool, bool>;  // family, bold, italic
  FT_FaceRec_* face(FaceKey key);
  FT_FaceRec_* open_face(FaceKey key);
  void warn_unknown_name(const std::string& name);

  struct Libraries;
  std::unique_ptr<Libraries> libraries_;
  std::map<FaceKey, FT_FaceRec_*> faces_;  // nullptr: the face failed to load
  std::map<std::tuple<FaceKey, int>, std::unique_ptr<SizedFont>> sizes_;
  std::vector<std::string> warned_names_;
  std::string error_;  // why the last failed load failed
};

}  // namespace thalvane::platform
