// What a painted scene shows, as plain data: the light, the sky, the sea,
// the land, the ships, the aircraft and the effects, each placed in
// fractions of the picture (x of its width, y of its height) so that one
// description paints at any size. Tables of these describe every picture.
#pragma once

#include <cstdint>
#include <vector>

namespace thalvane::datagen::scene {

// The light of a scene; each has its palette (ScenePalette.h).
enum class Light { day, tropical, haze, overcast, storm, arctic, dawn, sunset, dusk, night, moonlit };

// The nations whose ships carry flags (the game's nation codes).
enum class Nation : std::uint8_t { none = 0, usa = 1, germany = 2, britain = 3, japan = 4 };

struct SkySpec {
  Light light = Light::day;
  float sun_x = 0.7f, sun_y = 0.2f;  // where the sun (or moon) stands
  float sun_size = 0.f;              // its disc radius, fraction of width; 0: no disc
  float clouds = 0.5f;               // 0 clear .. 1 covered
  float cloud_scale = 1.f;           // bigger: larger clouds
  float glow = 0.5f;                 // brightness of the light around the sun
};

struct SeaSpec {
  float horizon = 0.55f;  // fraction of the height
  float waves = 0.5f;     // 0 calm .. 1 heavy sea with white caps
  float glitter = 0.5f;   // the sun's (or moon's) path on the water
};

enum class LandKind : std::uint8_t {
  hills,      // rounded far hills
  mountains,  // jagged peaks, snow on the tops in cold light
  island,     // a low island with palm trees
  volcano,    // a cone with a plume
  cliffs,     // a steep coast with a pale face (chalk, rock)
  fjord,      // steep walls with dark pines, rising to the picture edge
  town,       // houses on a slope (white in the south)
  port,       // quays, warehouses, cranes and a lighthouse
  flat,       // a low shore line
};

struct LandSpec {
  LandKind kind = LandKind::hills;
  float x0 = 0, x1 = 1;  // the stretch it covers
  float height = 0.1f;   // highest point above its base, fraction of the height
  float base = 0.f;      // base below the horizon (nearer land stands lower), fraction of the height
  float far = 0.5f;      // 0 near .. 1 lost in the haze
  bool snow = false;
  bool burning = false;  // fires and smoke on it
};

enum class ShipKind : std::uint8_t {
  battleship,
  battlecruiser,
  carrier,
  escort_carrier,
  heavy_cruiser,
  light_cruiser,
  destroyer,
  corvette,
  submarine,
  freighter,
  tanker,
  torpedo_boat,
  landing_craft,
};

// What a ship is doing; any combination.
enum ShipAction : std::uint8_t {
  steaming = 1,    // bow wave and wake
  firing = 2,      // muzzle flashes and gun smoke
  burning = 4,     // fires and a smoke column
  sinking = 8,     // down by the bow, listing
  smoking = 16,    // funnel smoke
  searchlight = 32,
  planes_on_deck = 64,
};

struct ShipSpec {
  ShipKind kind = ShipKind::destroyer;
  Nation nation = Nation::none;
  float x = 0.5f;       // middle of the ship
  float y = 0.6f;       // its waterline, fraction of the height
  float length = 0.3f;  // fraction of the width
  bool left = false;    // bow to the left
  std::uint8_t actions = steaming;
};

enum class PlaneKind : std::uint8_t { fighter, dive_bomber, torpedo_bomber, biplane, bomber, heavy_bomber, flying_boat };

struct PlaneSpec {
  PlaneKind kind = PlaneKind::fighter;
  float x = 0.5f, y = 0.2f;
  float span = 0.05f;     // wing span, fraction of the width
  float heading = 0;      // degrees, 0: flying right, 90: towards the viewer's bottom
  float tilt = 0.45f;     // how much of the plan is seen: 1 from below, small: edge-on
  int count = 1;          // a formation of count planes
  float spacing = 1.6f;   // between planes of the formation, in spans
  bool falling = false;   // trailing smoke
};

enum class EffectKind : std::uint8_t {
  splash,       // a column of water from a near miss
  explosion,    // fire ball and smoke
  smoke,        // a drifting column of smoke
  flak,         // a cloud of dark bursts in the sky
  searchlight,  // a beam from (x, y) towards angle
  star_shell,   // a bright flare hanging in the sky
  tracer,       // lines of fire
  balloon,      // barrage balloons on cables
  flash,        // the glow of distant gunfire on the horizon
  depth_charge, // a wide white dome of water
};

struct EffectSpec {
  EffectKind kind = EffectKind::splash;
  float x = 0.5f, y = 0.5f;
  float size = 0.05f;  // fraction of the width
  float angle = 0;     // degrees, for beams and tracers (0 up, positive to the right)
  int count = 1;
};

// The finish of the whole picture.
enum class Tint : std::uint8_t { none, sepia, blue_grey, warm, cold };

struct GradeSpec {
  Tint tint = Tint::sepia;
  float strength = 0.5f;  // how much of the tint replaces the colours
  float vignette = 0.35f;
  float grain = 0.03f;
  float contrast = 1.f;
};

struct SceneSpec {
  SkySpec sky;
  SeaSpec sea;
  std::vector<LandSpec> land;
  std::vector<ShipSpec> ships;
  std::vector<PlaneSpec> planes;
  std::vector<EffectSpec> effects;
  GradeSpec grade;
  float haze = 0.5f;  // how strongly far things fade into the horizon colour
};

}  // namespace thalvane::datagen::scene
