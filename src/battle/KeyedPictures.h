// Which pictures of the terrain lists hold the land key (pure green), found
// once when a battle starts, so that a square none of whose pictures has it
// skips the land-texture pass. A list it has not looked at counts as keyed.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gfx/PictureList.h"

namespace thalvane {

class KeyedPictures {
 public:
  // Looks through every picture of lists for the key colour.
  void note(const std::vector<const platform::PictureList*>& lists, std::uint32_t key);
  // Whether picture index of list may hold the key.
  bool keyed(const platform::PictureList& list, int index) const;

 private:
  struct Noted {
    const platform::PictureList* list;
    std::vector<std::uint8_t> keyed;  // by index
  };
  std::vector<Noted> noted_;
};

}  // namespace thalvane
