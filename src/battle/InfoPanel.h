// The unit information panel (ISPIS): the upper half describes one of the
// player's units, the lower half one of the computer's. A half shows the
// type code and name, the unit's name, the type's side view and label, the
// nation's flag, the FIRE, ARMOR, SPEED and SONAR rows, the range diagram
// and, for the player's units, the kinds of attack suffered this turn.
// While a rubber-band group is selected the panel lists the group instead.
#pragma once

#include <cstdint>
#include <string>

#include "gui/GraphicsSet.h"
#include "platform/gfx/Bitmap.h"
#include "platform/ui/PaintBox.h"
#include "world/Game.h"

namespace thalvane {

constexpr int kPanelWidth = 205, kPanelHeight = 290;
constexpr int kComputerHalfTop = 130;

class InfoPanel {
 public:
  InfoPanel(Game& g, const GraphicsSet& pictures, platform::PaintBox& ISPIS);

  // On the window's activation: the panel buffer and the two masks. Empty,
  // or why (naming the file); the panel then draws on plain grey.
  std::string load_masks();
  // On the window's close.
  void release();

  // Mode 1 shows unit id in its half; mode 0 clears that half (and, while a
  // group is selected and an enemy's half was cleared, lists the group).
  // Id 0 (no marked unit) clears the player's half.
  void show_unit_information(std::uint16_t id, int mode);
  // Redraws stat row 1..4 of unit id straight on the paint box.
  void update_stat_row(std::uint16_t id, int row);
  // Lists the first 10 members of the selected group.
  void show_group_information();

 private:
  void compose_half(std::uint16_t id);
  void clear_half(std::uint16_t id);
  void draw_heading(platform::Canvas& c, std::uint16_t id);
  void draw_stat_row(platform::Canvas& c, std::uint16_t id, int row, int top);
  void draw_damage_marks(platform::Canvas& c, const UnitRecord& u);
  void draw_range_diagram(platform::Canvas& c, const UnitRecord& u);
  void draw_group_member(platform::Canvas& c, std::uint16_t id, int y);
  const platform::Bitmap& mask_for(std::uint16_t id) const;
  platform::Canvas& box();

  Game& g_;
  const GraphicsSet& pictures_;
  platform::PaintBox& ISPIS_;
  platform::Bitmap buffer_;
  platform::Bitmap player_mask_, computer_mask_;
};

}  // namespace thalvane
