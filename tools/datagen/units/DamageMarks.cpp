// The damage marks of the information panel, 17 x 17 opaque icons, one per
// kind of attack suffered this turn: an aircraft on sky blue (air), a shell
// burst on dark grey (gunfire), a torpedo and its wake on navy (torpedo), a
// coastal gun on brown (port artillery).
#include <utility>

#include "datagen/IconSheets.h"
#include "datagen/Paint.h"

namespace thalvane::datagen {
namespace {

constexpr Color kRim{20, 20, 20};

void plate(Bitmap& t, Color c) {
  fill_rect(t, 0, 0, 17, 17, kRim);
  fill_rect(t, 1, 1, 15, 15, c);
}

void aircraft(Bitmap& t) {
  plate(t, {96, 160, 220});
  const Color body{236, 236, 236};
  fill_rect(t, 8, 2, 2, 13, body);     // fuselage, nose up
  fill_rect(t, 2, 6, 14, 2, body);     // wings
  fill_rect(t, 5, 13, 8, 2, body);     // tail plane
  put(t, 8, 1, {60, 60, 60});
}

void shell_burst(Bitmap& t) {
  plate(t, {56, 56, 60});
  for (const auto& [a, b] : {std::pair<Vec, Vec>{{2, 2}, {15, 15}}, {{15, 2}, {2, 15}}, {{8.5, 1}, {8.5, 16}}, {{1, 8.5}, {16, 8.5}}})
    line(t, a, b, 1.4, {255, 150, 0});
  fill_ellipse(t, {8.5, 8.5}, 4.5, 4.5, {255, 110, 0});
  fill_ellipse(t, {8.5, 8.5}, 2.5, 2.5, {255, 240, 120});
}

void torpedo(Bitmap& t) {
  plate(t, {0, 0, 110});
  for (int x = 1; x < 7; x += 2) fill_rect(t, x, 9, 1, 2, {170, 210, 255});  // wake
  fill_rect(t, 5, 7, 8, 3, {255, 220, 0});
  fill_ellipse(t, {13.5, 8.5}, 2, 1.5, {255, 220, 0});
  fill_rect(t, 4, 6, 1, 5, {200, 170, 0});   // fins
}

void coastal_gun(Bitmap& t) {
  plate(t, {120, 84, 44});
  fill_rect(t, 2, 11, 13, 4, {150, 150, 150});   // emplacement
  fill_rect(t, 4, 8, 6, 4, {110, 110, 110});     // gun house
  line(t, {9, 9}, {15, 4}, 1.6, {70, 70, 70});   // barrel
  put(t, 15, 3, {255, 200, 0});                  // muzzle flash
  put(t, 14, 3, {255, 120, 0});
}

using Mark = void (*)(Bitmap&);
constexpr Mark kMarks[] = {aircraft, shell_burst, torpedo, coastal_gun};

}  // namespace

void generate_damage_marks(const DataTree& tree) {
  write_bmp(tree, "BMP/MR_STETA.BMP", grid_sheet(4, 1, 17, 17, [](Bitmap& t, int k) { kMarks[k](t); }));
}

}  // namespace thalvane::datagen
