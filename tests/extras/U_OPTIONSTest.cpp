// The options window as the player meets it, over another screen: a new
// player's settings shown, every setting changed and confirmed (the file
// written, the game, the sound and the window using them at once), a bad
// address refused with its reason, and CANCEL or Escape changing nothing.
#include "extras/U_OPTIONS.h"
#include "gui/KeyList.h"

#include <gtest/gtest.h>

#include "extras/OptionSteps.h"
#include "platform/ScopedEnv.h"
#include "platform/TempFolder.h"
#include "platform/ui/SpeedButton.h"
#include "support/ScreenFixture.h"
#include "support/TextLayoutChecks.h"

namespace thalvane {
namespace {

namespace fs = std::filesystem;
namespace colors = platform::colors;

// The window over a plain form, the player's settings in a folder of the test's own.
struct OptionsRig {
  // The members are built in the order of their declaration: the folder, the variable that points
  // to it, the rig, then the window. Settings are therefore looked up in the test's folder from
  // the start, and the folder is removed only after everything that uses it is gone.
  OptionsRig() : xdg("XDG_CONFIG_HOME", config.path().string()), window(rig.context()) {
    rig.screens.add(Screen::OPTIONS, window);
  }
  fs::path file() const { return config.path() / "thalvane/settings.ini"; }
  // Takes a fresh snapshot of the texts on the screen and keeps it in texts. Checks and messages
  // that read texts directly see the last snapshot, so shown() must be called first in each step.
  const std::string& shown() {
    texts = testing::shown_texts(rig.ui.app());
    return texts;
  }
  // The cast throws if the named control is not a speed button.
  bool is_down(const char* name) {
    return dynamic_cast<const platform::SpeedButton&>(*rig.ui.app().find_control(name)).down;
  }
  // Clears the address edit as a player would, with Backspace.
  OptionsRig& clear_address() {
    // The click gives the edit the focus and End puts the cursor behind the last character, since
    // Backspace deletes only to its left.
    rig.ui.click_on("edADDRESS").key(platform::KEY_END);
    // Forty presses are more than the 23 characters of the default address, and the surplus ones
    // do nothing in an empty edit. A longer starting address would need more.
    for (int k = 0; k < 40; ++k) rig.ui.key(platform::KEY_BACKSPACE);
    return *this;
  }

