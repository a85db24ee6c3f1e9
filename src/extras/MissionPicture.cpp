// The picture codes by scenario key, and the title.
#include "extras/MissionPicture.h"

#include <algorithm>
#include <array>

#include "world/ScenarioRecord.h"

namespace thalvane {

namespace {

// A code and up to three keys; the spare places are 0, which is no key.
struct CodeKeys {
  // Points at a string literal, so the views handed out by the functions below stay valid for the
  // whole run.
  std::string_view code;
  std::array<int, 3> keys;
};

// This code needs its own row in kCodes, even without keys, because mission_picture_codes reads
// only the table.
constexpr std::string_view kDefaultCode = "U110";

// U110 also stands for every key not listed.
const CodeKeys kCodes[] = {
    {"U100", {140}},          {"U101", {222}},      {"U102", {50}},       {"U103", {240}},      {"U105", {182, 218}},
    {"U106", {30}},           {"U108", {150, 250}}, {"U110", {}},         {"U111", {40, 147}},  {"U112", {80}},
    {"U113", {110}},          {"U116", {65}},       {"U117", {20}},       {"U118", {90}},       {"U119", {13}},
    {"U120", {115, 188}},     {"U121", {10, 200}},  {"U122", {160}},      {"U123", {174, 198}}, {"U124", {194, 236}},
    {"G101", {15}},           {"G102", {248}},      {"G103", {184}},      {"G104", {155}},      {"G105", {100, 137}},
    {"G106", {125, 192, 202}}, {"G107", {165}},     {"G108", {220}},      {"G109", {105}},      {"G110", {170}},
    {"G112", {120}},          {"G113", {230}},      {"G114", {180}},      {"G115", {25}},       {"G116", {246}},
    {"E101", {167, 232}},     {"E102", {186, 190}}, {"E103", {70}},       {"E104", {83}},       {"E105", {176, 252}},
    {"E106", {228}},          {"E107", {178}},      {"E108", {85}},       {"E109", {60}},       {"E110", {244}},
    {"E111", {75}},           {"E112", {238}},      {"J101", {224}},      {"J103", {242}},      {"J105", {95}},
    {"J106", {234}},          {"J108", {35, 196}},  {"J109", {172}},      {"J112", {226}},
};

}  // namespace

std::string_view mission_picture_code(int key) {
  // Key 0 must be caught before the search: the spare places are 0 too, so it would match the
  // first row, {140, 0, 0}, and give U100.
  if (key == 0) return kDefaultCode;
  // The first row holding the key wins, so a key belongs in one row only. Key 192 is found in the
  // second place of G106; key 1 is in no row and falls through to the default.
  for (const CodeKeys& entry : kCodes) {
    if (std::find(entry.keys.begin(), entry.keys.end(), key) != entry.keys.end()) return entry.code;
  }
  return kDefaultCode;
}

std::span<const std::string_view> mission_picture_codes() {
  // Built on the first call and kept, so the returned span stays valid. The codes are copied out
  // because a span needs them side by side, and in kCodes the keys lie between them.
  static const auto codes = [] {
    std::array<std::string_view, std::size(kCodes)> all{};
    std::transform(std::begin(kCodes), std::end(kCodes), all.begin(), [](const CodeKeys& e) { return e.code; });
    return all;
  }();
  return codes;
}

std::string mission_picture_file(int key) { return "\\BMP\\1\\" + std::string(mission_picture_code(key)) + ".JPG"; }

std::string mission_picture_title(int game_type, std::string_view scenario_name) {
  const char* prefix = game_type == GAME_DEATH_MATCH ? "DEATH-MATCH: "
                       : game_type == GAME_CAMPAIGN  ? "CAMPAIGN MISSION: "
                                                     : "MISSION: ";
  // The name is copied into a string first, as a string_view does not join to a char pointer with
  // +.
  return prefix + std::string(scenario_name);
}

}  // namespace thalvane
