// The battle window and the animation speed: the last phase banner left up
// a readable while at "instant" (whose rules do not wait for it), hidden at
// once otherwise; and F10, which opens the options window over the battle.
#include <gtest/gtest.h>

#include "battle/BattleWindowRig.h"

namespace thalvane {
namespace {

// Drives the battle window through queued steps: open() shows it and closes its turn report, each
// then() acts when its turn comes, and run() plays the queue. Two tests hide a phase banner and
// let the clock advance to see when it really goes; the last follows the active form from the
// battle to the options and back. The speed is set before the window opens.
TEST(BattlePacing, AtInstantTheLastBannerStaysReadableAWhileWithoutHoldingTheGame) {
  const struct {
    AnimationSpeed speed;
    bool shown_after_hiding;
  } cases[] = {{AnimationSpeed::normal, false}, {AnimationSpeed::fast, false}, {AnimationSpeed::instant, true}};
  for (const auto& c : cases) {
    testing::BattleWindowRig b;
    b.g().speed = c.speed;
    // Filled in by the first step and read by the later ones, so both live outside the lambdas
    // that capture them by reference.
    const platform::Control* banner = nullptr;
    std::uint64_t hidden_at = 0;
    b.open()
        .then([&] {
          banner = b.app().find_control("lbENDTURNPORUKA");
          b.battle.show_banner("END OF ENEMY PHASE", BannerColour::red, BannerColour::yellow);
          b.battle.hide_banner();
          hidden_at = b.app().clock().monotonic_ms();
          EXPECT_EQ(banner->visible(), c.shown_after_hiding) << int(c.speed);
          if (c.shown_after_hiding) EXPECT_TRUE(b.shows("END OF ENEMY PHASE"));
        })
        .wait(600)
        .then([&] { EXPECT_EQ(banner->visible(), c.shown_after_hiding) << "still readable " << int(c.speed); })
        .wait(1000)
        .then([&] {
          // 600 + 1000 puts this step 1600 ms after the hiding; the clock check proves that the
          // wait really passed.
          EXPECT_GE(b.app().clock().monotonic_ms() - hidden_at, 1200u);
          EXPECT_FALSE(banner->visible()) << "gone after the while " << int(c.speed);
          b.battle.close();
        });
    b.run();
  }
}

TEST(BattlePacing, ANewBannerInTheReadableWhileIsNotHiddenByTheOldOnesTimer) {
  testing::BattleWindowRig b;
  b.g().speed = AnimationSpeed::instant;
  b.open()
      .then([&] {
        b.battle.show_banner("END OF PLAYER PHASE", BannerColour::navy, BannerColour::yellow);
        b.battle.hide_banner();
      })
      .wait(600)
      .then([&] { b.battle.show_banner("ENEMY PHASE", BannerColour::red, BannerColour::black); })
      .wait(1500)
      .then([&] {
        // The old banner was hidden 2100 ms ago (600 + 1500), beyond the 1600 ms by which the test
        // above finds a lone banner gone.
        EXPECT_TRUE(b.app().find_control("lbENDTURNPORUKA")->visible());
        EXPECT_TRUE(b.shows("ENEMY PHASE"));
        b.battle.close();
      });
  b.run();
}

TEST(BattlePacing, F10OpensTheOptionsOverTheBattle) {
  testing::BattleWindowRig b;
  // A plain form registered as OPTIONS is enough, since the test asks only which form is active.
  platform::testing::PlainForm options(b.app(), "TF_OPTIONS");
  b.rig.screens.add(Screen::OPTIONS, options);
  b.open()
      .key(platform::KEY_F10)
      .then([&] {
        EXPECT_EQ(b.app().active_form(), &options) << b.app().active_form()->name;
        options.close();
      })
      .wait(50)
      .then([&] {
        EXPECT_EQ(b.app().active_form(), &b.battle) << b.app().active_form()->name;
        b.battle.close();
      });
  b.run();
}

}  // namespace
}  // namespace thalvane
