// What every screen is made with: the toolkit's application, the game, the
// graphics set and the screen set through which it opens the others. The app
// makes one for the whole run and hands it to every screen's constructor.
#pragma once

#include "gui/GraphicsSet.h"
#include "gui/ScreenSet.h"
#include "platform/ui/Application.h"
#include "world/Game.h"

namespace thalvane {

struct ScreenContext {
  platform::Application& app;
  Game& g;
  GraphicsSet& pictures;  // cut by the loading screen, kept for the run
  ScreenSet& screens;
};

}  // namespace thalvane
