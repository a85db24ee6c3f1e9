// The battle window's keys do what their buttons and clicks do: each case
// plays the same start twice, once with the key and once with the mouse,
// and the two must leave the same marked unit, view, acted units, active
// window and sounds. The arrows and the centring key move the view as the
// edge strips and the minimap do; the next-unit key cycles the ready units.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "BattleWindowRig.h"
#include "battle/ViewSwitch.h"
#include "platform/ScopedEnv.h"
#include "platform/TempFolder.h"
#include "platform/ui/ListBox.h"
#include "rules/TurnSequence.h"

namespace thalvane {
namespace {

using platform::testing::PlainForm;
using platform::testing::UiDriver;
using testing::BattleWindowRig;
using testing::kCruiser;

// Compares what keys and mouse leave behind instead of checking fixed values. play opens a fresh
// battle, queues an arranging and an acting step and copies the result into an Outcome;
// KeyAsButton does this once with the click and once with the key. Keys that move the view or the
// mark go through KeyMoves, which copies the game state before the key and hands it to the case's
// own check. Queued steps run inside w.run(), so what they fill in may be read only after it.
struct Outcome {
  std::uint16_t marked = 0;
  ViewOrigin view;
  bool tactical = true;
  int acted = 0;
  std::string active;
  std::vector<std::string> sounds;
  // Compares each field, the sounds in their order too, so a field added here is compared without
  // further work; add it to the printing below as well, or a failure will not show it.
  friend bool operator==(const Outcome&, const Outcome&) = default;
};

std::ostream& operator<<(std::ostream& out, const Outcome& o) {
  out << "marked " << o.marked << ", view " << o.view.column << "," << o.view.row << (o.tactical ? " TAC" : " STR")
      << ", acted " << o.acted << ", active " << o.active << ", sounds";
  for (const std::string& s : o.sounds) out << " " << s;
  return out;
}

using Act = std::function<void(BattleWindowRig&)>;

// Chooses which screens get a plain form for the run. One left false is not registered, which is
// how a key is tried while its screen is absent.
struct Stand_ins {
  bool hq = false, purchase = false;
};

// Opens the battle, arranges, then acts and notes what came of it.
Outcome play(const Act& arrange, const Act& act, Stand_ins stand_ins = {}) {
  BattleWindowRig w;
  // Declared after w because they belong to its application: they are destroyed before it.
  PlainForm hq(w.app(), "hq"), purchase(w.app(), "purchase");
  if (stand_ins.hq) w.rig.screens.add(Screen::HQ, hq);
  if (stand_ins.purchase) w.rig.screens.add(Screen::PURCHASE, purchase);
  Outcome o;
  w.open();
  arrange(w);
  // Forgets the sounds of opening and arranging, so only those of the act are compared. It has to
  // be queued, since the arranging input is itself still waiting in the queue here.
  w.ui().then([&] { w.ui().backend().recording_audio().clear(); });
  act(w);
  w.ui().then([&] {
    const GameState& s = w.s();
    o.marked = s.GMARKobj;
    o.view = {s.view_column, s.view_row};
    o.tactical = w.battle.map().tactical();
    // A total of the units that have acted, not a list of which ones.
    for (int n = 1; n <= s.BrBROD; ++n) o.acted += unit(s, PLAYER_BASE + n).acted;
    o.active = w.app().active_form() ? w.app().active_form()->name : "";
    for (const std::string& played : w.ui().backend().recording_audio().requests())
      o.sounds.push_back(std::filesystem::path(played).filename().string());  // each run has a tree of its own
    // Closed only after the active form's name was taken above; otherwise the name would be that
    // of another form.
    if (hq.visible()) hq.close();
  });
  w.run();
  return o;
}

const Act kAsIs = [](BattleWindowRig&) {};
Act key(int code) {
  return [code](BattleWindowRig& w) { w.ui().key(code); };
}
// The lambda keeps the pointer, not a copy of the text, so pass a literal or something that lives
// as long as the Act.
Act click(const char* control) {
  return [control](BattleWindowRig& w) { w.ui().click_on(control); };
}
// One press of the view button from the tactical view a battle opens in.
const Act kStrategicView = click("sbtSTR");

struct ButtonCase {
  const char* what;
  int key;
  const char* button;
  Act arrange = kAsIs;
  Stand_ins stand_ins = {};
};

class KeyAsButton : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(KeyAsButton, DoesWhatTheButtonDoes) {
  const ButtonCase& c = GetParam();
  // Each run has a window and game of its own, so the second starts from the same state and not
  // from what the first left.
  const Outcome by_mouse = play(c.arrange, click(c.button), c.stand_ins);
  const Outcome by_key = play(c.arrange, key(c.key), c.stand_ins);
  EXPECT_EQ(by_key, by_mouse) << c.what;
}

// Where the button is off, its click changes nothing, and the comparison then demands that the key
// change nothing either. The pairs in braces are the Stand_ins: hq, then purchase.
INSTANTIATE_TEST_SUITE_P(
    BattleKeys, KeyAsButton,
    ::testing::Values(ButtonCase{"S stands", 'S', "btSTAND"},
                      ButtonCase{"S in the strategic view, where Stand is off", 'S', "btSTAND", kStrategicView},
                      ButtonCase{"R while Repair is off", 'R', "BtREPAIR"},
                      ButtonCase{"V switches the view", 'V', "sbtSTR"},
                      ButtonCase{"Space switches back", platform::KEY_SPACE, "sbtSTR", kStrategicView},
                      ButtonCase{"H opens the HQ screen", 'H', "btHQ", kAsIs, {true, false}},
                      ButtonCase{"H without the HQ screen", 'H', "btHQ"},
                      ButtonCase{"P opens the purchase screen", 'P', "sbtBuy", kAsIs, {false, true}}));

// Whatever the case leaves to check, in the window after the key.
struct MoveCase {
  const char* what;
  Act arrange;
  int key;
  // Gets the state as it was just before the key, to measure the change against.
  std::function<void(BattleWindowRig&, const GameState& before)> check;
};

class KeyMoves : public ::testing::TestWithParam<MoveCase> {};

TEST_P(KeyMoves, MovesAsTheMouseWould) {
  const MoveCase& c = GetParam();
  BattleWindowRig w;
  GameState before;
  w.open();
  c.arrange(w);
  // The copy is taken after the arranging step has run, so moves made there do not count as the
  // key's.
  w.ui().then([&] { before = w.s(); }).key(c.key).then([&] { c.check(w, before); });
  w.run();
}

ViewOrigin view_of(const GameState& s) { return {s.view_column, s.view_row}; }

// Offsets of 0, 0 state that the key must leave the view where it was.
void moved_by(BattleWindowRig& w, const GameState& before, int columns, int rows) {
  EXPECT_EQ(view_of(w.s()), (ViewOrigin{before.view_column + columns, before.view_row + rows}));
}

INSTANTIATE_TEST_SUITE_P(
    BattleKeys, KeyMoves,
    ::testing::Values(
        MoveCase{"Left scrolls a square", kAsIs, platform::KEY_LEFT,
                 [](BattleWindowRig& w, const GameState& b) { moved_by(w, b, -1, 0); }},
        MoveCase{"Right scrolls a square", kAsIs, platform::KEY_RIGHT,
                 [](BattleWindowRig& w, const GameState& b) { moved_by(w, b, 1, 0); }},
        MoveCase{"Down scrolls a square", kAsIs, platform::KEY_DOWN,
                 [](BattleWindowRig& w, const GameState& b) { moved_by(w, b, 0, 1); }},
        MoveCase{"Up stops at the map's top", kAsIs, platform::KEY_UP,
                 [](BattleWindowRig& w, const GameState& b) { moved_by(w, b, 0, 0); }},
        MoveCase{"the arrows rest in the strategic view, as the strips do", kStrategicView, platform::KEY_LEFT,
                 [](BattleWindowRig& w, const GameState& b) { moved_by(w, b, 0, 0); }},
        MoveCase{"C centres on the marked unit",
                 [](BattleWindowRig& w) { w.ui().key(platform::KEY_RIGHT).key(platform::KEY_RIGHT).key(platform::KEY_DOWN); },
                 'C',
                 [](BattleWindowRig& w, const GameState&) {
                   // The arranging keys first scroll two columns right and one row down, so C
                   // starts from a view moved off its opening place. The expected view comes from
                   // the same centring function, with the map's limits passed in.
                   const UnitRecord& u = unit(w.s(), kCruiser);
                   EXPECT_EQ(view_of(w.s()), centred_on(u.X, u.Y, tactical_scale(), w.s().map_width, w.s().map_height));
                 }},
        MoveCase{"N marks the next ready unit as a click on it would", kAsIs, 'N',
                 [](BattleWindowRig& w, const GameState& b) {
                   // Worked out from the earlier state, because the key has already moved the mark
                   // in the current one.
                   const std::uint16_t next = next_ready_unit(b, kCruiser);
                   ASSERT_NE(next, 0);
                   EXPECT_EQ(w.s().GMARKobj, next);
                   EXPECT_EQ(unit(w.s(), next).selected, 1);
                   EXPECT_EQ(unit(w.s(), kCruiser).selected, 0);
                   EXPECT_EQ(unit(w.s(), kCruiser).acted, 0) << "skipped, not ordered";
                 }},
        MoveCase{"Tab too, and the order goes to the unit it marked",
                 [](BattleWindowRig& w) { w.ui().key(platform::KEY_TAB).key('S'); }, platform::KEY_TAB,
                 [](BattleWindowRig& w, const GameState& b) {
                   // The arranging Tab leaves the cruiser and S then orders the unit it marked, so
                   // the cruiser must still be free to act. The Tab under test goes on from
                   // whatever S left marked, which is b.GMARKobj.
                   EXPECT_EQ(unit(w.s(), kCruiser).acted, 0);
                   EXPECT_EQ(w.s().GMARKobj, next_ready_unit(b, b.GMARKobj));
                 }},
        MoveCase{"N marks nothing in the strategic view, as clicks do", kStrategicView, 'N',
                 [](BattleWindowRig& w, const GameState& b) { EXPECT_EQ(w.s().GMARKobj, b.GMARKobj); }}));

TEST(BattleKeys, NCyclesThroughTheReadyUnitsAndComesBack) {
  BattleWindowRig w;
  std::vector<std::uint16_t> marked;
  w.open();
  for (int k = 0; k < 12; ++k) w.ui().key('N').then([&] { marked.push_back(w.s().GMARKobj); });
  w.ui().then([&] {
    int ready = 0;
    for (int n = 1; n <= w.s().BrBROD; ++n) {
      const UnitRecord& u = unit(w.s(), PLAYER_BASE + n);
      // Counts as ready a unit that exists, has not acted and stands on the map; a column of 0
      // means off it.
      ready += u.exists && !u.acted && u.X > 0;
    }
    ASSERT_GT(ready, 1);
    ASSERT_LE(ready, 12) << "the cycle fits the presses";
    // The list starts at 0, so with 5 ready units the fifth press is marked[4], and it must be
    // back at the cruiser.
    EXPECT_EQ(marked[std::size_t(ready - 1)], kCruiser) << "all the others before the first again";
    for (std::uint16_t id : marked) EXPECT_TRUE(is_players(id));
  });
  w.run();
}

// F12 writes the screen into the pictures folder and the event log says where.
TEST(BattleKeys, F12SavesAScreenshotAndTheLogSaysWhere) {
  platform::testing::TempFolder pictures;
  // Set before the window is built and restored after it is gone, so the picture goes to the
  // temporary folder throughout.
  platform::testing::ScopedEnv env("XDG_PICTURES_DIR", pictures.path().string());
  BattleWindowRig w;
  std::vector<std::string> log;
  w.open().key(platform::KEY_F12).then([&] {
    // The list is copied while the window stands, for the checks after the run. The cast to a
    // reference throws if the control is of another type.
    log = dynamic_cast<platform::ListBox&>(*w.app().find_control("LBinfo")).items;
    testing::save_screenshot(w.app(), "U1_GLAVNI F12");
  });
  w.run();
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(pictures.path() / "Thalvane")) files.push_back(entry.path());
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].extension(), ".png");
  // Guards the indexing below; the newest entry is at the top of the log.
  ASSERT_GE(log.size(), 3u);
  EXPECT_EQ(log[0], "SCREENSHOT SAVED:");
  EXPECT_EQ(log[1], files[0].filename().string());
  EXPECT_EQ(w.app().shown_notice(), "") << "the log tells it, no notice";
}

}  // namespace
}  // namespace thalvane
