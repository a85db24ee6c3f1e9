// Writes the catalogue file from the designed records; the check values are
// computed by the file writer.
#include "datagen/scenarios/ScenarioCatalogueFile.h"

#include "world/ScenarioFile.h"
#include "world/ScenarioTable.h"

namespace thalvane::datagen {

void generate_scenario_catalogue(const DataTree& tree) {
  tree.write("BAZE/SCEN/SCENARIO.FLS", build_scenario_file(scenario_table()));
}

}  // namespace thalvane::datagen
