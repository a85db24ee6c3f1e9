// What the player buys in one visit of the purchase screen: a basket per
// row of the purchase list. A unit is paid for when it goes into its basket
// and created when the player finishes; giving it back returns its points.
#pragma once

#include <array>
#include <vector>

#include "rules/PurchaseRules.h"
#include "world/Game.h"

namespace thalvane {

// A basket row shows at most this many unit pictures; a two-square ship
// takes two of them.
constexpr int kBasketCells = 20;

// What finishing a visit did.
struct CreatedUnits {
  int created = 0;
  int aircraft = 0;
  int without_room = 0;     // ships the home zones had no room for, their points returned
};

class PurchaseBaskets {
 public:
  // Rows are those of the purchase list, 0..kPurchaseRows - 1.
  int count(int row) const { return counts_[static_cast<std::size_t>(row)]; }
  int total() const;
  // Empties every basket (the points stay paid: call between visits only).
  void clear() { counts_ = {}; }

  // Buys one unit of the row's type when the rules allow it: its price is
  // taken from PARE_JA and it goes into the basket. The refusal otherwise,
  // with nothing changed.
  PurchaseRefusal buy(Game& g, int row);
  // Takes the row's last unit out of its basket and returns its price;
  // false when the basket is empty.
  bool give_back(Game& g, int row);

  // The pictures of the row's basket cells, left to right, as indexes of
  // the player unit pictures facing east: a two-square ship its second
  // square first. At most kBasketCells.
  std::vector<int> cells(const TypeCatalogue& types, int row) const;
  // The units of the row that the cells have no room to show.
  int not_shown(const TypeCatalogue& types, int row) const;

  // Creates every unit in the baskets, row by row, empties them, recounts
  // the player's slots and hands waiting aircraft to the air panel.
  CreatedUnits create_units(Game& g);

 private:
  std::array<int, kPurchaseRows> counts_{};
};

}  // namespace thalvane
