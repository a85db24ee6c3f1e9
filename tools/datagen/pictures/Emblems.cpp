// The naval emblem and the title logo. Both lie on pure white, which the
// screens treat as transparent: their outer edge is hard and ringed in a
// dark rim so that no pale fringe shows on a dark background; inside they
// are drawn with soft edges.
#include <algorithm>
#include <cmath>

#include "datagen/pictures/Pictures.h"
#include "datagen/pictures/Pictures_local.h"

namespace thalvane::datagen::scene {
namespace {

constexpr float kPi = 3.14159265f;
constexpr Rgb kRim = hex(0x1A1208), kNavy = hex(0x14244E), kIvory = hex(0xEDE4C8), kLaurel = hex(0x5E6A2A),
              kLaurelLight = hex(0x9AA44A), kRibbon = hex(0x9A1E22);

Polygon leaf(Vec at, float angle, float length, float width) {
  const Vec along{std::cos(angle) * length, std::sin(angle) * length}, across{-std::sin(angle) * width, std::cos(angle) * width};
  return {at, at + along * 0.5f + across, at + along, at + along * 0.5f - across};
}

// Two laurel branches curving up from the foot of the ring.
Shape laurel(Vec c, float radius, float side) {
  Shape s;
  for (int i = 0; i < 9; ++i) {
    const float a = kPi * (0.58f + 0.075f * float(i));  // from below the ring up its side
    const Vec on{c.x + side * -std::cos(a) * radius * 1.28f, c.y - std::sin(a) * radius * 1.02f};
    const float tangent = std::atan2(-std::cos(a) * 1.02f, side * std::sin(a) * 1.28f);
    s.add(leaf(on, tangent - side * 0.7f, radius * 0.36f, radius * 0.085f));
    s.add(leaf(on, tangent + side * 0.5f + kPi, radius * 0.3f, radius * 0.075f));
  }
  return s;
}

Shape star(Vec c, float long_ray, float short_ray, int points, float turn) {
  Shape s;
  Polygon p;
  for (int i = 0; i < points * 2; ++i) {
    const float a = turn + kPi * float(i) / float(points), r = i % 2 ? short_ray : long_ray;
    p.push_back({c.x + std::sin(a) * r, c.y - std::cos(a) * r});
  }
  s.add(std::move(p));
  return s;
}

Shape anchor(Vec c, float size) {
  Shape s;
  s.rect(c.x - size * 0.06f, c.y - size * 0.62f, c.x + size * 0.06f, c.y + size * 0.62f);  // shank
  s.rect(c.x - size * 0.42f, c.y - size * 0.5f, c.x + size * 0.42f, c.y - size * 0.4f);   // stock
  s.ellipse(c.x - size * 0.42f, c.y - size * 0.45f, size * 0.06f, size * 0.07f, 10);
  s.ellipse(c.x + size * 0.42f, c.y - size * 0.45f, size * 0.06f, size * 0.07f, 10);
  Polygon ring, arms;
  for (int i = 0; i <= 24; ++i) {
    const float a = 2 * kPi * float(i) / 24.f;
    ring.push_back({c.x + std::sin(a) * size * 0.14f, c.y - size * 0.74f - std::cos(a) * size * 0.14f});
  }
  s.add(std::move(ring));
  for (int i = 0; i <= 16; ++i) {  // the crown: an arc under the shank
    const float a = kPi * (0.15f + 0.7f * float(i) / 16.f);
    arms.push_back({c.x - std::cos(a) * size * 0.56f, c.y + size * 0.08f + std::sin(a) * size * 0.56f});
  }
  for (int i = 16; i >= 0; --i) {
    const float a = kPi * (0.15f + 0.7f * float(i) / 16.f);
    arms.push_back({c.x - std::cos(a) * size * 0.44f, c.y + size * 0.08f + std::sin(a) * size * 0.44f});
  }
  s.add(std::move(arms));
  for (const float side : {-1.f, 1.f}) {  // the flukes
    const Vec tip{c.x + side * std::cos(kPi * 0.15f) * size * 0.5f, c.y + size * 0.08f + std::sin(kPi * 0.15f) * size * 0.5f};
    s.add({{tip.x, tip.y - size * 0.3f}, {tip.x + side * size * 0.16f, tip.y + size * 0.02f}, {tip.x - side * size * 0.12f, tip.y + size * 0.1f}});
  }
  return s;
}

// The anchor drawn on a grid of 16 x 16 cells of unit pixels round c, every
// edge put on a pixel's edge (rounded away from c, so that it stays
// symmetric), so that it is sharp at any size: a shank, the stock, and a
// crown whose flukes turn up.
Shape cell_anchor(Vec c, float unit) {
  static constexpr float kCells[][4] = {
      {7, 3, 9, 13},   {5, 5, 11, 6},   // shank, stock
      {4, 9, 5, 11},   {11, 9, 12, 11},  // flukes
      {5, 10, 6, 12},  {10, 10, 11, 12}, {5, 11, 11, 12},  // crown
  };
  const auto edge = [unit](float centre, float cell) { return centre + std::round((cell - 8) * unit); };
  Shape s;
  for (const auto& [x1, y1, x2, y2] : kCells) s.rect(edge(c.x, x1), edge(c.y, y1), edge(c.x, x2), edge(c.y, y2));
  return s;
}

// A rope that winds once round the shank.
Shape rope(Vec c, float size) {
  Shape s;
  Vec last{c.x - size * 0.02f, c.y - size * 0.6f};
  for (int i = 1; i <= 30; ++i) {
    const float t = float(i) / 30.f;
    const Vec p{c.x + std::sin(t * kPi * 3.f) * size * 0.2f, c.y - size * 0.6f + t * size * 1.05f};
    s.line(last, p, size * 0.035f);
    last = p;
  }
  return s;
}

}  // namespace

Outlined outlined(const Raster& art, const Mask& silhouette, int rim) {
  Outlined out{Raster(art.width(), art.height(), kRim), grown(silhouette, rim)};
  for (int y = 0; y < art.height(); ++y)
    for (int x = 0; x < art.width(); ++x) out.colour.at(x, y) = mix(kRim, art.at(x, y), silhouette.at(x, y));
  return out;
}

namespace {

// Pure white outside the outline, the picture inside.
platform::Bitmap on_white(const Outlined& picture) {
  platform::Bitmap b = picture.colour.to_bitmap(false);
  for (int y = 0; y < b.height(); ++y)  // nothing inside may pass for the transparent white
    for (int x = 0; x < b.width(); ++x) {
      if (picture.outline.at(x, y) < 0.5f) {
        b.set(x, y, platform::colors::white.pixel());
      } else if (b.at(x, y) == platform::colors::white.pixel()) {
        b.set(x, y, platform::Color{250, 250, 250}.pixel());
      }
    }
  return b;
}

void lay(Raster& art, Mask& silhouette, const Shape& shape, Rgb colour) {
  const Mask m = shape_mask(shape, art.width(), art.height());
  for (std::size_t i = 0; i < m.cover.size(); ++i) {
    const int x = int(i % std::size_t(art.width())), y = int(i / std::size_t(art.width()));
    art.blend(x, y, colour, m.cover[i]);
    silhouette.cover[i] = std::max(silhouette.cover[i], m.cover[i]);
  }
}

// The title as large as it fits across the logo with a margin of 8 pixels.
Mask title_mask(int w, int h) {
  for (int pixels = 40;; pixels -= 2) {
    Mask m = letter_mask(w, h, "THALVANE", 8, 40 - pixels + 2, pixels, 1);
    int right = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (m.at(x, y) > 0) right = std::max(right, x);
    if (right < w - 8 || pixels <= 12) return m;
  }
}

}  // namespace

const PictureFile& emblem_file() {
  static const PictureFile f{"BMP/MENI/ZNAK.BMP", 180, 130, PictureFormat::bmp};
  return f;
}

const PictureFile& logo_file() {
  static const PictureFile f{"BMP/MENI/LOGO.BMP", 180, 64, PictureFormat::bmp};
  return f;
}

namespace {

// The ring and a plain anchor, all a picture of a few pixels can show: the
// ring of radius 7 cells of the anchor's grid.
void lay_bold_emblem(Raster& art, Mask& silhouette, Vec c, float r) {
  const float unit = r / 7;
  Shape ring, disc;
  ring.ellipse(c.x, c.y, r, r, 64);
  disc.ellipse(c.x, c.y, r - unit * 1.2f, r - unit * 1.2f, 64);
  lay(art, silhouette, ring, hex(0xC89A3A));
  lay(art, silhouette, disc, kNavy);
  const Mask metal = shape_mask(cell_anchor(c, unit), art.width(), art.height());
  paint_gold(art, metal, c.y - r, r * 3.f);  // only the bright half of the metal: the anchor must stand out
}

// The laurel, the bow, the ring and the anchor; with fine detail also the
// compass rose behind the anchor and the rope round it.
void lay_laurelled_emblem(Raster& art, Mask& silhouette, Vec c, float r, bool fine_detail) {
  const int w = art.width(), h = art.height();
  Shape branches = laurel(c, r, -1);
  branches.add(laurel(c, r, 1));
  lay(art, silhouette, branches, kLaurel);
  Shape ring, disc, bow;
  ring.ellipse(c.x, c.y, r, r, 64);
  disc.ellipse(c.x, c.y, r * 0.88f, r * 0.88f, 64);
  bow.add({{c.x, c.y + r * 1.05f}, {c.x - r * 0.45f, c.y + r * 0.85f}, {c.x - r * 0.4f, c.y + r * 1.25f}});
  bow.add({{c.x, c.y + r * 1.05f}, {c.x + r * 0.45f, c.y + r * 0.85f}, {c.x + r * 0.4f, c.y + r * 1.25f}});
  lay(art, silhouette, bow, kRibbon);
  lay(art, silhouette, ring, hex(0xC89A3A));
  lay(art, silhouette, disc, kNavy);
  if (fine_detail) {
    Shape rose = star(c, r * 0.8f, r * 0.16f, 4, 0);
    rose.add(star(c, r * 0.5f, r * 0.12f, 4, kPi / 4));
    lay(art, silhouette, rose, mix(kNavy, kIvory, 0.35f));
  }
  Mask metal = shape_mask(anchor(c, r * 0.9f), w, h);
  paint_gold(art, metal, c.y - r * 0.8f, r * 1.6f);
  if (fine_detail) lay(art, silhouette, rope(c, r * 0.9f), kIvory);
  Shape veins = laurel(c, r * 0.98f, -1);
  veins.add(laurel(c, r * 0.98f, 1));
  const Mask light = shape_mask(veins, w, h);
  for (std::size_t i = 0; i < light.cover.size(); ++i)
    art.blend(int(i % std::size_t(w)), int(i / std::size_t(w)), kLaurelLight, light.cover[i] * 0.35f * silhouette.cover[i]);
}

}  // namespace

Outlined draw_emblem(int w, int h, Vec c, float r, EmblemDetail detail, int rim) {
  Raster art(w, h, kRim);
  Mask silhouette{w, h, std::vector<float>(std::size_t(w) * h)};
  if (detail == EmblemDetail::bold) {
    lay_bold_emblem(art, silhouette, c, r);
  } else {
    lay_laurelled_emblem(art, silhouette, c, r, detail == EmblemDetail::full);
  }
  return outlined(art, silhouette, rim);
}

platform::Bitmap paint_emblem() {
  const int w = emblem_file().width, h = emblem_file().height;
  return on_white(draw_emblem(w, h, {float(w) / 2, float(h) / 2 - 2}, float(h) * 0.36f, EmblemDetail::full, 2));
}

platform::Bitmap paint_logo() {
  const int w = logo_file().width, h = logo_file().height;
  Raster art(w, h, kRim);
  Mask letters = title_mask(w, h);
  paint_gold(art, letters, 10, 30);
  Shape rule;
  rule.rect(14, 47, float(w) - 14, 49.5f);
  rule.add(star({10, 48.2f}, 5, 1.5f, 4, 0).parts()[0]);
  rule.add(star({float(w) - 10, 48.2f}, 5, 1.5f, 4, 0).parts()[0]);
  const Mask line = shape_mask(rule, w, h);
  paint_gold(art, line, 44, 8);
  Mask silhouette = letters;
  for (std::size_t i = 0; i < silhouette.cover.size(); ++i) silhouette.cover[i] = std::max(silhouette.cover[i], line.cover[i]);
  return on_white(outlined(art, silhouette, 2));
}

}  // namespace thalvane::datagen::scene
