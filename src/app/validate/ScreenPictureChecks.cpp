// The pictures the screens load by name: backgrounds, emblems, the medal and
// insignia sheets, the difficulty pictures and the picture screen's
// historical pictures. Each must exist and decode (BMP or JPEG); the two
// sheets must hold the tiles cut from them.
#include "app/validate/Checks_local.h"
#include "platform/gfx/ImageIO.h"

namespace thalvane::validate {

namespace {

struct ScreenPicture {
  const char* path;
  int min_width = 0, min_height = 0;  // the tiles cut from a sheet must fit
};

const ScreenPicture kPictures[] = {
    // the backgrounds by nation of the briefing, hall of fame and losses screens
    {"\\BMP\\MENI\\GOTOVUSA.JPG"},
    {"\\BMP\\MENI\\GOTOVSCHAR.JPG"},
    {"\\BMP\\MENI\\GOTOVENG.JPG"},
    {"\\BMP\\MENI\\GOTOVJAPAN.JPG"},
    // emblem and logo, drawn with white as their mask
    {"\\BMP\\MENI\\ZNAK.BMP"},
    {"\\BMP\\MENI\\LOGO.BMP"},
    // main menu, loading screen, game selection, difficulty, HQ, purchase, losses, tutorial
    {"\\BMP\\MENI\\uvod.bmp"},
    {"\\BMP\\MENI\\sareni.JPG"},
    {"\\BMP\\MENI\\TIRP.BMP"},
    {"\\BMP\\MENI\\GOTOVnos.BMP"},
    {"\\BMP\\MENI\\HQ.BMP"},
    {"\\BMP\\MENI\\GOTOVHOOD.BMP"},
    {"\\BMP\\MENI\\KRATKITIRP.BMP"},
    {"\\BMP\\MENI\\LEX.JPG"},
    // the turn message screen by message kind
    {"\\BMP\\MENI\\AVIO.JPG"},
    {"\\BMP\\MENI\\LUKAPC.JPG"},
    {"\\BMP\\MENI\\LUKA.JPG"},
    {"\\BMP\\MENI\\PORUKA.JPG"},
    // the battle window's panels
    {"\\BMP\\MENI\\maska.BMP"},
    {"\\BMP\\MENI\\maska2.BMP"},
    {"\\BMP\\MENI\\MALIbrod.BMP"},
    // the mission end screen: victory by nation, defeat
    {"\\BMP\\MENI\\POBusa.JPG"},
    {"\\BMP\\MENI\\POBnem.JPG"},
    {"\\BMP\\MENI\\POBeng.JPG"},
    {"\\BMP\\MENI\\POBjap.JPG"},
    {"\\BMP\\MENI\\PORAZ.JPG"},
    // medals: 2 rows of 3 at 71 x 101 pixel steps; insignia: 8 of 51 x 15 at 17-pixel steps
    {"\\BMP\\MR_MED.BMP", 71 * 2 + 70, 101 + 100},
    {"\\BMP\\MR_CIN.BMP", 51, 17 * 7 + 15},
    // the difficulty window's level pictures
    {"\\BMP\\1\\KIM.JPG"},
    {"\\BMP\\1\\SPR.JPG"},
    {"\\BMP\\1\\NIM.JPG"},
};

// Every picture code the picture screen shows for some scenario key.
constexpr const char* kPictureCodes[] = {
    "U100", "U101", "U102", "U103", "U105", "U106", "U108", "U110", "U111", "U112", "U113", "U116", "U117", "U118",
    "U119", "U120", "U121", "U122", "U123", "U124", "G101", "G102", "G103", "G104", "G105", "G106", "G107", "G108",
    "G109", "G110", "G112", "G113", "G114", "G115", "G116", "E101", "E102", "E103", "E104", "E105", "E106", "E107",
    "E108", "E109", "E110", "E111", "E112", "J101", "J103", "J105", "J106", "J108", "J109", "J112",
};

void check_picture(const Tree& tree, const ScreenPicture& picture, Findings& findings) {
  const std::string file = tree.name_of(picture.path);
  findings.checked("pictures");
  if (!tree.exists(picture.path)) return findings.problem(file, "is missing", "add the picture (BMP or JPEG)");
  platform::Bitmap bitmap;
  std::string error;
  if (!platform::load_image(tree.base().find(picture.path), file, bitmap, error)) {
    return findings.problem(file, after_file_name(error, file), "save it again as a BMP or baseline JPEG picture");
  }
  if (bitmap.width() >= picture.min_width && bitmap.height() >= picture.min_height) return;
  findings.problem(file,
                   "is " + std::to_string(bitmap.width()) + " x " + std::to_string(bitmap.height()) +
                       " pixels, its tiles need " + std::to_string(picture.min_width) + " x " +
                       std::to_string(picture.min_height),
                   "draw the sheet at least that large");
}

}  // namespace

void check_screen_pictures(const Tree& tree, Findings& findings) {
  for (const ScreenPicture& picture : kPictures) check_picture(tree, picture, findings);
  for (const char* code : kPictureCodes) {
    const std::string path = std::string("\\BMP\\1\\") + code + ".JPG";
    check_picture(tree, {path.c_str()}, findings);
  }
}

}  // namespace thalvane::validate
