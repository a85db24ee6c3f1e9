// thalvane-contact-sheets [COMMAND] BASE OUTDIR: pictures of the data tree
// BASE as PNGs in OUTDIR; --help lists the commands.
#include <iostream>
#include <string>
#include <vector>

#include "contact-sheets/ContactSheets.h"

int main(int argc, char** argv) {
  return thalvane::contact::run_contact_sheets(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
