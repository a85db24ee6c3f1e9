// Inside thalvane-contact-sheets: the tree every command reads, the folder
// it writes into, and the commands.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "gui/GraphicsSet.h"
#include "platform/core/Paths.h"
#include "platform/gfx/Bitmap.h"
#include "world/TypeCatalogue.h"

namespace thalvane::contact {

// The data tree and its graphics set, cut once by the game's own loader.
struct Source {
  platform::BaseDirectory tree;
  TypeCatalogue types;
  GraphicsSet set;
  std::string error;  // why the graphics set did not load; empty when it did
};

// The folder a command writes its PNGs into. A file that cannot be written,
// or anything else that goes wrong, is a line on the error stream and fails
// the run.
class Output {
 public:
  Output(std::filesystem::path folder, std::ostream& err);
  const std::filesystem::path& folder() const { return folder_; }
  // Writes folder/name.png; name may hold a subfolder.
  void png(const std::string& name, const platform::Bitmap& picture);
  // Writes the pages as prefix0.png, prefix1.png, ...
  void pages(const std::string& prefix, const std::vector<platform::Bitmap>& pages);
  void problem(const std::string& what);
  bool ok() const { return ok_; }

 private:
  std::filesystem::path folder_;
  std::ostream& err_;
  bool ok_ = true;
};

// The commands; each writes into out's folder.
void write_lists(Source& source, Output& out);             // one PNG per picture list
void write_sheets(Source& source, Output& out);            // every picture under BMP/ as it is
void write_unit_pictures(Source& source, Output& out);     // the unit pictures on sea, captioned by row
void write_two_square_ships(Source& source, Output& out);  // two-square ships and corner pieces on sea
void write_battle_squares(Source& source, Output& out);    // every type with its label and armour boxes
void write_maps(Source& source, Output& out);              // every map of the catalogue

}  // namespace thalvane::contact
