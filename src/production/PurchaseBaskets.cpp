// The baskets of the purchase screen: paying, giving back, the pictures of
// the cells and the units created at the end of the visit.
#include "production/PurchaseBaskets.h"

#include <numeric>

#include "world/TypeCatalogue.h"

namespace thalvane {

namespace {

int type_of_row(int row) { return purchase_list()[static_cast<std::size_t>(row)]; }
int cells_per_unit(int type) { return is_two_square(type) ? 2 : 1; }

}  // namespace

int PurchaseBaskets::total() const { return std::accumulate(counts_.begin(), counts_.end(), 0); }

PurchaseRefusal PurchaseBaskets::buy(Game& g, int row) {
  const int type = type_of_row(row);
  const PurchaseRefusal refusal = purchase_refusal(g, type, {count(row), total()});
  if (refusal != PurchaseRefusal::none) return refusal;
  g.s.PARE_JA -= g.types.type(type).price;
  ++counts_[static_cast<std::size_t>(row)];
  return refusal;
}

bool PurchaseBaskets::give_back(Game& g, int row) {
  if (count(row) == 0) return false;
  g.s.PARE_JA += g.types.type(type_of_row(row)).price;
  --counts_[static_cast<std::size_t>(row)];
  return true;
}

std::vector<int> PurchaseBaskets::cells(const TypeCatalogue& types, int row) const {
  const int type = type_of_row(row);
  const int picture = types.type(type).picture_row * 8;  // heading 0, facing east
  std::vector<int> out;
  for (int n = 0; n < count(row) && int(out.size()) + cells_per_unit(type) <= kBasketCells; ++n) {
    if (is_two_square(type)) out.push_back(picture + 8);  // the second square's row follows
    out.push_back(picture);
  }
  return out;
}

int PurchaseBaskets::not_shown(const TypeCatalogue& types, int row) const {
  return count(row) - int(cells(types, row).size()) / cells_per_unit(type_of_row(row));
}

CreatedUnits PurchaseBaskets::create_units(Game& g) {
  CreatedUnits done;
  for (int row = 0; row < kPurchaseRows; ++row) {
    const int type = type_of_row(row);
    for (int n = 0; n < count(row); ++n) {
      if (create_bought_unit(g, type)) {
        ++done.created;
        done.aircraft += is_aircraft(type);
      } else {
        g.s.PARE_JA += g.types.type(type).price;  // paid for a ship that found no room
        ++done.without_room;
      }
    }
  }
  clear();
  recount_player_units(g.s);
  g.s.air_panel_shown = player_aircraft_waiting(g.s);
  return done;
}

}  // namespace thalvane