  platform::testing::TempFolder config;
  platform::testing::ScopedEnv xdg;
  testing::ScreenRig rig;
  U_OPTIONS window;
  std::string texts;
};

TEST(OptionsWindow, ANewPlayerSeesTheDefaultsReadablyOnTheBox) {
  OptionsRig o;
  o.rig.ui.then([&] { o.window.show_modal(); }).then([&] {
    testing::save_screenshot(o.rig.ui.app(), "U_OPTIONS a new player's");
    for (const char* text : {"OPTIONS", "SOUND EFFECTS", "100 %", "ANIMATION SPEED", "NORMAL", "FAST", "INSTANT",
                             speed_text(AnimationSpeed::normal), "AS LARGE AS FITS", "FULLSCREEN (F11 SWITCHES IT TOO)",
                             "scores@thalvane.example", "KEYS", "OK", "CANCEL"}) {
      EXPECT_NE(o.shown().find(text), std::string::npos) << text << " in\n" << o.texts;
    }
    // Builds the line as the window shows it, the keys, a colon, two spaces and the effect, from
    // the same list the window uses.
    EXPECT_NE(o.shown().find(std::string(key_list()[0].keys) + ":  " + key_list()[0].effect), std::string::npos)
        << "the key list, from its first key on";
    EXPECT_TRUE(o.is_down("sbNORMAL"));
    EXPECT_FALSE(o.is_down("sbINSTANT"));
    EXPECT_EQ(testing::overlapping_texts(o.rig.ui.app()), "");
    // The frame is drawn at column 160, so this rectangle is the inside of the box and a text that
    // touches the frame is reported.
    EXPECT_EQ(testing::texts_crossing(o.rig.ui.app(), {161, 61, 639, 539}), "") << "every text on the box";
    const platform::Bitmap& surface = o.rig.ui.app().surface();
    EXPECT_EQ(surface.color_at(170, 90), colors::silver) << "the box";
    EXPECT_EQ(surface.color_at(160, 300), colors::navy) << "its frame";
    EXPECT_NE(surface.color_at(60, 300), colors::silver) << "the HQ picture around it";
    // Closing from the step ends the modal show without OK or CANCEL, which lets the run finish.
    o.window.close();
  });
  o.rig.run();
  EXPECT_FALSE(fs::exists(o.file())) << "only OK writes";
}

TEST(OptionsWindow, OkWritesEveryChangedSettingAndTheGameUsesThemAtOnce) {
  OptionsRig o;
  // Two steps down take the volume from 100 to 80, and two steps up take the scale from 0, as
  // large as fits, to 2.
  o.rig.ui.then([&] { o.window.show_modal(); })
      .click_on("btVOLDOWN")
      .click_on("btVOLDOWN")
      .click_on("sbINSTANT")
      .click_on("btSCALEUP")
      .click_on("btSCALEUP")
      .click_on("cbFULLSCREEN");
  o.clear_address();
  // Typing follows the clearing because both only add steps to one queue, which runs in the order
  // it was filled.
  o.rig.ui.type("hall@my-club.org").then([&] {
    testing::save_screenshot(o.rig.ui.app(), "U_OPTIONS changed");
    EXPECT_NE(o.shown().find("80 %"), std::string::npos) << o.texts;
    EXPECT_NE(o.texts.find(scale_text(2)), std::string::npos) << o.texts;
    EXPECT_NE(o.texts.find(speed_text(AnimationSpeed::instant)), std::string::npos) << o.texts;
    EXPECT_TRUE(o.is_down("sbINSTANT"));
    EXPECT_FALSE(o.is_down("sbNORMAL"));
    EXPECT_EQ(testing::overlapping_texts(o.rig.ui.app()), "");
  })
      .click_on("btOK")
      .then([&] { EXPECT_NE(o.rig.ui.app().active_form(), &o.window) << "OK closes"; });
  o.rig.run();
  // Starts from the defaults and changes only what was clicked, so the comparison also catches a
  // setting that was altered by accident.
  GameSettings expected;
  expected.volume = 80;
  expected.speed = AnimationSpeed::instant;
  expected.window_scale = 2;
  expected.fullscreen = true;
  expected.submission_address = "hall@my-club.org";
  // Reads the settings back from the file, which proves that they were written. The checks below
  // it look at the running game, window and sound, which must have changed without a restart.
  EXPECT_EQ(load_game_settings(), expected);
  EXPECT_EQ(o.rig.g->speed, AnimationSpeed::instant);
  EXPECT_EQ(o.rig.ui.backend().window_shape(), (platform::WindowShape{2, true}));
  const auto& sound = o.rig.ui.backend().recording_audio().requests();
  // Searches the whole record, since clicks and other sounds may have left requests of their own.
  EXPECT_NE(std::find(sound.begin(), sound.end(), "volume 80"), sound.end());
}

TEST(OptionsWindow, SoundOffSilencesTheEffectsAndGreysTheVolume) {
  OptionsRig o;
  o.rig.ui.then([&] { o.window.show_modal(); })
      .click_on("cbSOUND")
      .then([&] {
        testing::save_screenshot(o.rig.ui.app(), "U_OPTIONS sound off");
        EXPECT_NE(o.shown().find("OFF"), std::string::npos) << o.texts;
        EXPECT_FALSE(o.rig.ui.app().find_control("btVOLUP")->enabled());
      })
      .click_on("btOK")
      .click_on("below");
  o.rig.run();
  EXPECT_FALSE(load_game_settings().sound);
  auto& audio = o.rig.ui.backend().recording_audio();
  // Switching the sound off reaches the audio as volume 0, while the volume setting keeps its own
  // value.
  EXPECT_NE(std::find(audio.requests().begin(), audio.requests().end(), "volume 0"), audio.requests().end());
  // Emptying the record first means that anything found after the next call comes from that call.
  audio.clear();
  audio.play_wav("click.wav");
  EXPECT_TRUE(audio.requests().empty()) << "nothing is heard";
}

TEST(OptionsWindow, ABadAddressKeepsTheWindowOpenWithItsReasonAndWritesNothing) {
  OptionsRig o;
  o.rig.ui.then([&] { o.window.show_modal(); });
  o.clear_address();
  o.rig.ui.type("nobody at all")
      .click_on("btOK")
      .then([&] {
        testing::save_screenshot(o.rig.ui.app(), "U_OPTIONS bad address");
        EXPECT_EQ(o.rig.ui.app().active_form(), &o.window);
        EXPECT_NE(o.shown().find("The address is not of the form name@domain."), std::string::npos) << o.texts;
        EXPECT_EQ(testing::texts_crossing(o.rig.ui.app(), {161, 61, 639, 539}), "");
        // The refused OK leaves the modal window open, so the step has to close it for the run to
        // end.
        o.window.close();
      });
  o.rig.run();
  EXPECT_FALSE(fs::exists(o.file()));
}

TEST(OptionsWindow, CancelAndEscapeLeaveTheFileAndTheGameAsTheyWere) {
  const struct {
    const char* what;
    bool by_escape;
  } cases[] = {{"CANCEL", false}, {"Escape", true}};
  for (const auto& c : cases) {
    OptionsRig o;
    // The file holds a speed that differs from both the game's and the one clicked later, so each
    // of the three can be told apart afterwards.
    o.config.write("thalvane/settings.ini", "[display]\nanimation_speed = fast\n");
    o.rig.ui.then([&] { o.window.show_modal(); }).then([&] { EXPECT_TRUE(o.is_down("sbFAST")) << "the file's"; });
    o.rig.ui.click_on("sbINSTANT").click_on("cbSOUND");
    if (c.by_escape) o.rig.ui.key(platform::KEY_ESCAPE);
    else o.rig.ui.click_on("btCANCEL");
    o.rig.ui.then([&] { EXPECT_NE(o.rig.ui.app().active_form(), &o.window) << c.what; });
    o.rig.run();
    // The text is compared whole, so even rewriting the file with the same settings in another
    // form would fail.
    EXPECT_EQ(platform::testing::read_text(o.file()), "[display]\nanimation_speed = fast\n") << c.what;
    // The window showed FAST from the file, but merely opening it does not pass that speed to the
    // game. Only OK does.
    EXPECT_EQ(o.rig.g->speed, AnimationSpeed::normal) << c.what;
  }
}

TEST(OptionSteps, StepWithinTheirRangesAndSayWhatTheyMean) {
  EXPECT_EQ(stepped_volume(100, 1), 100);
  EXPECT_EQ(stepped_volume(100, -1), 90);
  // Volume moves in steps of 10 and stops at the ends of its range: 5 - 10 would be -5 and becomes
  // 0.
  EXPECT_EQ(stepped_volume(5, -1), 0);
  EXPECT_EQ(stepped_scale(0, -1), 0);
  EXPECT_EQ(stepped_scale(0, 1), 1);
  EXPECT_EQ(stepped_scale(kMaxWindowScale, 1), kMaxWindowScale);
  EXPECT_EQ(volume_text(0), "OFF");
  // The size shown is the 800 x 600 screen times the scale, here 2 * 800 by 2 * 600.
  EXPECT_EQ(scale_text(2), "2 x  (1600 x 1200)");
}

}  // namespace
}  // namespace thalvane
