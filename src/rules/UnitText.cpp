// Unit names as the event log writes them.
#include "rules/UnitText.h"

#include "world/Units.h"

namespace thalvane {

std::string trimmed_name(const UnitRecord& u) {
  const std::string name = u.IME.str();
  const auto first = name.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return name.substr(first, name.find_last_not_of(' ') - first + 1);
}

std::string unit_label(const Game& g, int id) {
  const UnitRecord& u = unit(g.s, id);
  return g.types.type(u.TIP).code.str() + " " + trimmed_name(u);
}

}  // namespace thalvane
