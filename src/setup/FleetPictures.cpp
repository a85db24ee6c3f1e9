// The fleet pictures by nation.
#include "setup/FleetPictures.h"

#include <array>

namespace thalvane {

namespace {

// Finds a nation's fleet picture and the piece of it to show in one table, where nation n sits at
// index n - 1.
struct FleetPicture {
  const char* file;
  platform::Rect campaign_piece;
};

// The numbers are left, top, right, bottom: {200, 40, 600, 440} is 400 wide and 400 high.
constexpr std::array<FleetPicture, 4> kFleetPictures = {{
    {"\\BMP\\MENI\\GOTOVUSA.JPG", {0, 150, 400, 550}},
    {"\\BMP\\MENI\\GOTOVSCHAR.JPG", {400, 0, 800, 400}},
    {"\\BMP\\MENI\\GOTOVENG.JPG", {200, 40, 600, 440}},
    {"\\BMP\\MENI\\GOTOVJAPAN.JPG", {0, 0, 400, 400}},
}};

// Both look-ups ask this before indexing: nation 0 would read index -1.
bool known(int nation) { return nation >= 1 && nation <= int(kFleetPictures.size()); }

}  // namespace

std::string fleet_picture_file(int nation) { return known(nation) ? kFleetPictures[nation - 1].file : ""; }

platform::Rect campaign_picture_piece(int nation) {
  return known(nation) ? kFleetPictures[nation - 1].campaign_piece : platform::Rect{};
}

}  // namespace thalvane
