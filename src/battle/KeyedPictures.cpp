// Finding the keyed pictures.
#include "battle/KeyedPictures.h"

#include <algorithm>

namespace thalvane {

// Stores one flag per picture for lookups that match a list by its address, so a noted list must
// stay there for its flags to be found.
void KeyedPictures::note(const std::vector<const platform::PictureList*>& lists, std::uint32_t key) {
  noted_.clear();
  for (const platform::PictureList* list : lists) {
    Noted n{list, std::vector<std::uint8_t>(std::size_t(list->count()))};
    const std::size_t size = std::size_t(list->width()) * list->height();
    for (int k = 0; k < list->count(); ++k) {
      const std::uint32_t* p = list->pixels(k);
      n.keyed[std::size_t(k)] = std::find(p, p + size, key) != p + size;
    }
    noted_.push_back(std::move(n));
  }
}

bool KeyedPictures::keyed(const platform::PictureList& list, int index) const {
  for (const Noted& n : noted_) {
    if (n.list != &list) continue;
    if (index < 0 || index >= list.count()) return false;  // draws nothing
    // Pictures added after the noting have no flag and count as keyed: with 5 flags, index 5 of 6
    // gives true.
    return std::size_t(index) >= n.keyed.size() || n.keyed[std::size_t(index)] != 0;
  }
  return true;
}

}  // namespace thalvane
