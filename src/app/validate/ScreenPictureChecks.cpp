// The pictures the screens load by name: backgrounds, emblems, the medal and
// insignia sheets, the difficulty pictures and the picture screen's
// historical pictures. Each must exist, decode (BMP or JPEG) and have the
// size its screen is laid out for.
#include "app/validate/Checks_local.h"
#include "extras/MissionPicture.h"
#include "platform/gfx/ImageIO.h"

namespace thalvane::validate {

namespace {

// Every screen draws its pictures at fixed places of its 800 x 600 layout,
// so each picture has the one size that layout is drawn for.
struct ScreenPicture {
  const char* path;
  int width, height;
};

const ScreenPicture kPictures[] = {
    // the backgrounds by nation of the briefing, hall of fame and losses screens
    {"\\BMP\\MENI\\GOTOVUSA.JPG", 800, 600},
    {"\\BMP\\MENI\\GOTOVSCHAR.JPG", 800, 600},
    {"\\BMP\\MENI\\GOTOVENG.JPG", 800, 600},
    {"\\BMP\\MENI\\GOTOVJAPAN.JPG", 800, 600},
    // emblem and logo, drawn with white as their mask
    {"\\BMP\\MENI\\ZNAK.BMP", 180, 130},
    {"\\BMP\\MENI\\LOGO.BMP", 180, 64},
    // main menu, loading screen, game selection, difficulty, HQ, purchase, losses, tutorial
    {"\\BMP\\MENI\\uvod.bmp", 800, 600},
    {"\\BMP\\MENI\\sareni.JPG", 800, 600},
    {"\\BMP\\MENI\\TIRP.BMP", 798, 598},
    {"\\BMP\\MENI\\GOTOVnos.BMP", 800, 600},
    {"\\BMP\\MENI\\HQ.BMP", 800, 600},
    {"\\BMP\\MENI\\GOTOVHOOD.BMP", 800, 600},
    {"\\BMP\\MENI\\KRATKITIRP.BMP", 799, 252},
    {"\\BMP\\MENI\\LEX.JPG", 800, 600},
    // the turn message screen by message kind
    {"\\BMP\\MENI\\AVIO.JPG", 346, 240},
    {"\\BMP\\MENI\\LUKAPC.JPG", 346, 240},
    {"\\BMP\\MENI\\LUKA.JPG", 346, 240},
    {"\\BMP\\MENI\\PORUKA.JPG", 346, 240},
    // the battle window's panels: the information panel and the command panel's picture strip
    {"\\BMP\\MENI\\maska.BMP", 205, 290},
    {"\\BMP\\MENI\\maska2.BMP", 205, 290},
    {"\\BMP\\MENI\\MALIbrod.BMP", 200, 39},
    // the mission end screen: victory by nation, defeat
    {"\\BMP\\MENI\\POBusa.JPG", 800, 600},
    {"\\BMP\\MENI\\POBnem.JPG", 800, 600},
    {"\\BMP\\MENI\\POBeng.JPG", 800, 600},
    {"\\BMP\\MENI\\POBjap.JPG", 800, 600},
    {"\\BMP\\MENI\\PORAZ.JPG", 800, 600},
    // medals: 2 rows of 3 at 71 x 101 pixel steps; insignia: 8 of 51 x 15 at 17-pixel steps
    {"\\BMP\\MR_MED.BMP", 220, 410},
    {"\\BMP\\MR_CIN.BMP", 51, 17 * 7 + 15},
    // the difficulty window's level pictures, above the three panels
    {"\\BMP\\1\\KIM.JPG", 248, 60},
    {"\\BMP\\1\\SPR.JPG", 248, 60},
    {"\\BMP\\1\\NIM.JPG", 248, 60},
};

// The picture screen's historical pictures, centred above its caption.
constexpr int kMissionPictureWidth = 640, kMissionPictureHeight = 440;

void check_picture(const Tree& tree, const ScreenPicture& picture, Findings& findings) {
  const std::string file = tree.name_of(picture.path);
  findings.checked("pictures");
  if (!tree.exists(picture.path)) return findings.problem(file, "is missing", "add the picture (BMP or JPEG)");
  platform::Bitmap bitmap;
  std::string error;
  if (!platform::load_image(tree.base().find(picture.path), file, bitmap, error)) {
    return findings.problem(file, after_file_name(error, file), "save it again as a BMP or baseline JPEG picture");
  }
  if (bitmap.width() == picture.width && bitmap.height() == picture.height) return;
  findings.problem(file,
                   "is " + std::to_string(bitmap.width()) + " x " + std::to_string(bitmap.height()) +
                       " pixels, and its screen is laid out for " + std::to_string(picture.width) + " x " +
                       std::to_string(picture.height),
                   "draw it again at that size");
}

}  // namespace

void check_screen_pictures(const Tree& tree, Findings& findings) {
  for (const ScreenPicture& picture : kPictures) check_picture(tree, picture, findings);
  for (const std::string_view code : mission_picture_codes()) {
    const std::string path = "\\BMP\\1\\" + std::string(code) + ".JPG";
    check_picture(tree, {path.c_str(), kMissionPictureWidth, kMissionPictureHeight}, findings);
  }
}

}  // namespace thalvane::validate
