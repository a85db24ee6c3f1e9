// thalvane-contact-sheets BASE OUTDIR: loads the graphics set from the data
// tree BASE with the game's own loader and writes one PNG per picture list
// (the terrain textures once per texture row) into OUTDIR, and a 1:1 PNG of
// every picture (BMP and JPG) under BASE/BMP into OUTDIR/sheets.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "contact-sheets/ContactSheet.h"
#include "gui/GraphicsSet.h"
#include "platform/gfx/ImageIO.h"

namespace {

namespace fs = std::filesystem;
using thalvane::GraphicsSet;
using thalvane::platform::PictureList;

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

bool write_png(const fs::path& file, const thalvane::platform::Bitmap& picture) {
  const auto bytes = thalvane::platform::encode_png(picture);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  if (!out || bytes.empty()) std::cerr << "thalvane-contact-sheets: cannot write " << file.string() << "\n";
  return bool(out) && !bytes.empty();
}

bool write_list(const fs::path& out, const std::string& name, const PictureList& list, int zoom) {
  return write_png(out / (name + ".png"), thalvane::contact::contact_sheet(name, list, zoom));
}

// Every bitmap under BMP/ as it is, for the sheets no list shows whole.
bool write_raw_sheets(const fs::path& base, const fs::path& out) {
  bool ok = true;
  if (!fs::is_directory(base / "BMP")) return ok;
  fs::create_directories(out / "sheets");
  for (const auto& entry : fs::recursive_directory_iterator(base / "BMP")) {
    thalvane::platform::Bitmap picture;
    std::string error;
    if (!entry.is_regular_file() || !thalvane::platform::load_image(entry.path(), "", picture, error)) continue;
    const std::string name = fs::relative(entry.path(), base / "BMP").replace_extension(".png").string();
    std::string flat = name;
    for (char& c : flat)
      if (c == '/') c = '_';
    ok = write_png(out / "sheets" / flat, picture) && ok;
  }
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: thalvane-contact-sheets BASE OUTDIR\n";
    return 2;
  }
  const fs::path base = argv[1], out = argv[2];
  fs::create_directories(out);
  const thalvane::platform::BaseDirectory tree(base, out / ".user");
  const thalvane::TypeCatalogue types;
  GraphicsSet set;
  const std::string error = thalvane::load_graphics_set(tree, types, set);
  if (!error.empty()) std::cerr << "thalvane-contact-sheets: " << error << " (lists after it stay empty)\n";
  bool ok = error.empty();
  for (const ListSheet& l : kLists) ok = write_list(out, l.name, set.*l.list, l.zoom) && ok;
  for (int t = 1; t <= kTextureRows; ++t) {
    const std::string why = thalvane::load_terrain_textures(tree, t, set);
    if (!why.empty()) std::cerr << "thalvane-contact-sheets: " << why << "\n";
    ok = why.empty() && write_list(out, "terrain_textures_" + std::to_string(t), set.terrain_textures, 1) && ok;
  }
  ok = write_raw_sheets(base, out) && ok;
  return ok ? 0 : 1;
}
