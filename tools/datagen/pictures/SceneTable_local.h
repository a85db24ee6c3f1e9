// Shorthands for the tables of scenes, so that a scene reads as one short
// block: kinds, nations, what ships do, and the finishes.
#pragma once

#include "datagen/scenes/SceneSpec.h"

namespace thalvane::datagen::scene::table {

using K = ShipKind;
using A = PlaneKind;
using E = EffectKind;
using G = LandKind;
using L = Light;

constexpr Nation US = Nation::usa, DE = Nation::germany, GB = Nation::britain, JP = Nation::japan, NO = Nation::none;

// What ships do.
constexpr std::uint8_t S = steaming, F = firing, B = burning, D = sinking, M = smoking, R = searchlight, P = planes_on_deck;
constexpr std::uint8_t SM = S | M;

// The finishes.
constexpr GradeSpec kSepia{Tint::sepia, 0.62f, 0.45f, 0.035f, 1.05f};
constexpr GradeSpec kLightSepia{Tint::sepia, 0.35f, 0.4f, 0.03f, 1.f};
constexpr GradeSpec kBlueGrey{Tint::blue_grey, 0.55f, 0.45f, 0.035f, 1.05f};
constexpr GradeSpec kWarm{Tint::warm, 0.45f, 0.45f, 0.035f, 1.05f};
constexpr GradeSpec kCold{Tint::cold, 0.45f, 0.45f, 0.035f, 1.05f};
constexpr GradeSpec kMenu{Tint::none, 0.f, 0.3f, 0.012f, 1.05f};
constexpr GradeSpec kPale{Tint::sepia, 0.3f, 0.1f, 0.015f, 0.8f};

}  // namespace thalvane::datagen::scene::table
