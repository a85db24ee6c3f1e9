// Finding font files with fontconfig, loading and rendering them with FreeType.
#include "platform/gfx/FontCache.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SIZES_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <array>
#include <cstring>
#include <iostream>

namespace thalvane::platform {
namespace {

// Supplies rendered glyphs and cell measures for a Font, loading each thing when first asked for.
// sized() reduces the Font to a face key and an em, gets the face from face(), which opens it
// through fontconfig and FreeType, and makes a SizedFont that renders and keeps its glyphs. Sizes
// of one face share a single FT_Face, so the right FT_Size must be active before a glyph is
// loaded. Failures come back as null, with the reason in error_.
struct FamilyFile {
  FontFamily family;
  const char* name;  // the fontconfig family of the files
};

constexpr std::array kFamilyFiles{
    FamilyFile{FontFamily::sans, "Liberation Sans"},
    FamilyFile{FontFamily::mono, "Liberation Mono"},
    FamilyFile{FontFamily::serif, "Liberation Serif"},
};

const char* family_file_name(FontFamily family) {
  for (const auto& entry : kFamilyFiles)
    if (entry.family == family) return entry.name;
  return kFamilyFiles[0].name;
}

// Scales font units to pixels at em pixels per em, rounding up.
int scale_up(long units, int em, int units_per_em) {
  // Adding the divisor less one rounds up: 1854 units at em 11 and 2048 units per em are 9.96
  // pixels, so 10.
  return units <= 0 ? 0 : int((units * em + units_per_em - 1) / units_per_em);
}

int scale_nearest(long units, int em, int units_per_em) {
  return int((units * em + units_per_em / 2) / units_per_em);
}

// The cell measures the desktop uses: the OS/2 table's Windows ascent and
// descent when the face has one, else the horizontal header's.
FontMetrics metrics_of(FT_Face face, int em) {
  // FreeType gives the descender as negative below the baseline; it is negated to a depth, like
  // usWinDescent.
  long ascent = face->ascender, descent = -face->descender;
  if (const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2))) {
    ascent = os2->usWinAscent;
    descent = os2->usWinDescent;
  }
  // The fallback keeps the scaling from dividing by zero.
  const int upem = face->units_per_EM > 0 ? face->units_per_EM : 2048;
  FontMetrics m;
  m.ascent = scale_up(ascent, em, upem);
  m.descent = scale_up(descent, em, upem);
  // Small sizes can round to nothing, so at least one pixel is kept: 150 units at em 6 and 2048
  // per em give 0, raised to 1.
  m.underline_thickness = std::max(1, scale_nearest(face->underline_thickness, em, upem));
  const int centre = scale_nearest(-face->underline_position, em, upem);
  // Turns the line's centre into its top edge and keeps it below the baseline and, where there is
  // room, within the descent. The inner max keeps the upper bound from falling below 1, which
  // std::clamp requires.
  m.underline_offset = std::clamp(centre - m.underline_thickness / 2, 1, std::max(1, m.descent - m.underline_thickness));
  return m;
}

// Copies the pixels out because the face has one slot, which the next loaded character overwrites.
Glyph copy_rendered(FT_GlyphSlot slot) {
  Glyph g;
  g.left = slot->bitmap_left;
  g.top = slot->bitmap_top;
  g.width = int(slot->bitmap.width);
  g.height = int(slot->bitmap.rows);
  // The advance is in 64ths of a pixel; adding 32 rounds it, so 420 becomes 452 >> 6 = 7.
  g.advance = int((slot->advance.x + 32) >> 6);
  g.coverage.resize(std::size_t(g.width) * g.height);
  // Goes row by row because the pitch, the step between rows in the buffer, can differ from the
  // width.
  for (int y = 0; y < g.height; ++y)
    std::memcpy(g.coverage.data() + std::size_t(y) * g.width, slot->bitmap.buffer + std::ptrdiff_t(y) * slot->bitmap.pitch,
                std::size_t(g.width));
  return g;
}

}  // namespace

struct FontCache::Libraries {
  FT_Library freetype = nullptr;
  FcConfig* fontconfig = nullptr;
  Libraries() {
    // A library that fails to start leaves its pointer null, which open_face checks before using
    // either.
    FT_Init_FreeType(&freetype);
    fontconfig = FcInitLoadConfigAndFonts();
  }
  ~Libraries() {
    if (fontconfig) FcConfigDestroy(fontconfig);
    if (freetype) FT_Done_FreeType(freetype);
  }
  // The file and face index of family in the style, or why there is none.
  bool find(const char* family, bool bold, bool italic, std::string& file, int& index, std::string& error) const;
};

