// The sheets as the game cuts them, one contact sheet per picture list of
// the graphics set (the terrain textures once per texture row), and as they
// are: every picture (BMP and JPG) under BMP/ pixel for pixel.
#include "contact-sheets/ContactSheet.h"
#include "contact-sheets/ContactSheets_local.h"
#include "platform/gfx/ImageIO.h"

namespace thalvane::contact {
namespace {

namespace fs = std::filesystem;
using platform::PictureList;

struct ListSheet {
  const char* name;
  PictureList GraphicsSet::*list;
  int zoom;
};

const ListSheet kLists[] = {
    {"sea_tiles", &GraphicsSet::sea_tiles, 1},
    {"map_symbols", &GraphicsSet::map_symbols, 1},
    {"corner_pieces", &GraphicsSet::corner_pieces, 1},
    {"land_pieces", &GraphicsSet::land_pieces, 1},
    {"land_texture", &GraphicsSet::land_texture, 1},
    {"detection_shading", &GraphicsSet::detection_shading, 1},
    {"player_units", &GraphicsSet::player_units, 1},
    {"computer_units", &GraphicsSet::computer_units, 1},
    {"player_fill_pieces", &GraphicsSet::player_fill_pieces, 1},
    {"computer_fill_pieces", &GraphicsSet::computer_fill_pieces, 1},
    {"type_labels", &GraphicsSet::type_labels, 2},
    {"acted_type_labels", &GraphicsSet::acted_type_labels, 2},
    {"computer_type_labels", &GraphicsSet::computer_type_labels, 2},
    {"flags", &GraphicsSet::flags, 1},
    {"small_flags", &GraphicsSet::small_flags, 2},
    {"large_pictures", &GraphicsSet::large_pictures, 1},
    {"explosion_frames", &GraphicsSet::explosion_frames, 1},
    {"damage_marks", &GraphicsSet::damage_marks, 2},
};

constexpr int kTextureRows = 8;

// A picture's path below BMP/ with its folders joined by '_', without the extension.
std::string flat_name(const fs::path& bmp, const fs::path& file) {
  std::string name = fs::relative(file, bmp).replace_extension().string();
  for (char& c : name)
    if (c == '/') c = '_';
  return name;
}

}  // namespace

void write_lists(Source& source, Output& out) {
  for (const ListSheet& l : kLists) out.png(l.name, contact_sheet(l.name, source.set.*l.list, l.zoom));
  for (int t = 1; t <= kTextureRows; ++t) {
    const std::string why = load_terrain_textures(source.tree, t, source.set);
    const std::string name = "terrain_textures_" + std::to_string(t);
    if (why.empty())
      out.png(name, contact_sheet(name, source.set.terrain_textures, 1));
    else
      out.problem(why);
  }
}

void write_sheets(Source& source, Output& out) {
  const fs::path bmp = source.tree.root() / "BMP";
  if (!fs::is_directory(bmp)) return out.problem(bmp.string() + " is missing");
  for (const auto& entry : fs::recursive_directory_iterator(bmp)) {
    if (!entry.is_regular_file()) continue;
    platform::Bitmap picture;
    std::string error;
    if (platform::load_image(entry.path(), "", picture, error))
      out.png(flat_name(bmp, entry.path()), picture);
    else
      out.problem(error);
  }
}

}  // namespace thalvane::contact
