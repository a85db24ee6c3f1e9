// One screen opening another through the screen set: the turn message.
#include "gui/ScreenSet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/UiDriver.h"
#include "platform/core/Clock.h"
#include "rules/MessageKinds.h"

namespace thalvane {
namespace {

using platform::testing::PlainForm;
using platform::testing::UiDriver;

// The turn message window and one other, as the app would create them.
class TwoScreens : public ScreenSet {
 public:
  explicit TwoScreens(platform::Application& app) : message(app, "message"), other(app, "other") {}
  bool has(Screen) const override { return true; }
  // TURN_MESSAGE leads to message and any other screen to other, while has() says yes to all of
  // them. If show_message asked for a wrong screen, other would open instead and the "shown" entry
  // would be absent from seen.
  platform::Form& form(Screen screen) override { return screen == Screen::TURN_MESSAGE ? message : other; }
  PlainForm message, other;
};

TEST(ScreenSet, ShowMessageSetsTheKindAndReturnsWhenTheWindowCloses) {
  UiDriver ui;
  PlainForm main(ui.app());
  TwoScreens screens(ui.app());
  const auto dir = std::filesystem::temp_directory_path();
  Game g(platform::BaseDirectory(dir, dir), std::make_unique<platform::VirtualClock>());
  std::vector<std::string> seen;
  // The kind is read from the game state at the moment of activation, so show_message has to store
  // it before it shows the window. A kind stored afterwards would put an old number into this
  // entry.
  screens.message.on_activate = [&] { seen.push_back("shown, kind " + std::to_string(g.s.message_kind)); };
  screens.message.on_key_down = [&](int&, platform::Modifiers) { screens.message.close(); };
  // show_message does not come back until the window closes, so the later steps run while this
  // call is still waiting. That is why is_modal() can be checked from the next step, and why the
  // 'A' key is needed: its handler closes the window and lets "returned" be recorded.
  ui.then([&] {
      show_message(g, screens, port_conquered_message(3));
      seen.push_back("returned");
    })
      .then([&] { EXPECT_TRUE(screens.message.is_modal()); })
      .key('A');
  ui.run(main);
  // The order is the proof of blocking: had show_message returned at once, "returned" would not
  // have waited for the key.
  EXPECT_EQ(seen, (std::vector<std::string>{"shown, kind 133", "returned"}));
  EXPECT_FALSE(screens.message.visible());
}

}  // namespace
}  // namespace thalvane
