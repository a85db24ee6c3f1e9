// The graphics set: every small picture the battle map and its panels draw
// from, cut once from the sheets under BMP/ into picture lists. The terrain
// textures are cut again for each mission from that mission's texture row.
#pragma once

#include <functional>
#include <string>

#include "platform/core/Paths.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/PictureList.h"
#include "world/TypeCatalogue.h"

namespace thalvane {

struct GraphicsSet {
  using List = platform::PictureList;
  List sea_tiles{42, 42, true};            // MR_POZ: sea and background tiles 0..6
  List background_tiles{42, 42, false};    // opaque copies of the sea tiles
  List map_symbols{42, 42, true};          // MR_SIM: ports, sector lines, placeholders
  List corner_pieces{42, 42, true};        // MR_COSAK
  List land_pieces{42, 42, true};          // MR_ZEM
  List terrain_textures{42, 42, true};     // one row of MR_TEX, tile n at n - 1
  List land_texture{42, 42, false};        // jungleMEGA: column + 6 row
  List detection_shading{42, 42, true};    // MR_SARA
  List player_units{42, 42, true};         // 8 row + heading, 53 rows
  List computer_units{42, 42, true};
  List player_fill_pieces{42, 42, true};   // 8 k + n, k = new-picture number - 100
  List computer_fill_pieces{42, 42, true};
  List type_labels{14, 10, false};         // by label index
  List acted_type_labels{14, 10, false};
  List computer_type_labels{14, 10, false};
  List flags{52, 33, false};               // nation - 1
  List small_flags{17, 12, false};
  List large_pictures{120, 33, false};     // side views by large-picture index
  List explosion_frames{42, 42, true};     // 4 row + frame
  List damage_marks{17, 17, false};        // air, gunfire, torpedo, port artillery
  platform::Bitmap brush;                  // BRUSH2: the range-diagram mark
  // Why the last load_graphics_set stopped, naming the file; empty after a
  // whole load. Nothing is drawn from a set that stopped part way.
  std::string load_problem;
};

// Called at each of the 17 steps of loading, for a progress bar.
using ProgressStep = std::function<void()>;

// Cuts every sheet of the graphics set from base into set, emptying its lists
// first. Empty on success; otherwise why, naming the file, and the lists
// keep what was cut before the failure.
std::string load_graphics_set(const platform::BaseDirectory& base, const TypeCatalogue& types, GraphicsSet& set,
                              const ProgressStep& progress = {});

// Replaces the 34 terrain textures by texture row t (counted from 1) of
// MR_TEX.BMP. Empty on success; otherwise why, and the list is left empty.
std::string load_terrain_textures(const platform::BaseDirectory& base, int t, GraphicsSet& set);

// Fills the background tiles with opaque copies of the sea tiles, in order.
void copy_background_tiles(GraphicsSet& set);

}  // namespace thalvane
