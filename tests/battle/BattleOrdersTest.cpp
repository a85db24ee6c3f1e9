// Orders given through the battle window: Repair in an own port, an enemy's
// data under the mouse, the wait for a target with its right clicks, a band
// over open water, and an aircraft placed from the air panel with the
// messages of its deployment.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "BattleWindowRig.h"
#include "rules/AirBase.h"
#include "rules/MessageKinds.h"
#include "rules/Terrain.h"
#include "rules/UnitText.h"
#include "world/MapPlacement.h"
#include "world/TypeCatalogue.h"

namespace thalvane {
namespace {

using platform::MouseButton;
using testing::BattleWindowRig;
using testing::enemy_beside_the_cruiser;
using testing::kCruiser;
using testing::sea_beside;

// Plays orders through the whole battle window: clicks, keys and mouse moves are queued with the
// checks between them, and w.run() works through the queue at the end of each test. What is set
// before open() is what the battle starts with. Squares found in one step are captured by
// reference and read by later steps, whose click_where callbacks work out their point only when
// their turn comes. Most tests read both the game state and the controls, as an order has to
// change the two together.
TEST(BattleOrders, RepairGivesTheMarkedShipItsArmourInAnOwnPort) {
  BattleWindowRig w;
  UnitRecord& cruiser = unit(w.s(), kCruiser);
  // One point below full armour, so the repair gives exactly the 1 that the message names.
  cruiser.oklop = static_cast<std::uint8_t>(w.g().types.type(cruiser.TIP).full_armour - 1);
  Port& port = w.s().ports[1];
  // Moves a port under the ship, with holder 1 making it the player's own, instead of sailing the
  // ship to one.
  port.column = cruiser.X;
  port.row = cruiser.Y;
  port.holder = 1;
  w.open().then([&] { EXPECT_TRUE(w.app().find_control("BtREPAIR")->enabled()); }).click_on("BtREPAIR").then([&] {
    EXPECT_EQ(cruiser.oklop, w.g().types.type(cruiser.TIP).full_armour);
    EXPECT_EQ(cruiser.acted, 1);
    EXPECT_TRUE(w.shows("           repaired for 1 armor"));
    EXPECT_TRUE(w.shows(unit_label(w.g(), kCruiser)));
    EXPECT_NE(w.s().GMARKobj, kCruiser) << "the next unit is marked";
    EXPECT_FALSE(w.app().find_control("BtREPAIR")->enabled());
  });
  w.run();
}

TEST(BattleOrders, TheMouseOverASeenEnemyShowsItsDataUntilItLeavesIt) {
  BattleWindowRig w;
  // True makes the enemy seen from the start; the test of the wait for a target passes false to
  // get a new contact.
  const std::uint16_t enemy = enemy_beside_the_cruiser(w.s(), true);
  const Square sea = sea_beside(w.s(), unit(w.s(), kCruiser).X, unit(w.s(), kCruiser).Y);
  const std::string name = trimmed_name(unit(w.s(), enemy));
  // The name must be absent before the mouse moves, or finding it later would prove nothing.
  w.open().then([&] { EXPECT_FALSE(w.shows(name)); });
  w.move_to_square(unit(w.s(), enemy).X, unit(w.s(), enemy).Y).then([&] {
    EXPECT_EQ(w.battle.mouse().hovered_enemy(), enemy);
    EXPECT_TRUE(w.shows(name));
    testing::save_screenshot(w.app(), "U1_GLAVNI enemy under the mouse");
  });
  w.move_to_square(sea.column, sea.row).then([&] {
    EXPECT_EQ(w.battle.mouse().hovered_enemy(), 0);
    EXPECT_FALSE(w.shows(name));
  });
  w.run();
}

// The cruiser stands beside an enemy it has not seen: the game waits for a
// target, the HQ button off, left clicks and Stand ignored; each right click
// on the enemy is one shot until the three shots are spent.
TEST(BattleOrders, TheWaitForATargetTakesOneRightClickAShotUntilTheShotsAreSpent) {
  BattleWindowRig w;
  platform::testing::PlainForm hq(w.app(), "hq");
  // Gives the HQ button a screen to open, so that it starts enabled and its switching off can be
  // noticed.
  w.rig.screens.add(Screen::HQ, hq);
  const std::uint16_t enemy = enemy_beside_the_cruiser(w.s(), false);
  // Enough armour to outlast three shots of 1 each, so the wait ends because the shots are spent
  // and not because the target is gone.
  unit(w.s(), enemy).oklop = 10;
  const std::uint16_t other = PLAYER_BASE + 2;
  w.open().then([&] { EXPECT_TRUE(w.app().find_control("btHQ")->enabled()); }).click_on("btSTAND").then([&] {
    EXPECT_EQ(w.s().G_MOD_IGRE, G_MOD_IGRE_TARGET);
    EXPECT_FALSE(w.app().find_control("btHQ")->enabled());
    EXPECT_TRUE(w.shows("New contact: "));
    EXPECT_EQ(unit(w.s(), enemy).VID, 1);
  });
  // Tries to mark another unit and then to give Stand; neither may get through until the shots are
  // over.
  w.click_unit(other).click_on("btSTAND").then([&] {
    EXPECT_EQ(w.s().GMARKobj, kCruiser) << "a left click marks nothing while the game waits";
    EXPECT_EQ(unit(w.s(), other).acted, 0) << "Stand gives no order while the game waits";
  });
  for (int shot = 1; shot <= 3; ++shot) {
    // The shot number is captured by value, since the step runs long after the loop has ended.
    // Armour goes 10, 9, 8, 7, and only the third shot returns the game to taking orders.
    w.click_unit(enemy, MouseButton::right).then([&w, enemy, shot] {
      EXPECT_EQ(unit(w.s(), enemy).oklop, 10 - shot);
      EXPECT_EQ(w.s().G_MOD_IGRE, shot < 3 ? G_MOD_IGRE_TARGET : G_MOD_IGRE_ORDERS) << "after shot " << shot;
    });
  }
  w.ui().then([&] {
    EXPECT_TRUE(w.app().find_control("btHQ")->enabled());
    EXPECT_NE(w.s().GMARKobj, kCruiser) << "the next unit is marked";
    testing::save_screenshot(w.app(), "U1_GLAVNI after three shots");
  });
  w.run();
}

TEST(BattleOrders, ABandOverOpenWaterSelectsNoGroupAndMovesTheMarkOn) {
  BattleWindowRig w;
  Square from, to;
  w.open().then([&] {
    const UnitRecord& u = unit(w.s(), kCruiser);
    from = sea_beside(w.s(), u.X, u.Y);
    to = from;
  });
  w.ui().then([&] {
    // Worked out inside the step, because the square it needs is filled in by the step before.
    const platform::Point a = w.centre_of(from.column, from.row);
    platform::InputEvent e;
    e.x = a.x;
    e.y = a.y;
    e.button = MouseButton::left;
    // A drag made by hand: move there, press, move on the same spot, then release 5 pixels to the
    // right. The shift is added only for the release, so the band stays a few pixels wide.
    for (auto kind : {platform::EventKind::mouse_move, platform::EventKind::mouse_down, platform::EventKind::mouse_move,
                      platform::EventKind::mouse_up}) {
      e.kind = kind;
      if (kind == platform::EventKind::mouse_up) e.x += 5;
      w.ui().backend().post_event(e);
    }
  });
  w.ui().then([&] {
    EXPECT_EQ(w.s().G_MOD_GRUPNI, G_MOD_GRUPNI_NONE);
    EXPECT_EQ(w.s().group_selection.count, 0);
    // An empty band drops no selection: a single unit stays selected, and it is one that has not
    // acted.
    EXPECT_EQ(w.s().selection_active, 1);
    EXPECT_FALSE(w.battle.mouse().band_active());
    EXPECT_EQ(unit(w.s(), w.s().GMARKobj).acted, 0);
  });
  w.run();
}

// A land square an aircraft may be placed on, and a sea square it may not.
std::optional<Square> air_base(Game& g) {
  // Takes the first square allowed, searching down each column from the left; empty if the map has
  // none.
  for (int X = 1; X <= g.s.map_width; ++X)
    for (int Y = 1; Y <= g.s.map_height; ++Y)
      if (CanPlaceAircraft(g, X, Y, 1)) return Square{X, Y};
  return std::nullopt;
}

void show_square(BattleWindowRig& w, Square sq) {
  // Puts the square seventh in the 14 shown, held within the map. On a map 20 wide, column 12
  // gives a view of 5, showing 6 to 19, while column 20 would give 13 and is held at 6, showing 7
  // to 20. The map must be at least 14 squares each way, or clamp's limits cross.
  w.s().view_column = std::clamp(sq.column - 7, 0, w.s().map_width - 14);
  w.s().view_row = std::clamp(sq.row - 7, 0, w.s().map_height - 14);
  // The view was written straight into the state, so the map has to be told to draw itself again.
  w.battle.redraw_map();
}

TEST(BattleOrders, AnAircraftIsPlacedFromTheAirPanelAndARefusedSquareIsTold) {
  BattleWindowRig w;
  std::uint16_t aircraft = 0;
  // Stops at the first aircraft, as a found id makes the condition false.
  for (int n = 1; n <= w.s().BrBROD && !aircraft; ++n)
    if (is_aircraft(unit(w.s(), PLAYER_BASE + n).TIP)) aircraft = static_cast<std::uint16_t>(PLAYER_BASE + n);
  ASSERT_NE(aircraft, 0);
  // Off the map the aircraft counts as waiting, and with the flag below set the window opens with
  // a deployment to announce.
  take_unit_off_map(w.s(), aircraft);
  w.s().air_panel_shown = 1;
  std::optional<Square> base;
  // The announcement is not there at once: the wait lets the window run on until it has raised the
  // message.
  w.open().wait(20).then([&] {
    EXPECT_EQ(w.app().active_form(), &w.message);
    EXPECT_EQ(w.s().message_kind, MESSAGE_DEPLOY_AIR_FORCE);
  });
  w.ui().key(platform::KEY_ENTER).then([&] {
    EXPECT_TRUE(w.app().find_control("PBAVION")->visible());
    EXPECT_FALSE(w.app().find_control("ISPIS")->visible());
    EXPECT_TRUE(w.shows(trimmed_name(unit(w.s(), aircraft))));
    testing::save_screenshot(w.app(), "U1_GLAVNI air panel");
  });
  w.ui().click_where([&] {
    // Clicks are given on the whole surface, so the panel's own origin is added; 10 pixels down
    // lies inside the first row.
    const platform::Point panel = w.app().find_control("PBAVION")->origin_on_surface();
    return platform::Point{panel.x + 100, panel.y + 10};  // the first row
  });
  w.ui().then([&] {
    EXPECT_EQ(w.battle.air_panel().unit_to_place(), aircraft);
    base = air_base(w.g());
    ASSERT_TRUE(base);
  });
  w.ui().click_where([&] {
    const Square s = sea_beside(w.s(), unit(w.s(), kCruiser).X, unit(w.s(), kCruiser).Y);
    // The view must be moved before centre_of is asked, since the square's place on the screen
    // depends on it.
    show_square(w, s);
    return w.centre_of(s.column, s.row);
  });
  w.ui().then([&] {
    EXPECT_EQ(w.app().active_form(), &w.message) << "a sea square is refused";
    EXPECT_EQ(w.s().message_kind, MESSAGE_AIR_UNIT_MISPLACED);
  });
  // The refusal's message has to be closed before the map takes clicks again. The aircraft stays
  // chosen after a refusal, so the next click places it without another visit to the panel.
  w.ui().key(platform::KEY_ENTER).then([&] { show_square(w, *base); });
  w.ui().click_where([&] { return w.centre_of(base->column, base->row); }).then([&] {
    EXPECT_EQ(unit(w.s(), aircraft).X, base->column);
    EXPECT_EQ(cell(w.s(), base->column, base->row), aircraft);
    // It was the only aircraft waiting, so this one placement already ends the deployment.
    EXPECT_EQ(w.s().message_kind, MESSAGE_AIR_FORCE_DEPLOYED);
  });
  w.ui().key(platform::KEY_ENTER).then([&] {
    EXPECT_EQ(w.s().air_panel_shown, 0);
    EXPECT_TRUE(w.app().find_control("ISPIS")->visible());
    EXPECT_FALSE(w.app().find_control("PBAVION")->visible());
  });
  w.run();
}

// The game's clock with a look at the screen after each of its waits began
// (the application's clock shows what was drawn before it waits).
class WatchingClock : public platform::Clock {
 public:
  // Keeps only a reference to the inner clock, which therefore has to outlive this one.
  WatchingClock(platform::Clock& inner, std::function<void(int)> waited) : inner_(inner), waited_(std::move(waited)) {}
  std::uint32_t time_of_day_ms() override { return inner_.time_of_day_ms(); }
  std::uint64_t monotonic_ms() override { return inner_.monotonic_ms(); }
  void wait(int ms) override {
    inner_.wait(ms);
    // Called after the inner wait, which draws first: the callback sees the picture that stood
    // during the pause.
    waited_(ms);
  }

