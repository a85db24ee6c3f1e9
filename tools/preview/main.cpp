// thalvane-preview DATADIR OUTDIR: a PNG of every BMP and JPG picture under
// DATADIR/BMP, for looking at the generated pictures; the PNGs keep the
// folders and add ".png" to the file names.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "platform/gfx/ImageIO.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: thalvane-preview DATADIR OUTDIR\n";
    return 2;
  }
  const fs::path data = argv[1], out = argv[2];
  int failures = 0;
  for (const auto& entry : fs::recursive_directory_iterator(data / "BMP")) {
    if (!entry.is_regular_file()) continue;
    thalvane::platform::Bitmap picture;
    std::string error;
    if (!thalvane::platform::load_image(entry.path(), "", picture, error)) {
      std::cerr << error << "\n";
      ++failures;
      continue;
    }
    const fs::path target = out / (fs::relative(entry.path(), data).string() + ".png");
    fs::create_directories(target.parent_path());
    const auto png = thalvane::platform::encode_png(picture);
    std::ofstream(target, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
  }
  return failures == 0 ? 0 : 1;
}
