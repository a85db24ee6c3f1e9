// Counting the units of a deployment record.
#pragma once

#include <functional>

#include "setup/DeploymentFile.h"

namespace thalvane::validate {

// Units of the record whose type passes which; type A counts in groups with
// a type A, type B where its count is not 0 (as the fleet is created).
int count_units(const DeploymentRecord& fleet, const std::function<bool(int type)>& which);
int total_units(const DeploymentRecord& fleet);
int aircraft_units(const DeploymentRecord& fleet);
// The type of a group's first ship; 0 for an empty group.
int first_ship_type(const DeploymentGroup& group);

}  // namespace thalvane::validate
