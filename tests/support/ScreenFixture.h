// What a screen test needs: a writable copy of the generated data tree (its
// folders linked, so saves land in the copy), the graphics set cut once per
// test program, a game started from the catalogue, the toolkit driven
// headless through UiDriver, and a screen set the test fills with the
// screens it opens.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include <unistd.h>

#include "gui/GraphicsSet.h"
#include "gui/ScreenContext.h"
#include "platform/UiDriver.h"
#include "platform/core/Clock.h"
#include "platform/gfx/ImageIO.h"
#include "platform/ui/Application.h"
#include "setup/NewGame.h"
#include "world/Game.h"

namespace thalvane::testing {

// A fresh folder whose entries link to those of the generated data tree;
// what a test writes (saves, score tables) stays in the folder.
class LinkedDataTree {
 public:
  LinkedDataTree() {
    namespace fs = std::filesystem;
    const fs::path data(THALVANE_DATA_DIR);
    if (!fs::exists(data / "BAZE")) ADD_FAILURE() << "the generated data tree is missing: " << data;
    root_ = fs::temp_directory_path() / ("thalvane-screen-" + std::to_string(::getpid()) + "-" +
                                         std::to_string(counter()++));
    fs::remove_all(root_);
    fs::create_directories(root_);
    for (const auto& entry : fs::directory_iterator(data)) {
      const fs::path name = entry.path().filename();
      if (name == "BAZE") link_baze(entry.path());
      else if (name != "SAVE") fs::create_directory_symlink(entry.path(), root_ / name);
    }
  }
  ~LinkedDataTree() { std::filesystem::remove_all(root_); }
  const std::filesystem::path& root() const { return root_; }
  std::filesystem::path saves() const { return root_ / "SAVE"; }

 private:
  // BAZE holds the score tables, which the game rewrites: they are copied,
  // the rest of the folder linked.
  void link_baze(const std::filesystem::path& baze) {
    namespace fs = std::filesystem;
    fs::create_directory(root_ / "BAZE");
    for (const auto& entry : fs::directory_iterator(baze)) {
      const fs::path target = root_ / "BAZE" / entry.path().filename();
      if (entry.path().extension() == ".OBJ") fs::copy_file(entry.path(), target);
      else if (entry.is_directory()) fs::create_directory_symlink(entry.path(), target);
      else fs::create_symlink(entry.path(), target);
    }
  }
  static int& counter() {
    static int n = 0;
    return n;
  }
  std::filesystem::path root_;
};

// The graphics set of the generated tree, cut on first use.
inline GraphicsSet& generated_graphics_set() {
  static const auto set = [] {
    auto loaded = std::make_unique<GraphicsSet>();
    TypeCatalogue types;
    const std::string error =
        load_graphics_set(platform::BaseDirectory(THALVANE_DATA_DIR, std::filesystem::temp_directory_path()), types,
                          *loaded);
    if (!error.empty()) ADD_FAILURE() << error;
    return loaded;
  }();
  return *set;
}

// A game on the linked tree, on a virtual clock, started from record (0: none).
inline std::unique_ptr<Game> game_on(const LinkedDataTree& tree, int record = 0, int difficulty = CADET) {
  auto g = std::make_unique<Game>(platform::BaseDirectory(tree.root()), std::make_unique<platform::VirtualClock>());
  if (record > 0) {
    const SetupResult result = new_game(*g, {record, difficulty, 0});
    if (!result.ok) ADD_FAILURE() << "record " << record << ": " << result.message;
  }
  return g;
}

// The screens a test has made, by name; has() is false for the others.
class TestScreens : public ScreenSet {
 public:
  void add(Screen screen, platform::Form& form) { forms_[screen] = &form; }
  bool has(Screen screen) const override { return forms_.count(screen) > 0; }
  platform::Form& form(Screen screen) override {
    EXPECT_TRUE(has(screen)) << "the test made no screen " << int(screen);
    return *forms_.at(screen);
  }

 private:
  std::map<Screen, platform::Form*> forms_;
};

// A screen test's world: the linked tree, a game on the application's clock
// (started from record when it is not 0), the headless toolkit, the screen
// set, and a plain form below the tested screen, which is run as the main
// form.
struct ScreenRig {
  explicit ScreenRig(int record = 0, int difficulty = CADET)
      : g(std::make_unique<Game>(platform::BaseDirectory(tree.root()),
                                 std::make_unique<platform::BorrowedClock>(ui.app().clock()))),
        below(ui.app(), "below") {
    if (record > 0) {
      const SetupResult result = new_game(*g, {record, difficulty, 0});
      if (!result.ok) ADD_FAILURE() << "record " << record << ": " << result.message;
    }
  }
  ScreenContext context() { return {ui.app(), *g, generated_graphics_set(), screens}; }
  // Runs the queued steps with the plain form as the main form.
  void run() { ui.run(below); }

  LinkedDataTree tree;
  platform::testing::UiDriver ui;
  std::unique_ptr<Game> g;
  TestScreens screens;
  platform::testing::PlainForm below;
};

// Writes picture to screenshots/<name>.png in the build folder, where a
// person can look at it.
inline void save_picture(const platform::Bitmap& picture, const std::string& name) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::path(THALVANE_BINARY_DIR) / "screenshots";
  fs::create_directories(folder);
  const std::vector<std::uint8_t> png = platform::encode_png(picture);
  std::ofstream(folder / (name + ".png"), std::ios::binary)
      .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
}

// The surface as last composed, for every screen a test opened.
inline void save_screenshot(const platform::Application& app, const std::string& name) {
  save_picture(app.surface(), name);
}

// Whether picture stands whole on the surface with its top-left at (x, y);
// its pixels of the mask colour, drawn transparent, are not compared.
inline bool shows_picture_at(const platform::Bitmap& surface, const platform::Bitmap& picture, int x, int y,
                             std::optional<platform::Color> mask = std::nullopt) {
  for (int py = 0; py < picture.height(); ++py)
    for (int px = 0; px < picture.width(); ++px) {
      const platform::Color colour = picture.color_at(px, py);
      if (colour != mask && surface.color_at(x + px, y + py) != colour) return false;
    }
  return !picture.empty();
}

// The picture at a game path of the generated tree.
inline platform::Bitmap generated_picture(const std::string& relative) {
  platform::Bitmap picture;
  std::string error;
  if (!platform::load_image(std::filesystem::path(THALVANE_DATA_DIR) / relative, "", picture, error)) ADD_FAILURE() << error;
  return picture;
}

// The texts on the surface as last composed, one string, each on its own line.
inline std::string shown_texts(const platform::Application& app) {
  std::string all;
  for (const auto& t : app.screen_texts()) all += t.text + "\n";
  return all;
}

}  // namespace thalvane::testing
