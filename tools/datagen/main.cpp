// thalvane-datagen OUTDIR: writes the whole data tree into OUTDIR.
// thalvane-datagen --icons OUTDIR NAME: writes the desktop icon NAME.png in
// every size into OUTDIR, laid out as an icon theme.
#include <exception>
#include <filesystem>
#include <iostream>
#include <string_view>

#include "datagen/Generators.h"
#include "datagen/pictures/Pictures.h"

namespace {

void write_tree(const thalvane::datagen::DataTree& tree) {
  std::filesystem::create_directories(tree.root());
  for (const auto& generator : thalvane::datagen::generators()) generator.run(tree);
}

}  // namespace

int main(int argc, char** argv) {
  const bool icons = argc == 4 && std::string_view(argv[1]) == "--icons";
  if (argc != 2 && !icons) {
    std::cerr << "usage: thalvane-datagen OUTDIR\n       thalvane-datagen --icons OUTDIR NAME\n";
    return 2;
  }
  try {
    if (icons) {
      thalvane::datagen::scene::write_app_icons(thalvane::datagen::DataTree(argv[2]), argv[3]);
    } else {
      write_tree(thalvane::datagen::DataTree(argv[1]));
    }
  } catch (const std::exception& e) {
    std::cerr << "thalvane-datagen: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
