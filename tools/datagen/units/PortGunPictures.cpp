// The three emplacements: a light gun in a sandbagged pit, a twin gun in a
// wider ring, and a heavy triple turret in a concrete casemate.
#include "datagen/units/PortGunPictures.h"

#include "datagen/units/UnitPainter.h"

namespace thalvane::datagen {
namespace {

struct GunLook {
  double pit_radius;  // half the width of the emplacement
  bool casemate;      // a square concrete casemate instead of a round pit
  double turret_radius;
  int barrels;
  double barrel_length;
};

// Indexed by column mod 3: heavy, medium, light.
constexpr GunLook kGuns[] = {{16, true, 7, 3, 12}, {13, false, 5, 2, 10}, {9.5, false, 3.5, 1, 8.5}};

// The emplacement's guns point north-east on the game's pictures.
constexpr int kGunHeading = 7;

void draw_pit(UnitPainter& p, const GunLook& gun) {
  const double r = gun.pit_radius;
  if (gun.casemate) {
    const double c = r * 0.35;
    p.part({{-r + c, -r}, {r - c, -r}, {r, -r + c}, {r, r - c}, {r - c, r}, {-r + c, r}, {-r, r - c}, {-r, -r + c}},
           Role::concrete, Role::outline);
    p.part(box(-r + 3, -r + 3, r - 3, r - 3), Role::hatch);
    p.part(box(-r + 4, -r + 4, r - 4, r - 4), Role::concrete);
    return;
  }
  p.part(oval(0, 0, r, r, 32), Role::sandbag, Role::outline);
  p.part(oval(0, 0, r - 2.5, r - 2.5, 32), Role::concrete);
}

void draw_gun(UnitPainter& p, const GunLook& gun) {
  const double half = 0.7 + 0.65 * (gun.barrels - 1);  // the barrels side by side, as one band
  p.part(box(0, -half, gun.turret_radius + gun.barrel_length, half), Role::gun);
  p.part(oval(-0.8, 0, gun.turret_radius + 0.8, gun.turret_radius, 24), Role::turret, Role::structure_edge);
  p.part(oval(-1.5, 0, gun.turret_radius * 0.35, gun.turret_radius * 0.35, 12), Role::structure_edge);
}

}  // namespace

platform::Bitmap port_gun_picture(int column) {
  platform::Bitmap picture(42, 42, platform::colors::white);
  const GunLook& gun = kGuns[column % 3];
  const int heading = column < 3 ? kGunHeading : column;
  UnitPainter pit(picture, {0, 0, 42, 42}, Placement{{21, 21}, 0}, Side::neutral);
  draw_pit(pit, gun);
  UnitPainter turret(picture, {0, 0, 42, 42}, Placement{{21, 21}, heading}, Side::neutral);
  draw_gun(turret, gun);
  return picture;
}

}  // namespace thalvane::datagen
