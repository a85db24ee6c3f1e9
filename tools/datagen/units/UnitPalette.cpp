// The three palettes side by side, one row per role.
#include "datagen/units/UnitPalette.h"

#include <iterator>

namespace thalvane::datagen {
namespace {

using platform::Color;

// Keeps the colours as a table with one row per role and a column per side, then turns it into
// three arrays indexed by role. palette builds these arrays once and hands out references to them,
// and colour in the header picks a single entry by side and role. Each row names its own role, so
// rows may stand in any order, but every role must be listed exactly once: the static_assert
// compares only the number of rows.
struct RoleColours {
  Role role;
  Color player, computer, neutral;
};

// clang-format off
constexpr RoleColours kRoleColours[] = {
    //                     player           computer         neutral
    {Role::outline,        {30, 38, 52},    {38, 16, 12},    {40, 40, 40}},
    {Role::hull,           {92, 110, 134},  {116, 54, 40},   {112, 112, 112}},
    {Role::deck,           {182, 190, 200}, {156, 112, 94},  {164, 164, 160}},
    {Role::superstructure, {132, 148, 168}, {96, 76, 72},    {128, 128, 124}},
    {Role::bridge,         {208, 214, 222}, {196, 160, 138}, {190, 190, 186}},
    {Role::structure_edge, {52, 62, 80},    {58, 30, 24},    {60, 60, 60}},
    {Role::turret,         {84, 98, 120},   {76, 42, 34},    {104, 106, 104}},
    {Role::gun,            {40, 46, 58},    {34, 24, 22},    {48, 50, 52}},
    {Role::funnel,         {88, 94, 104},   {72, 56, 52},    {84, 84, 84}},
    {Role::funnel_top,     {22, 24, 30},    {20, 14, 12},    {24, 24, 24}},
    {Role::hatch,          {62, 72, 90},    {70, 40, 32},    {76, 76, 76}},
    {Role::flight_deck,    {128, 136, 144}, {112, 80, 66},   {150, 150, 146}},
    {Role::marking,        {238, 238, 226}, {222, 196, 150}, {230, 230, 220}},
    {Role::accent,         {40, 92, 196},   {214, 38, 28},   {96, 96, 96}},
    {Role::sub_hull,       {56, 64, 78},    {76, 34, 26},    {80, 80, 80}},
    {Role::body,           {124, 142, 166}, {128, 70, 56},   {120, 120, 120}},
    {Role::canopy,         {150, 206, 236}, {232, 168, 96},  {180, 196, 204}},
    {Role::engine,         {72, 82, 98},    {70, 46, 40},    {70, 70, 70}},
    {Role::concrete,       {150, 148, 140}, {150, 148, 140}, {152, 150, 142}},
    {Role::sandbag,        {170, 152, 112}, {170, 152, 112}, {172, 154, 114}},
};
// clang-format on
static_assert(std::size(kRoleColours) == std::size_t(Role::count));

// The enum values serve as indexes, so Side and Role must keep counting from 0 without gaps.
// Role::hull is 1, for example, so its player colour {92, 110, 134} lands in palettes[0][1].
std::array<Palette, 3> make_palettes() {
  std::array<Palette, 3> palettes{};  // in Side order
  for (const RoleColours& c : kRoleColours) {
    palettes[std::size_t(Side::player)][std::size_t(c.role)] = c.player;
    palettes[std::size_t(Side::computer)][std::size_t(c.role)] = c.computer;
    palettes[std::size_t(Side::neutral)][std::size_t(c.role)] = c.neutral;
  }
  return palettes;
}

}  // namespace

// The static is filled on the first call and lives until the program ends, so callers may keep the
// reference. side is used as an index without a check.
const Palette& palette(Side side) {
  static const std::array<Palette, 3> palettes = make_palettes();
  return palettes[std::size_t(side)];
}

}  // namespace thalvane::datagen
