// Finding the facts of the terrain pictures.
#include "battle/PictureFacts.h"

#include <algorithm>

#include "platform/gfx/Color.h"

namespace thalvane {

void PictureFacts::note(const std::vector<const platform::PictureList*>& lists, std::uint32_t key) {
  // Entries hold bare list pointers, so the lists must outlive them, and facts from an earlier
  // call are dropped here.
  noted_.clear();
  const std::uint32_t clear = platform::colors::white.pixel();
  for (const platform::PictureList* list : lists) {
    Noted n{list, std::vector<std::uint8_t>(std::size_t(list->count()))};
    const std::size_t size = std::size_t(list->width()) * list->height();
    for (int k = 0; k < list->count(); ++k) {
      const std::uint32_t *p = list->pixels(k), *end = p + size;
      const bool keyed = std::find(p, end, key) != end;
      // Only a masked list can have see-through pixels, the white ones; a picture of an unmasked
      // list is opaque even where it is white.
      const bool opaque = !list->masked() || std::find(p, end, clear) == end;
      n.facts[std::size_t(k)] = std::uint8_t((keyed ? KEYED : 0) | (opaque ? OPAQUE : 0));
    }
    noted_.push_back(std::move(n));
  }
}

std::uint8_t PictureFacts::facts(const platform::PictureList& list, int index) const {
  if (index < 0 || index >= list.count()) return 0;  // draws nothing
  // Lists are matched by address. An index beyond the facts noted falls back to KEYED, which costs
  // at most a needless land-texture pass, whereas a wrong OPAQUE would leave out what shows
  // through.
  for (const Noted& n : noted_)
    if (n.list == &list) return std::size_t(index) < n.facts.size() ? n.facts[std::size_t(index)] : std::uint8_t(KEYED);
  return KEYED;
}

bool PictureFacts::keyed(const platform::PictureList& list, int index) const { return facts(list, index) & KEYED; }

bool PictureFacts::opaque(const platform::PictureList& list, int index) const { return facts(list, index) & OPAQUE; }

}  // namespace thalvane
