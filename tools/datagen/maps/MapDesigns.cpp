// All map designs in one list, by rising map number.
#include <algorithm>

#include "datagen/maps/MapDesigns_local.h"

namespace thalvane::datagen {

const std::vector<MapDesign>& map_designs() {
  // Built on the first call and kept until the program ends, so pointers from find_map_design stay
  // valid.
  static const std::vector<MapDesign> designs = [] {
    std::vector<MapDesign> all;
    // Each call returns a temporary list that lives through the inner loop, so its designs can be
    // moved instead of copied.
    for (auto theatre : {pacific_designs, northern_designs, atlantic_designs, european_designs, malayan_designs})
      for (MapDesign& d : theatre()) all.push_back(std::move(d));
    std::sort(all.begin(), all.end(), [](const MapDesign& a, const MapDesign& b) { return a.number < b.number; });
    return all;
  }();
  return designs;
}

const MapDesign* find_map_design(int number) {
  // Must bind by reference: the address of a copy would dangle after the return.
  for (const MapDesign& d : map_designs())
    if (d.number == number) return &d;
  return nullptr;
}

}  // namespace thalvane::datagen
