// Pictures of the data tree painted by code: what file each becomes and how
// it is painted; written several at a time, always to the same bytes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "datagen/DataTree.h"
#include "platform/gfx/Bitmap.h"

namespace thalvane::datagen::scene {

enum class PictureFormat { bmp, jpeg };

struct PictureFile {
  std::string path;  // tree-relative, with the case the game asks for
  int width = 0, height = 0;
  PictureFormat format = PictureFormat::jpeg;
};

struct PaintedPicture {
  PictureFile file;
  std::function<platform::Bitmap()> paint;  // gives a picture of the file's size
};

// The bytes of a picture in its file's format.
std::vector<std::uint8_t> encode_picture(const platform::Bitmap& picture, PictureFormat format);
// Paints every picture, on as many threads as the machine has, and writes
// each into the tree; throws std::runtime_error naming a picture that came
// out at the wrong size or could not be encoded.
void write_pictures(const DataTree& tree, const std::vector<PaintedPicture>& pictures);

}  // namespace thalvane::datagen::scene
