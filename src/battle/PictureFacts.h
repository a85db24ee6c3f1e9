// What the composer needs to know of the terrain pictures, found once when a
// battle starts: which hold the land key (pure green), so that a square none
// of whose pictures has it skips the land-texture pass, and which are wholly
// opaque, so that nothing under them need be drawn. A list it has not
// looked at counts as keyed and not opaque.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gfx/PictureList.h"

namespace thalvane {

class PictureFacts {
 public:
  // Looks through every picture of lists.
  void note(const std::vector<const platform::PictureList*>& lists, std::uint32_t key);
  // Whether picture index of list may hold the key.
  bool keyed(const platform::PictureList& list, int index) const;
  // Whether picture index of list covers every pixel it is drawn on.
  bool opaque(const platform::PictureList& list, int index) const;

 private:
  enum Fact : std::uint8_t { KEYED = 1, OPAQUE = 2 };
  // The facts of a picture; KEYED for one of a list not looked at.
  std::uint8_t facts(const platform::PictureList& list, int index) const;

  struct Noted {
    const platform::PictureList* list;
    std::vector<std::uint8_t> facts;  // by index
  };
  std::vector<Noted> noted_;
};

}  // namespace thalvane
