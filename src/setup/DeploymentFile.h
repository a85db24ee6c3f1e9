// The deployment file, BAZE/TAKT.TXT: the fleet of every scenario side. A
// record is a key line (its first whole number is the key, the rest of the
// line is skipped), then 81 whole numbers that may run over several lines:
// one ignored, then 20 groups of (type A, count A, type B, count B). The
// player's record of a scenario has the scenario's key, the computer's the
// key + 1. Lines are searched one by one for the key, so a number line that
// begins with a key would be taken for that key's record: the file is
// written so that none does.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace thalvane {

constexpr std::string_view kDeploymentFileName = "/BAZE/TAKT.TXT";
constexpr int kDeploymentGroups = 20;

// One group of a record; counts and types are bytes. Type A 0 = empty.
struct DeploymentGroup {
  std::uint8_t type_a = 0, count_a = 0, type_b = 0, count_b = 0;
  friend bool operator==(const DeploymentGroup&, const DeploymentGroup&) = default;
};

using DeploymentRecord = std::array<DeploymentGroup, kDeploymentGroups>;

// The record with a key, none when no line begins with it, or why the
// record cannot be read (it ends early or holds something that is not a
// whole number).
struct DeploymentLookup {
  std::optional<DeploymentRecord> record;
  std::string error;  // empty when the look-up worked
};

// Looks up key in the text of a deployment file; file_name only names the
// file in the error.
DeploymentLookup find_deployment_record(std::string_view text, int key, std::string_view file_name);

}  // namespace thalvane