 private:
  platform::Clock& inner_;
  std::function<void(int)> waited_;
};

// Two destroyers selected as a group are ordered to a square: the frame
// around its 7 x 7 squares is on the screen for the 800 ms pause, gone
// after it, and both have acted.
TEST(BattleOrders, AGroupOrderShowsItsMarksDuringItsPauseThenEveryMemberActs) {
  BattleWindowRig w;
  const std::uint16_t a = PLAYER_BASE + 2, b = PLAYER_BASE + 3;
  Square target;
  platform::Point corner;
  platform::Color before{}, during{}, after{};
  // Stays -1 until the pause with the marks is seen, is set to 0 there, and counts the waits from
  // then on.
  int waits_after_the_marks = -1;
  w.g().clock = std::make_unique<WatchingClock>(w.app().clock(), [&](int ms) {
    const platform::Color now = w.app().surface().color_at(corner.x, corner.y);
    // Stands before the test for the pause, so the pause's own wait is not taken for the one after
    // it. The next wait finds 0, stores its colour and makes it 1, and later waits store nothing.
    if (waits_after_the_marks >= 0 && waits_after_the_marks++ == 0) after = now;  // the first member's first wait
    // The pause is known by its length alone, a single wait of 785 ms; with another length, during
    // would never be filled.
    if (ms == 800 - 15) {
      during = now;
      waits_after_the_marks = 0;
    }
  });
  w.open().then([&] {
    GameState& s = w.s();
    // Builds the group directly instead of dragging a band; the ids count from 1, so entry 0 is
    // left alone.
    s.group_selection.count = 2;
    s.group_selection.ids[1] = a;
    s.group_selection.ids[2] = b;
    s.G_MOD_GRUPNI = G_MOD_GRUPNI_SELECTED;
    target = {s.view_column + 7, s.view_row + 8};
    // The frame reaches 3 squares each way from the target. With the target at column 7 and row 8
    // of the view, its top left square is at column 4 and row 5.
    const platform::Point p = square_pixel(target.column - 3, target.row - 3, s.view_column, s.view_row);
    corner = {1 + p.x, 1 + p.y};
    // The colour with the group chosen but no order given yet, which the pixel must return to once
    // the frame is erased.
    before = w.app().surface().color_at(corner.x, corner.y);
  });
  w.ui().click_where([&] { return w.centre_of(target.column, target.row); }, MouseButton::right).then([&] {
    EXPECT_NE(during, before) << "the frame is drawn for the pause";
    EXPECT_EQ(after, before) << "and erased after it";
    EXPECT_EQ(unit(w.s(), a).acted, 1);
    EXPECT_EQ(unit(w.s(), b).acted, 1);
    // Giving the order also dissolves the group.
    EXPECT_EQ(w.s().G_MOD_GRUPNI, G_MOD_GRUPNI_NONE);
    EXPECT_EQ(w.s().group_selection.count, 0);
  });
  w.run();
}

}  // namespace
}  // namespace thalvane
