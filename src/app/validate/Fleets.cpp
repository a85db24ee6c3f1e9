// Unit counts of deployment records.
#include "app/validate/Fleets.h"

#include "world/TypeCatalogue.h"

namespace thalvane::validate {

// Counts a record's units by type: count_units walks the groups and adds the counts whose type
// passes the filter, while total_units and aircraft_units only supply that filter.
int count_units(const DeploymentRecord& fleet, const std::function<bool(int type)>& which) {
  int n = 0;
  for (const DeploymentGroup& g : fleet) {
    // Type A 0 empties the whole group, so a type B count in it is ignored.
    if (g.type_a == 0) continue;
    n += which(g.type_a) ? g.count_a : 0;
    n += which(g.type_b) ? g.count_b : 0;
  }
  return n;
}

int total_units(const DeploymentRecord& fleet) {
  return count_units(fleet, [](int) { return true; });
}

int aircraft_units(const DeploymentRecord& fleet) { return count_units(fleet, is_aircraft); }

int first_ship_type(const DeploymentGroup& group) {
  if (group.type_a == 0) return 0;
  if (group.count_a > 0) return group.type_a;
  return group.count_b > 0 ? group.type_b : 0;
}

}  // namespace thalvane::validate
