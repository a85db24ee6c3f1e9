// The ship designs. The big ships have a design per nation: American
// towers and twin funnels, German single funnels and flared bows, British
// tripods and boxy bridges, Japanese pagoda masts and raked funnels.
#include "datagen/scenes/SceneShipDesigns.h"

#include <map>
#include <utility>

namespace thalvane::datagen::scene {
namespace {

using P = PartType;

// Hands out the one table of designs, which design_of() searches by kind and nation. Being a
// static local, it is built on the first call and lives until the program ends, and that is what
// lets design_of() return references into it. A row under Nation::none is the common design of its
// kind. A row under another nation replaces it whole: nothing is merged, so a national row has to
// repeat the hull line and the parts it shares with the common one. Two rows with the same key
// would compile, but only one would be kept.
const std::map<std::pair<ShipKind, Nation>, ShipDesign>& designs() {
  // The six numbers ahead of the parts follow the field order of ShipDesign: stern, middle, bow,
  // rake, step_at, step. The destroyer's 0.036, 0.042, 0.068, 0.08, 0.62, 0.014 thus give a bow
  // freeboard of 0.068 and a forecastle 0.014 higher from 0.62 forward. A flush deck is written as
  // 1, 0, which puts the step at the very bow with no height. The order of rows has no effect, but
  // the order of parts does: ShipBuilder notes the gun muzzles in that order and paint_guns()
  // fires the first two, for the destroyer the turrets at 0.84 and 0.765.
  static const std::map<std::pair<ShipKind, Nation>, ShipDesign> table = {
      {{ShipKind::battleship, Nation::none},
       {0.026f, 0.03f, 0.048f, 0.05f, 1, 0,
        {{P::block, 0.38f, 0.66f, 0.062f, 0.01f}, {P::block, 0.47f, 0.66f, 0.08f, 0.01f}, {P::block, 0.55f, 0.655f, 0.1f, 0.01f},
         {P::block, 0.59f, 0.645f, 0.135f, 0.005f}, {P::turret, 0.63f, 0.026f, 0.04f, 1}, {P::turret, 0.42f, 0.026f, 0.04f, -1}, {P::funnel, 0.50f, 0.036f, 0.112f, 0.1f},
         {P::funnel, 0.43f, 0.03f, 0.1f, 0.1f}, {P::mast, 0.56f, 0.175f, 0, 0}, {P::mast, 0.40f, 0.14f, 0, 0},
         {P::turret, 0.80f, 0.056f, 0, 1}, {P::turret, 0.72f, 0.056f, 0.013f, 1}, {P::turret, 0.29f, 0.056f, 0, -1}}}},
      {{ShipKind::battleship, Nation::germany},
       {0.028f, 0.03f, 0.052f, 0.065f, 1, 0,
        {{P::block, 0.38f, 0.69f, 0.06f, 0.012f}, {P::block, 0.48f, 0.685f, 0.075f, 0.012f}, {P::block, 0.61f, 0.68f, 0.1f, 0.01f},
         {P::turret, 0.66f, 0.026f, 0.034f, 1}, {P::turret, 0.45f, 0.026f, 0.034f, -1},
         {P::block, 0.635f, 0.67f, 0.142f, 0.004f}, {P::block, 0.40f, 0.445f, 0.092f, 0}, {P::funnel, 0.53f, 0.046f, 0.108f, 0.02f},
         {P::mast, 0.655f, 0.185f, 0, 0}, {P::mast, 0.42f, 0.135f, 0, 0}, {P::turret, 0.845f, 0.052f, 0, 1},
         {P::turret, 0.77f, 0.052f, 0.012f, 1}, {P::turret, 0.31f, 0.052f, 0.012f, -1}, {P::turret, 0.235f, 0.052f, 0, -1}}}},
      {{ShipKind::battleship, Nation::britain},
       {0.026f, 0.03f, 0.046f, 0.045f, 1, 0,
        {{P::block, 0.38f, 0.68f, 0.064f, 0.01f}, {P::block, 0.44f, 0.685f, 0.08f, 0.01f}, {P::block, 0.60f, 0.685f, 0.105f, 0.002f},
         {P::block, 0.615f, 0.67f, 0.13f, 0.002f}, {P::turret, 0.64f, 0.026f, 0.04f, 1}, {P::turret, 0.42f, 0.026f, 0.04f, -1},
         {P::funnel, 0.555f, 0.036f, 0.116f, 0.04f}, {P::funnel, 0.455f, 0.036f, 0.11f, 0.04f},
         {P::mast, 0.6f, 0.18f, 1, 0}, {P::mast, 0.42f, 0.16f, 1, 0}, {P::turret, 0.80f, 0.066f, 0, 1},
         {P::turret, 0.72f, 0.05f, 0.014f, 1}, {P::turret, 0.28f, 0.066f, 0, -1}}}},
      {{ShipKind::battleship, Nation::japan},
       {0.026f, 0.03f, 0.05f, 0.06f, 1, 0,
        {{P::block, 0.36f, 0.66f, 0.06f, 0.012f}, {P::block, 0.44f, 0.66f, 0.075f, 0.012f}, {P::pagoda, 0.60f, 0.075f, 0.2f, 6},
         {P::turret, 0.655f, 0.026f, 0.035f, 1}, {P::turret, 0.42f, 0.026f, 0.035f, -1},
         {P::funnel, 0.50f, 0.042f, 0.12f, 0.35f}, {P::mast, 0.40f, 0.14f, 0, 0}, {P::turret, 0.79f, 0.062f, 0, 1},
         {P::turret, 0.71f, 0.062f, 0.014f, 1}, {P::turret, 0.29f, 0.062f, 0, -1}}}},
      {{ShipKind::battlecruiser, Nation::none},
       {0.026f, 0.03f, 0.05f, 0.06f, 1, 0,
        {{P::block, 0.40f, 0.68f, 0.058f, 0.01f}, {P::block, 0.46f, 0.69f, 0.075f, 0.01f}, {P::block, 0.62f, 0.69f, 0.1f, 0.004f},
         {P::block, 0.635f, 0.68f, 0.125f, 0.004f},
         {P::funnel, 0.56f, 0.032f, 0.112f, 0.05f}, {P::funnel, 0.48f, 0.032f, 0.108f, 0.05f},
         {P::mast, 0.645f, 0.17f, 1, 0}, {P::mast, 0.40f, 0.14f, 0, 0}, {P::turret, 0.84f, 0.05f, 0, 1},
         {P::turret, 0.77f, 0.05f, 0.012f, 1}, {P::turret, 0.30f, 0.05f, 0.012f, -1}, {P::turret, 0.23f, 0.05f, 0, -1}}}},
      {{ShipKind::carrier, Nation::none},
       {0.04f, 0.045f, 0.05f, 0.06f, 1, 0,
        {{P::block, 0.06f, 0.94f, 0.072f, 0.02f}, {P::hangar, 0.1f, 0.9f, 0.07f, 0}, {P::deck, -0.01f, 1.01f, 0.072f, 0.008f},
         {P::block, 0.58f, 0.66f, 0.128f, 0.004f}, {P::funnel, 0.60f, 0.045f, 0.145f, 0.05f}, {P::mast, 0.635f, 0.18f, 0, 0},
         {P::planes, 0.06f, 0.42f, 0.08f, 0}}}},
      {{ShipKind::carrier, Nation::japan},
       {0.04f, 0.045f, 0.05f, 0.06f, 1, 0,
        {{P::block, 0.06f, 0.94f, 0.072f, 0.02f}, {P::hangar, 0.1f, 0.9f, 0.07f, 0}, {P::deck, 0.0f, 0.98f, 0.072f, 0.008f},
         {P::block, 0.70f, 0.745f, 0.112f, 0.004f}, {P::mast, 0.725f, 0.15f, 0, 0}, {P::planes, 0.05f, 0.40f, 0.08f, 0}}}},
      {{ShipKind::escort_carrier, Nation::none},
       {0.05f, 0.045f, 0.06f, 0.05f, 1, 0,
        {{P::block, 0.08f, 0.86f, 0.082f, 0.0f}, {P::hangar, 0.12f, 0.82f, 0.08f, 0}, {P::deck, 0.02f, 0.92f, 0.082f, 0.01f},
         {P::block, 0.74f, 0.78f, 0.125f, 0}, {P::mast, 0.76f, 0.16f, 0, 0}, {P::planes, 0.06f, 0.45f, 0.092f, 0}}}},
      {{ShipKind::heavy_cruiser, Nation::none},
       {0.03f, 0.035f, 0.052f, 0.06f, 1, 0,
        {{P::block, 0.40f, 0.68f, 0.064f, 0.01f}, {P::block, 0.61f, 0.68f, 0.118f, 0.004f},
         {P::funnel, 0.53f, 0.032f, 0.116f, 0.15f}, {P::funnel, 0.46f, 0.032f, 0.11f, 0.15f},
         {P::mast, 0.605f, 0.17f, 1, 0}, {P::mast, 0.38f, 0.14f, 0, 0}, {P::turret, 0.80f, 0.046f, 0, 1},
         {P::turret, 0.735f, 0.046f, 0.012f, 1}, {P::turret, 0.30f, 0.046f, 0, -1}}}},
      {{ShipKind::heavy_cruiser, Nation::japan},
       {0.03f, 0.033f, 0.055f, 0.07f, 1, 0,
        {{P::block, 0.40f, 0.68f, 0.062f, 0.012f}, {P::pagoda, 0.63f, 0.06f, 0.14f, 4},
         {P::funnel, 0.50f, 0.065f, 0.11f, 0.45f}, {P::mast, 0.40f, 0.15f, 1, 0}, {P::turret, 0.84f, 0.044f, 0, 1},
         {P::turret, 0.78f, 0.044f, 0.011f, 1}, {P::turret, 0.72f, 0.044f, 0, 1}, {P::turret, 0.30f, 0.044f, 0.01f, -1},
         {P::turret, 0.24f, 0.044f, 0, -1}}}},
      {{ShipKind::light_cruiser, Nation::none},
       {0.03f, 0.035f, 0.05f, 0.06f, 1, 0,
        {{P::block, 0.42f, 0.68f, 0.062f, 0.01f}, {P::block, 0.62f, 0.68f, 0.112f, 0.004f},
         {P::funnel, 0.52f, 0.03f, 0.11f, 0.12f}, {P::funnel, 0.455f, 0.03f, 0.105f, 0.12f},
         {P::mast, 0.615f, 0.17f, 0, 0}, {P::mast, 0.40f, 0.13f, 0, 0}, {P::turret, 0.82f, 0.04f, 0, 1},
         {P::turret, 0.755f, 0.04f, 0.011f, 1}, {P::turret, 0.31f, 0.04f, 0.011f, -1}, {P::turret, 0.245f, 0.04f, 0, -1}}}},
      {{ShipKind::destroyer, Nation::none},
       {0.036f, 0.042f, 0.068f, 0.08f, 0.62f, 0.014f,
        {{P::block, 0.58f, 0.73f, 0.095f, 0.02f}, {P::block, 0.63f, 0.72f, 0.125f, 0.015f}, {P::block, 0.65f, 0.705f, 0.15f, 0.01f},
         {P::funnel, 0.53f, 0.045f, 0.15f, 0.12f}, {P::funnel, 0.43f, 0.045f, 0.145f, 0.12f},
         {P::block, 0.30f, 0.38f, 0.072f, 0}, {P::mast, 0.62f, 0.26f, 0, 0}, {P::turret, 0.84f, 0.06f, 0, 1},
         {P::turret, 0.765f, 0.06f, 0.016f, 1}, {P::turret, 0.21f, 0.06f, 0.012f, -1}, {P::turret, 0.13f, 0.06f, 0, -1}}}},
      {{ShipKind::corvette, Nation::none},
       {0.05f, 0.06f, 0.11f, 0.09f, 0.6f, 0.02f,
        {{P::block, 0.54f, 0.66f, 0.2f, 0.02f}, {P::funnel, 0.45f, 0.06f, 0.22f, 0.1f}, {P::mast, 0.64f, 0.36f, 0, 0},
         {P::block, 0.1f, 0.2f, 0.1f, 0}, {P::turret, 0.82f, 0.07f, 0.005f, 1}}}},
      {{ShipKind::submarine, Nation::none},
       {0.012f, 0.022f, 0.026f, 0.1f, 1, 0,
        {{P::block, 0.41f, 0.57f, 0.06f, 0.02f}, {P::block, 0.44f, 0.55f, 0.098f, 0.025f}, {P::mast, 0.49f, 0.15f, 0, 0},
         {P::mast, 0.465f, 0.13f, 0, 0},
         {P::turret, 0.63f, 0.04f, 0, 1}}}},
      {{ShipKind::freighter, Nation::none},
       {0.06f, 0.046f, 0.075f, 0.07f, 0.86f, 0.016f,
        {{P::block, 0.44f, 0.60f, 0.09f, 0}, {P::block, 0.47f, 0.58f, 0.13f, 0.01f}, {P::block, 0.02f, 0.10f, 0.085f, 0},
         {P::funnel, 0.50f, 0.045f, 0.175f, 0.06f}, {P::mast, 0.75f, 0.22f, 0, 0}, {P::mast, 0.25f, 0.21f, 0, 0},
         {P::derrick, 0.75f, 0.16f, 0.08f, 0}, {P::derrick, 0.25f, 0.15f, -0.08f, 0}, {P::block, 0.64f, 0.84f, 0.058f, 0},
         {P::block, 0.14f, 0.36f, 0.058f, 0}}}},
      {{ShipKind::tanker, Nation::none},
       {0.036f, 0.028f, 0.046f, 0.05f, 1, 0,
        {{P::block, 0.56f, 0.64f, 0.095f, 0.01f}, {P::block, 0.02f, 0.16f, 0.08f, 0}, {P::funnel, 0.085f, 0.04f, 0.125f, 0.05f},
         {P::mast, 0.80f, 0.14f, 0, 0}, {P::mast, 0.32f, 0.12f, 0, 0}, {P::block, 0.16f, 0.56f, 0.036f, 0}}}},
      {{ShipKind::torpedo_boat, Nation::none},
       {0.05f, 0.06f, 0.09f, 0.2f, 1, 0,
        {{P::block, 0.44f, 0.66f, 0.125f, 0.05f}, {P::mast, 0.57f, 0.23f, 0, 0}, {P::block, 0.68f, 0.84f, 0.085f, 0.02f},
         {P::block, 0.18f, 0.34f, 0.085f, 0.02f}}}},
      {{ShipKind::landing_craft, Nation::none},
       {0.09f, 0.085f, 0.09f, 0.0f, 1, 0, {{P::block, 0.02f, 0.2f, 0.17f, 0.02f}, {P::mast, 0.1f, 0.26f, 0, 0}}}},
  };
  // The map is const and its elements stay where they are, so a reference to a design in it
  // remains good after later calls.
  return table;
}

}  // namespace

// Looks for the nation's own design first and falls back to the common one. A Japanese battleship
// gets its own row with the pagoda, while a German carrier has no row of its own and gets the one
// under Nation::none. The result refers into the static table, so the caller owns nothing and may
// keep the reference, as ShipBuilder does while it draws.
const ShipDesign& design_of(ShipKind kind, Nation nation) {
  // This has to stay a reference. With plain auto the map would be copied on each call, and the
  // design returned below would belong to a local copy that is destroyed on return.
  const auto& table = designs();
  // The search uses find() because a missing national row is an ordinary case here and must not
  // throw. When the nation is Nation::none, this line already finds the common design and the
  // fallback is not reached.
  if (const auto own = table.find({kind, nation}); own != table.end()) return own->second;
  // The fallback relies on a rule of the table: a kind needs a row under Nation::none, even if
  // some nations have their own. The kinds listed above all have one. For a kind without it, at()
  // throws std::out_of_range, so a new ShipKind needs its common row before a ship of that kind is
  // painted.
  return table.at({kind, Nation::none});
}

}  // namespace thalvane::datagen::scene
