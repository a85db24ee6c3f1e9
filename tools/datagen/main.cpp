// thalvane-datagen OUTDIR: writes the whole data tree into OUTDIR.
#include <exception>
#include <filesystem>
#include <iostream>

#include "datagen/Generators.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: thalvane-datagen OUTDIR\n";
    return 2;
  }
  const thalvane::datagen::DataTree tree(argv[1]);
  try {
    std::filesystem::create_directories(tree.root());
    for (const auto& generator : thalvane::datagen::generators()) generator.run(tree);
  } catch (const std::exception& e) {
    std::cerr << "thalvane-datagen: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