bool FontCache::Libraries::find(const char* family, bool bold, bool italic, std::string& file, int& index,
                                std::string& error) const {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  // Both substitutions complete the pattern and have to run before FcFontMatch.
  FcConfigSubstitute(fontconfig, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(fontconfig, pattern, &result);
  FcPatternDestroy(pattern);
  FcChar8* found_family = nullptr;
  FcChar8* found_file = nullptr;
  // fontconfig answers with the nearest font it has even when the family is not installed, so the
  // name found is compared with the one asked for.
  const bool ok = match && FcPatternGetString(match, FC_FAMILY, 0, &found_family) == FcResultMatch &&
                  std::strcmp(reinterpret_cast<const char*>(found_family), family) == 0 &&
                  FcPatternGetString(match, FC_FILE, 0, &found_file) == FcResultMatch;
  if (ok) {
    // Copied now, since the string belongs to match, which is destroyed below.
    file = reinterpret_cast<const char*>(found_file);
    if (FcPatternGetInteger(match, FC_INDEX, 0, &index) != FcResultMatch) index = 0;
  } else {
    error = std::string("no font file for the family ") + family + " (install the Liberation fonts)";
  }
  if (match) FcPatternDestroy(match);
  return ok;
}

SizedFont::SizedFont(FT_FaceRec_* face, FT_SizeRec_* size, int em) : face_(face), size_(size), metrics_(metrics_of(face, em)) {}

const Glyph& SizedFont::glyph(char32_t c) {
  auto found = glyphs_.find(c);
  if (found != glyphs_.end()) return found->second;
  // Another SizedFont of the same face may have been used last, leaving its size active.
  FT_Activate_Size(size_);
  Glyph g;
  if (FT_Load_Char(face_, c, FT_LOAD_DEFAULT) == 0 && FT_Render_Glyph(face_->glyph, FT_RENDER_MODE_NORMAL) == 0)
    g = copy_rendered(face_->glyph);
  // A character that failed to load or render is stored too, as a default Glyph, so it is not
  // tried again.
  return glyphs_.emplace(c, std::move(g)).first->second;
}

FontCache::FontCache() : libraries_(std::make_unique<Libraries>()) {}

FontCache::~FontCache() {
  // The sized fonts point into the faces, so they go first. The libraries go last, as the member
  // libraries_ is destroyed only after this body.
  sizes_.clear();
  for (auto& [key, face] : faces_)
    if (face) FT_Done_Face(face);
}

FT_FaceRec_* FontCache::open_face(FaceKey key) {
  const auto [family, bold, italic] = key;
  const char* family_name = family_file_name(family);
  std::string file;
  int index = 0;
  FT_Face face = nullptr;
  if (!libraries_->freetype || !libraries_->fontconfig) {
    error_ = std::string("cannot start the font libraries for the family ") + family_name;
  } else if (libraries_->find(family_name, bold, italic, file, index, error_) &&
             FT_New_Face(libraries_->freetype, file.c_str(), index, &face) != 0) {
    error_ = std::string("cannot load the font file ") + file + " of the family " + family_name;
    face = nullptr;
  }
  if (!face) std::cerr << "thalvane: " << error_ << '\n';
  return face;
}

FT_FaceRec_* FontCache::face(FaceKey key) {
  auto found = faces_.find(key);
  // A null face is stored as well, so a missing font is searched for and reported once per key.
  if (found == faces_.end()) found = faces_.emplace(key, open_face(key)).first;
  return found->second;
}

void FontCache::warn_unknown_name(const std::string& name) {
  if (std::find(warned_names_.begin(), warned_names_.end(), name) != warned_names_.end()) return;
  warned_names_.push_back(name);
  std::cerr << "thalvane: unknown font \"" << name << "\", drawn with Liberation Sans\n";
}

SizedFont* FontCache::sized(const Font& font) {
  bool known = true;
  // Names of one family share a key, so "Arial" and "MS Sans Serif" use the same glyphs. Colour
  // and underline stay out of it because the canvas applies them when drawing.
  const FaceKey face_key{family_for(font.name, known), font.bold, font.italic};
  if (!known) warn_unknown_name(font.name);
  const int em = font.em_pixels();
  auto found = sizes_.find({face_key, em});
  if (found != sizes_.end()) return found->second.get();
  FT_Face ft_face = face(face_key);
  FT_Size size = nullptr;
  if (!ft_face || FT_New_Size(ft_face, &size) != 0) return nullptr;
  // FT_Set_Pixel_Sizes changes the face's active size; without this step it would resize the one
  // used by another SizedFont.
  FT_Activate_Size(size);
  FT_Set_Pixel_Sizes(ft_face, 0, FT_UInt(em));
  auto sized_font = std::make_unique<SizedFont>(ft_face, size, em);
  return sizes_.emplace(std::tuple{face_key, em}, std::move(sized_font)).first->second.get();
}

// Tries the four styles of each family and stops at the first that cannot be opened; an empty
// string means all were. The faces stay open for later use by sized().
std::string FontCache::verify() {
  for (const auto& entry : kFamilyFiles)
    for (const bool bold : {false, true})
      for (const bool italic : {false, true})
        if (!face({entry.family, bold, italic})) return error_;
  return {};
}

}  // namespace thalvane::platform
