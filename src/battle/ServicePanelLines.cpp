// The service panel's four lists, field by field in the panel's order.
#include "battle/ServicePanelLines.h"

#include <algorithm>

#include "world/Units.h"

namespace thalvane {

namespace {

// Turns a live game into four lists of text lines for a developer to read. service_panel_lists
// owns the four vectors and gives each section function a Lines, a handle passed by value that
// holds a reference, so its copies append to the same vector. The sections walk the records by
// number, counting from 1, and call a helper per unit or sector. Counts read from the game are
// capped by a constant before they bound a loop. The order of the lines is simply the order of the
// calls, and the game itself is only read.
constexpr int kSeaZoneFirst = kHomeZones + 1;
constexpr int kStrayFirst = PLAYER_BASE + 91, kStrayLast = PLAYER_BASE + 99;

// A list being filled: a label and a number joined without a separator.
struct Lines {
  std::vector<std::string>& out;
  // Taking long long lets narrow integer fields print as numbers. The label must bring its own
  // spacing: add("T", 5) gives "T5", while add("T U ZONI ", 5) gives "T U ZONI 5".
  void add(const std::string& label, long long value) { out.push_back(label + std::to_string(value)); }
  void add_after(long long value, const std::string& label) { out.push_back(std::to_string(value) + label); }
  void text(const std::string& line) { out.push_back(line); }
};

void game_variables(const GameState& s, Lines l) {
  l.add("TIP IGRE: ", s.TIP_IGRE);
  l.add_after(s.BR_SCEN, "BROJ SCENARIJA KOJI SE IGRA");
  l.add_after(s.campaign.number, " BROJ KAMPANJE KOJA SE IGRAD");
  l.add_after(s.campaign.key, " IDX KAPMANJE NPR 201");
  l.add_after(s.campaign.position, " TRENUTNI BROJ SCENARIJA U KAMPANJI");
  l.add_after(s.IDX_SCEN, " IDX SCEN NPR 101");
  // Reads the first computer record without looking at Br_PC_BROD, so the line appears even when
  // the computer has no units.
  l.add("OBJ60201 ", unit(s, COMPUTER_BASE + 1).X);
  l.text(" ");
  l.add("GVREME ", s.GVREME);
  l.add("GMARKobj ", s.GMARKobj);
  l.add("G MOD IGRE ", s.G_MOD_IGRE);
  l.add("G MOD GRUPNI ", s.G_MOD_GRUPNI);
  l.add("PARE JA ", s.PARE_JA);
  l.add("PARE PC ", s.PARE_PC);
  l.add("BrBROD ", s.BrBROD);
  l.add("BrAVION ", s.BrAVION);
  l.add("Br PC BROD ", s.Br_PC_BROD);
  l.add("NO ZONA ", s.NO_ZONA);
  l.add("TIP IGRE ", s.TIP_IGRE);
  l.add("BB MAPE ", s.BB_MAPE);
  l.add("BR SCEN ", s.BR_SCEN);
}

void groups(const GameState& s, Lines l) {
  // Groups are numbered from 1, so slot 0 is never listed. With a count of 0 both loops are
  // skipped and just the three closing blank lines remain.
  const int count = std::min<int>(s.group_count, kMaxGroups);
  for (int k = 1; k <= count; ++k) {
    l.text(" ");
    l.add("GRUPA BR ", s.groups[k].GRUPA_BR);
    l.add("  ZONA GRUPE ", s.groups[k].ZONA_GRUPE);
  }
  // A second pass, so that the short number and zone summary of all listed groups stands together
  // before the full details.
  for (int k = 1; k <= count; ++k) {
    const Group& group = s.groups[k];
    l.add("GRUPA BR ", group.GRUPA_BR);
    l.add("SEKTOR GRUPE ", group.SEKTOR_GRUPE);
    l.add("  ZONA GRUPE ", group.ZONA_GRUPE);
    // Joined as text because add accepts only a number.
    l.text(std::string("TIP SEKTORA GRUPE ") + group.TIP_SEKTORA_GRUPE);
    l.add("T", group.T);
    l.add("T U ZONI ", group.T_U_ZONI);
    l.add("BrBRODOVA U GR ", group.BrBRODOVA_U_GR);
    // Walks the whole BRODOVI container, not the count in BrBRODOVA_U_GR, so the two can be
    // compared on the panel.
    for (const std::uint16_t id : group.BRODOVI) l.add("  BRODOVI ", id);
  }
  for (int k = 0; k < 3; ++k) l.text(" ");
}

// Length of a rail with both end squares counted, along X for a SEKTOR_H sector and along Y for
// the others. From EKS0X 4 to EKS1X 9 it is 9 - 4 + 1 = 6. Ends in reverse order give zero or
// less, which is shown as it is.
int span(const Sector& sector, const Rail& rail) {
  return sector.SEKTOR_TIP == SEKTOR_H ? rail.EKS1X - rail.EKS0X + 1 : rail.EKS1Y - rail.EKS0Y + 1;
}

void sector_lines(const Sector& sector, int number, Lines l) {
  l.text(" ");
  l.text("SEKTOR/TIP " + std::to_string(number) + sector.SEKTOR_TIP);
  l.add("   VELICINA", sector.VELICINA);
  for (int r = 1; r <= kRailsPerSector; ++r) {
    // Rails are stored from 0 but shown from 1, unlike sectors and zones, whose shown number is
    // also their index.
    const Rail& rail = sector.rails[std::size_t(r - 1)];
    l.add("    SINA ", r);
    l.add("    FU   ", rail.FU);
    l.text("    EKS0X " + std::to_string(rail.EKS0X) + " EKS0Y " + std::to_string(rail.EKS0Y));
    l.text("    EKS1X " + std::to_string(rail.EKS1X) + " EKS1Y " + std::to_string(rail.EKS1Y));
    l.add("     L RASPONA ", span(sector, rail));
    l.add("     TIP SH ", rail.TIP_SH);
  }
}

void zones(const GameState& s, Lines l) {
  // NO_ZONA counts the sea zones alone, which follow the home zones. With NO_ZONA 3 the loops
  // cover kHomeZones + 1 to kHomeZones + 3; with 0, last falls below kSeaZoneFirst and nothing is
  // listed.
  const int last = std::min(s.NO_ZONA + kHomeZones, kMaxZones);
  for (int z = kSeaZoneFirst; z <= last; ++z) {
    l.add("ZONA BR:", z);
    l.add("LUKA ZONE :", s.zones[z].LUKA_ZONE);
  }
  for (int z = kSeaZoneFirst; z <= last; ++z) {
    l.text("------------- ");
    l.add("ZONA ", z);
    const Zone& zone = s.zones[z];
    for (int k = 1; k <= std::min<int>(zone.sector_count, kMaxSectors); ++k) sector_lines(zone.sectors[k], k, l);
  }
}

std::string pair_line(const std::string& a, int x, const std::string& b, int y) {
  return a + std::to_string(x) + b + std::to_string(y);
}

void player_unit(const Game& g, int id, Lines l) {
  const UnitRecord& u = unit(g.s, id);
  l.text(" ");
  l.add("       OBJ ", id);
  l.add(" ZONA ", u.ZONA);
  l.add(" TIP ", u.TIP);
  l.text(" IME " + u.IME.str());
  l.add("X ", u.X);
  l.add("Y ", u.Y);
  l.add("POZADINA ", u.POZADINA);
  l.add("ISPOD ", u.ISPOD);
  l.add("X2 ", u.X2);
  l.add("Y2 ", u.Y2);
  l.add("  X3 ", u.X3);
  l.add("  Y3 ", u.Y3);
  l.add("TIP ", u.TIP);
  l.add("VID ", u.VID);
  l.add("PALJBA ", u.PALJBA);
  // Comes from the type table by the unit's TIP, not from the unit's own record.
  l.add("FIRE PO DEF. ", g.types.type(u.TIP).shots_per_turn);
  l.add("BMP ", u.BMP);
  l.add("oklop ", u.oklop);
}

void player_side(const Game& g, Lines l) {
  const GameState& s = g.s;
  l.add(" GNOBROD ", s.BrBROD);
  l.add(" GNOAVION ", s.BrAVION);
  // Prints the full length of the list from index 1, whether or not an entry is in use; the same
  // goes for AGONIC below.
  for (int k = 1; k <= kTargetListSize; ++k) l.add("AODSTREL ", s.AODSTREL.ids[std::size_t(k)]);
  for (int k = 1; k <= kPursuitListSize; ++k) l.add("AGONIC ", s.AGONIC.ids[std::size_t(k)]);
  // Ships and aircraft are read as one unbroken run of ids: 5 ships and 3 aircraft give
  // PLAYER_BASE + 1 to PLAYER_BASE + 8.
  const int count = std::min(s.BrBROD + s.BrAVION, kUnitRecords);
  for (int i = 1; i <= count; ++i) player_unit(g, PLAYER_BASE + i, l);
}

bool has_second_square_line(int type) { return type >= 50 && type <= 76; }

void computer_unit(const Game& g, int id, Lines l) {
  const UnitRecord& u = unit(g.s, id);
  l.add("BROD ", id);
  l.text(u.IME.str());
  l.text(pair_line("  X ", u.X, "   Y ", u.Y));
  l.add("  POZADINA ", u.POZADINA);
  l.text(pair_line("  X2 ", u.X2, "   Y2 ", u.Y2));
  l.text(pair_line("  X3 ", u.X3, "   Y3 ", u.Y3));
  l.add("  NPOZADINA ", u.POZADINA);
  l.add("  TIP ", u.TIP);
  l.add("  VID ", u.VID);
  l.add("  PALJBA ", u.PALJBA);
  l.add("  FIRE PO DEF. ", g.types.type(u.TIP).shots_per_turn);
  // The record for the second square has an id 100 above the main one. The bound is tested first,
  // so unit is not asked for an id past kLastUnitId. Types 50 and 76 still get the line, 77 does
  // not.
  if (has_second_square_line(u.TIP) && id + 100 <= kLastUnitId) l.add("  VID2 ", unit(g.s, id + 100).VID);
  l.add("  GRUPA ", u.GRUPA);
  l.add("  SEKTOR ", u.SEKTOR);
  l.add("  SINA ", u.SINA);
  l.add("  ZONA ", u.ZONA);
  l.add("  STANJE ", u.STANJE);
  l.text(" ");
}

void stray_unit(const GameState& s, int id, Lines l) {
  const UnitRecord& u = unit(s, id);
  l.add("BROD ", id);
  l.text(u.IME.str());
  l.text(pair_line("X ", u.X, "   Y ", u.Y));
  l.add("POZADINA ", u.POZADINA);
  l.text(pair_line("X2 ", u.X2, "   Y2 ", u.Y2));
  l.text(pair_line("X3 ", u.X3, "   Y3 ", u.Y3));
  l.add("NPOZADINA ", u.POZADINA);
  l.add("TIP ", u.TIP);
  l.add("VID ", u.VID);
}

void computer_side(const Game& g, Lines l) {
  const GameState& s = g.s;
  // The cap of half the records limits the ids to that many above COMPUTER_BASE. When Br_PC_BROD
  // is 0 both loops are skipped, yet the stray units are still listed.
  const int last = COMPUTER_BASE + std::min<int>(s.Br_PC_BROD, kUnitRecords / 2);
  for (int id = COMPUTER_BASE + 1; id <= last; ++id) {
    const UnitRecord& u = unit(s, id);
    l.add("BROD ", id);
    l.text(pair_line("   X ", u.X, "  Y ", u.Y));
    l.add("    GRUPA ", u.GRUPA);
    l.add("    ZONA ", u.ZONA);
    l.add("    STANJE ", u.STANJE);
  }
  for (int id = COMPUTER_BASE + 1; id <= last; ++id) computer_unit(g, id, l);
  for (int id = kStrayFirst; id <= kStrayLast; ++id) stray_unit(s, id, l);
}

}  // namespace

ServicePanelLists service_panel_lists(const Game& g) {
  ServicePanelLists lists;
  // Must come before groups, since both append to LB and the variables head that list.
  game_variables(g.s, {lists.LB});
  groups(g.s, {lists.LB});
  player_side(g, {lists.LB2});
  computer_side(g, {lists.LB3});
  zones(g.s, {lists.LB4});
  return lists;
}

}  // namespace thalvane
