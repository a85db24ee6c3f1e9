// The large pictures: side views 120 x 33 of every class, bow or nose to
// the right, on a light sky over a strip of sea: warships with their turrets,
// funnels and masts, carriers with flight deck and island, submarines low in
// the water, merchant ships, aircraft in flight and coastal guns on land.
// Each picture is a row of the profile table below. The small ship strip of
// the command panel (MENI/MALIbrod, 200 x 39) is drawn from the same
// profiles: a destroyer and a battleship under way.
#include <algorithm>
#include <cmath>
#include <vector>

#include "datagen/IconSheets.h"
#include "datagen/Paint.h"

namespace thalvane::datagen {
namespace {

constexpr int kWidth = 120, kHeight = 33;
constexpr Color kSkyTop{170, 204, 234}, kSkyLow{220, 234, 244};
constexpr Color kSea{58, 100, 150};
constexpr Color kGreyHull{124, 130, 140}, kGreyTop{154, 160, 168}, kBoot{56, 58, 64};
constexpr Color kTurret{106, 112, 122}, kFunnel{96, 98, 104}, kCap{36, 36, 40};
constexpr Color kMerchantHull{52, 50, 52}, kRedBoot{146, 44, 32}, kCream{226, 218, 190};
constexpr Color kFlightDeck{120, 104, 84};
constexpr Color kPlaneTop{104, 114, 92}, kPlaneBelly{168, 174, 178}, kGlass{150, 200, 230};
constexpr Color kGround{112, 118, 70}, kConcrete{150, 148, 140};

enum class Kind { warship, carrier, submarine, merchant, plane, coastal_gun, empty };

struct Part {
  double x, w, h;  // position from the picture's left, width, height above the deck
};

struct Profile {
  Kind kind;
  double stern, bow, freeboard;
  std::vector<Part> blocks;    // superstructure; for a carrier its island
  std::vector<Part> funnels;
  std::vector<double> turrets; // turret positions
  double gun = 2;              // turret size: 2 light guns .. 4.5 the heaviest
  std::vector<Part> masts;     // x and height (w unused)
  int engines = 0;             // planes: engine nacelles seen from the side
  std::vector<Part> floats = {};  // seaplanes: x and depth below the fuselage
};

// Where a picture is drawn: the bitmap, a horizontal shift and the waterline.
struct View {
  Bitmap& b;
  double dx, water;
  Vec at(double x, double up) const { return {x + dx, water - up}; }
};

void sky_and_sea(Bitmap& b, int sea_top) {
  for (int y = 0; y < b.height(); ++y)
    for (int x = 0; x < b.width(); ++x) {
      const bool sea = y >= sea_top;
      const double n = tiled_noise(x, y * 4, 480, 8, 61) - 0.5;
      put(b, x, y, sea ? shade(kSea, int(n * 36)) : mix(kSkyTop, kSkyLow, double(y) / sea_top));
    }
}

void box(const View& v, double x, double w, double base, double h, Color c) {
  fill_polygon(v.b, {v.at(x, base), v.at(x + w, base), v.at(x + w, base + h), v.at(x, base + h)}, c);
}

void hull(const View& v, const Profile& p, Color side, Color boot) {
  const double f = p.freeboard;
  fill_polygon(v.b, {v.at(p.stern, -1), v.at(p.stern - 1, f), v.at(p.bow + 4, f + 1.5), v.at(p.bow, -1)}, side);
  fill_polygon(v.b, {v.at(p.stern, -1), v.at(p.stern, 1), v.at(p.bow + 0.5, 1), v.at(p.bow, -1)}, boot);
}

void turret(const View& v, double x, double deck, double size, bool forward) {
  box(v, x - size, 2 * size, deck, size, kTurret);
  const double dir = forward ? 1 : -1, y = deck + size * 0.6;
  line(v.b, v.at(x + dir * size * 0.8, y), v.at(x + dir * size * 2.6, y + 0.4), std::max(1.0, size / 3), kCap);
}

void upper_works(const View& v, const Profile& p, Color block, double deck) {
  const double middle = (p.stern + p.bow) / 2;
  for (const Part& m : p.masts) line(v.b, v.at(m.x, deck), v.at(m.x, deck + m.h), 1, kCap);
  for (const Part& s : p.blocks) box(v, s.x, s.w, deck, s.h, block);
  for (const Part& s : p.funnels) {
    box(v, s.x, s.w, deck, s.h, kFunnel);
    box(v, s.x, s.w, deck + s.h - 1.5, 1.5, kCap);
  }
  for (const double t : p.turrets) turret(v, t, deck, p.gun, t > middle);
}

void warship(const View& v, const Profile& p) {
  hull(v, p, kGreyHull, kBoot);
  upper_works(v, p, kGreyTop, p.freeboard);
}

void merchant(const View& v, const Profile& p) {
  hull(v, p, kMerchantHull, kRedBoot);
  for (double x = p.stern + 8; x < p.bow - 6; x += 9) box(v, x, 5, p.freeboard, 1, {90, 70, 50});  // hatches
  upper_works(v, p, kCream, p.freeboard);
}

void carrier(const View& v, const Profile& p) {
  hull(v, p, kGreyHull, kBoot);
  box(v, p.stern - 3, p.bow - p.stern + 7, p.freeboard + 1, 2, kFlightDeck);
  box(v, p.stern - 3, p.bow - p.stern + 7, p.freeboard, 1, kCap);
  for (double x = p.stern + 2; x < p.stern + 22; x += 6) box(v, x, 3, p.freeboard + 3, 1, kPlaneTop);  // aircraft ranged aft
  upper_works(v, p, kGreyTop, p.freeboard + 3);
}

void submarine(const View& v, const Profile& p) {
  const Color body{74, 78, 86};
  fill_polygon(v.b, {v.at(p.stern, 0), v.at(p.stern + 6, p.freeboard), v.at(p.bow - 8, p.freeboard), v.at(p.bow, 0.5)}, body);
  upper_works(v, p, body, p.freeboard);
}

void plane(const View& v, const Profile& p) {
  const double nose = p.bow, tail = p.stern, len = nose - tail, mid = 14;
  const auto at = [&](double x, double y) { return Vec{x + v.dx, y}; };
  fill_polygon(v.b, {at(tail, mid - 1), at(tail + len * 0.3, mid - 2.5), at(nose - 3, mid - 2.5), at(nose, mid),
                     at(nose - 3, mid + 2.5), at(tail + len * 0.3, mid + 2), at(tail, mid + 0.5)}, kPlaneBelly);
  fill_polygon(v.b, {at(tail, mid - 1), at(tail + len * 0.3, mid - 2.5), at(nose - 3, mid - 2.5), at(nose, mid - 0.5),
                     at(tail, mid)}, kPlaneTop);
  const double fin = mid - 4 - len / 25;
  fill_polygon(v.b, {at(tail, mid - 1), at(tail + 2, fin), at(tail + 6, fin), at(tail + 10, mid - 1.5)}, kPlaneTop);
  line(v.b, at(tail - 1, mid), at(tail + 9, mid), 1.2, kCap);                 // tail plane
  fill_ellipse(v.b, at(tail + len * 0.58, mid + 0.5), len * 0.17, 1.1, kCap);  // wing, edge on
  fill_ellipse(v.b, at(nose - len * (p.engines ? 0.45 : 0.3), mid - 2.8), 3, 1.4, kGlass);
  for (int e = 0; e < p.engines; ++e) fill_ellipse(v.b, at(tail + len * (0.66 + 0.06 * e), mid + 2.2 + e * 0.6), 3.2, 1.5, {70, 76, 70});
  for (const Part& f : p.floats) {
    line(v.b, at(f.x, mid + 2), at(f.x, mid + f.h), 1, kCap);
    fill_ellipse(v.b, at(f.x + 2, mid + f.h + 1), 9, 1.6, kPlaneBelly);
  }
  line(v.b, at(nose + 0.5, mid - 4), at(nose + 0.5, mid + 4), 1, {120, 120, 120});  // propeller disc
}

void coastal_gun(const View& v, const Profile& p) {
  fill_rect(v.b, 0, 24, v.b.width(), v.b.height() - 24, kGround);
  for (int x = 0; x < v.b.width(); ++x)
    if (hash01(x, 0, 71) > 0.6) put(v.b, x, 23, shade(kGround, -20));
  box(v, p.stern, p.bow - p.stern, 4, p.freeboard, kConcrete);
  box(v, p.stern, p.bow - p.stern, 4 + p.freeboard - 1, 1, shade(kConcrete, 30));
  upper_works(v, p, shade(kConcrete, -20), 4 + p.freeboard);
}

void draw_profile(const View& v, const Profile& p) {
  switch (p.kind) {
    case Kind::warship: return warship(v, p);
    case Kind::carrier: return carrier(v, p);
    case Kind::submarine: return submarine(v, p);
    case Kind::merchant: return merchant(v, p);
    case Kind::plane: return plane(v, p);
    case Kind::coastal_gun: return coastal_gun(v, p);
    case Kind::empty: return;
  }
}

using K = Kind;
// By large-picture index: which class each index shows is fixed by the game.
const Profile kProfiles[] = {
    /* 0 AH */ {K::carrier, 8, 110, 6, {{72, 10, 6}}, {{76, 4, 9}}, {}, 2, {{78, 0, 12}}},
    /* 1 AC */ {K::carrier, 12, 106, 5.5, {{70, 9, 5}}, {{74, 4, 8}}, {}, 2, {{75, 0, 11}}},
    /* 2 AL AV */ {K::carrier, 18, 102, 5, {{70, 7, 4}}, {{73, 3, 6}}, {}, 2, {{72, 0, 9}}},
    /* 3 SH */ {K::submarine, 10, 110, 3, {{50, 12, 5}}, {}, {70}, 1.5, {{54, 0, 10}}},
    /* 4 SU */ {K::submarine, 18, 102, 3, {{52, 10, 5}}, {}, {68}, 1.5, {{55, 0, 9}}},
    /* 5 SL */ {K::submarine, 26, 94, 2.5, {{54, 9, 4}}, {}, {}, 1.5, {{57, 0, 8}}},
    /* 6 CH */ {K::warship, 10, 108, 5, {{50, 22, 6}, {56, 10, 11}}, {{48, 5, 9}, {62, 5, 9}}, {24, 34, 80, 90}, 3,
                {{66, 0, 16}, {40, 0, 11}}},
    /* 7 CR */ {K::warship, 12, 106, 5, {{52, 20, 6}, {58, 9, 10}}, {{50, 5, 9}, {63, 5, 9}}, {26, 82, 92}, 3, {{67, 0, 15}}},
    /* 8 CL CS */ {K::warship, 14, 104, 4.5, {{54, 18, 5}, {60, 8, 9}}, {{52, 5, 8}}, {28, 38, 78, 88}, 2.5, {{66, 0, 14}}},
    /* 9 DH */ {K::warship, 22, 98, 4, {{62, 12, 4}, {66, 6, 7}}, {{50, 4, 7}, {58, 4, 7}}, {30, 40, 82, 90}, 2, {{72, 0, 12}}},
    /* 10 DE */ {K::warship, 26, 96, 4, {{64, 10, 4}, {67, 5, 7}}, {{52, 4, 7}, {59, 4, 7}}, {34, 84, 91}, 2, {{72, 0, 11}}},
    /* 11 DL */ {K::warship, 30, 92, 3.5, {{66, 9, 4}}, {{56, 4, 7}}, {36, 84}, 2, {{70, 0, 10}}},
    /* 12 FT */ {K::plane, 42, 80, 0, {}, {}, {}, 0, {}, 0},
    /* 13 NA NV */ {K::plane, 38, 86, 0, {}, {}, {}, 0, {}, 0, {{56, 0, 7}}},
    /* 14 BO */ {K::plane, 28, 96, 0, {}, {}, {}, 0, {}, 1},
    /* 15 FR */ {K::warship, 32, 90, 4, {{58, 10, 4}, {61, 5, 7}}, {{52, 4, 7}}, {80}, 2, {{64, 0, 11}}},
    /* 16 CO */ {K::warship, 38, 86, 4, {{58, 9, 4}, {62, 5, 6}}, {{52, 5, 7}}, {78}, 1.8, {{64, 0, 10}}},
    /* 17 PB TB */ {K::warship, 42, 84, 3, {{60, 9, 3}}, {}, {76}, 1.5, {{64, 0, 7}}},
    /* 18 BH */ {K::warship, 4, 114, 6.5, {{46, 30, 6}, {56, 12, 14}}, {{48, 6, 11}}, {18, 32, 82, 96}, 4.5, {{62, 0, 20}}},
    /* 19 BB */ {K::warship, 6, 112, 6, {{48, 28, 6}, {58, 11, 13}}, {{50, 6, 10}}, {20, 34, 84, 96}, 4, {{63, 0, 19}}},
    /* 20 BC */ {K::warship, 6, 112, 5, {{44, 30, 5}, {62, 10, 11}}, {{46, 5, 9}, {56, 5, 9}}, {22, 86, 98}, 3.5, {{67, 0, 17}}},
    /* 21 TH XH */ {K::merchant, 10, 108, 7, {{56, 16, 5}}, {{63, 5, 10}}, {}, 2, {{28, 0, 14}, {90, 0, 14}}},
    /* 22 TR XS */ {K::merchant, 18, 102, 6, {{58, 13, 5}}, {{63, 4, 9}}, {}, 2, {{34, 0, 12}, {86, 0, 12}}},
    /* 23 TL XL */ {K::merchant, 28, 94, 5, {{34, 12, 5}}, {{38, 4, 8}}, {}, 2, {{70, 0, 10}}},
    /* 24 PH */ {K::coastal_gun, 30, 90, 8, {{46, 28, 4}}, {}, {64}, 4.5, {}},
    /* 25 PA */ {K::coastal_gun, 36, 84, 7, {{48, 20, 3}}, {}, {64}, 3.5, {}},
    /* 26 PL */ {K::coastal_gun, 42, 78, 4, {}, {}, {64}, 2.5, {}},
    /* 27 AE AA */ {K::carrier, 20, 98, 5, {{82, 5, 3}}, {{83, 2, 5}}, {}, 2, {{84, 0, 8}}},
    /* 28 CE CA */ {K::warship, 16, 102, 4.5, {{52, 20, 5}, {58, 8, 9}}, {{50, 5, 8}, {62, 5, 8}}, {30, 80}, 2.5, {{68, 0, 14}}},
    /* 29 BH */ {K::plane, 16, 104, 0, {}, {}, {}, 0, {}, 2},
    /* 30 DF */ {K::warship, 20, 100, 4, {{62, 12, 4}, {66, 6, 8}}, {{48, 4, 7}, {56, 4, 7}}, {28, 38, 84, 92}, 2.2, {{73, 0, 13}}},
    /* 31 NL */ {K::plane, 26, 98, 0, {}, {}, {}, 0, {}, 1, {{50, 0, 6}, {70, 0, 6}}},
    /* 32 BS */ {K::plane, 8, 112, 0, {}, {}, {}, 0, {}, 2},
    /* 33 AF */ {K::carrier, 4, 114, 6.5, {{70, 12, 6}}, {{75, 5, 10}}, {}, 2, {{78, 0, 13}}},
    /* 34 SF */ {K::submarine, 8, 112, 3.5, {{48, 14, 5}}, {}, {40, 68}, 1.5, {{53, 0, 11}}},
    /* 35 CF */ {K::warship, 8, 112, 5, {{50, 24, 6}, {58, 10, 11}}, {{48, 5, 10}, {62, 5, 10}}, {22, 32, 84, 94}, 3, {{67, 0, 16}}},
    /* 36 FL */ {K::plane, 34, 90, 0, {}, {}, {}, 0, {}, 1},
    /* 37 BF */ {K::warship, 2, 118, 6.5, {{44, 32, 6}, {56, 12, 15}}, {{48, 6, 12}, {62, 6, 11}}, {16, 30, 86, 100}, 4.5, {{64, 0, 21}}},
    /* 38: no type shows it */ {K::empty, 0, 0, 0, {}, {}, {}, 0, {}},
};
constexpr int kPictures = int(std::size(kProfiles));

Bitmap side_view(int k) {
  Bitmap b(kWidth, kHeight);
  const bool on_land = kProfiles[k].kind == Kind::coastal_gun;
  sky_and_sea(b, on_land ? 24 : 27);
  draw_profile(View{b, 0, 28}, kProfiles[k]);
  return b;
}

// Two blocks: 8 columns, then 5, of 3 pictures each, down each column.
Bitmap side_view_sheet() {
  Bitmap sheet(121 * 7 + kWidth, 102 + 34 * 2 + kHeight);
  for (int k = 0; k < kPictures; ++k) {
    const int m = k < 24 ? 0 : 1, n = k - 24 * m;
    blit(sheet, side_view(k), 121 * (n / 3), 102 * m + 34 * (n % 3));
  }
  return sheet;
}

Bitmap small_ship_strip() {
  Bitmap b(200, 39);
  sky_and_sea(b, 32);
  draw_profile(View{b, -16, 33}, kProfiles[10]);
  draw_profile(View{b, 82, 33}, kProfiles[19]);
  return b;
}

}  // namespace

void generate_side_views(const DataTree& tree) {
  write_bmp(tree, "BMP/VELIKA.BMP", side_view_sheet());
  write_bmp(tree, "BMP/MENI/MALIbrod.BMP", small_ship_strip());
}

}  // namespace thalvane::datagen
