// Every window of the game, created at start in the game's order and kept
// for the whole run, handed out by name: the app's screen set. It owns the
// game and the graphics set that the screens share, and hands the
// program's end request (Application::on_end_request) to every screen.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "gui/ScreenContext.h"
#include "platform/core/Paths.h"

namespace thalvane::app {

class GameScreens final : public ScreenSet {
 public:
  // A game reading base, keeping time by the application's clock, readied
  // by the start-up steps, and every screen this build has.
  GameScreens(platform::Application& app, platform::BaseDirectory base);
  ~GameScreens() override;

  bool has(Screen screen) const override;
  platform::Form& form(Screen screen) override;

  platform::Application& app() { return context_.app; }
  Game& game() { return *game_; }
  GraphicsSet& pictures() { return *pictures_; }

 private:
  void end_request();

  std::unique_ptr<Game> game_;
  std::unique_ptr<GraphicsSet> pictures_;
  ScreenContext context_;
  std::vector<std::unique_ptr<platform::Form>> owned_;  // in creation order
  std::array<platform::Form*, kScreenCount> forms_{};   // by name; two names may share a window
};

}  // namespace thalvane::app
