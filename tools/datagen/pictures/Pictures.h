// The painted pictures of the screens: backgrounds, the emblem and logo,
// the difficulty pictures and the historical pictures of the missions.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "datagen/DataTree.h"
#include "datagen/pictures/PictureSet.h"
#include "datagen/scenes/SceneSpec.h"
#include "platform/gfx/Bitmap.h"

namespace thalvane::datagen::scene {

// Lettering painted into a picture (the game's title where a screen leaves room).
struct Lettering {
  std::string text;
  float x = 0, y = 0;  // top-left, fractions of the picture
  int pixels = 40;     // letter height
};

struct ScenePicture {
  PictureFile file;
  SceneSpec scene;
  std::optional<Lettering> title;
};

// The scene pictures of the screens, BMP/MENI and the difficulty pictures of BMP/1.
const std::vector<ScenePicture>& screen_pictures();
// The picture of every picture code, BMP/1/<code>.JPG.
const std::vector<ScenePicture>& mission_pictures();
// The size every mission picture has.
constexpr int kMissionPictureWidth = 640, kMissionPictureHeight = 440;

platform::Bitmap paint_picture(const ScenePicture& picture);
// The naval emblem (ZNAK.BMP) and the title logo (LOGO.BMP), on white, which
// the screens draw as transparent.
platform::Bitmap paint_emblem();
platform::Bitmap paint_logo();
const PictureFile& emblem_file();
const PictureFile& logo_file();

// The program's icon for the desktop, size x size pixels: the emblem on a
// transparent square (the top byte of each pixel is its opacity).
platform::Bitmap paint_app_icon(int size);
// The sizes a desktop's icon theme asks for.
inline constexpr int kAppIconSizes[] = {16, 24, 32, 48, 64, 128, 256};
// Writes the icon in every size into dir as <size>x<size>/apps/<name>.png,
// the layout of an icon theme.
void write_app_icons(const DataTree& dir, std::string_view name);

// Every picture above as a file to paint.
std::vector<PaintedPicture> painted_pictures();
// Writes them all into the tree (the generator of this part of the tree).
void generate_pictures(const DataTree& tree);

}  // namespace thalvane::datagen::scene
