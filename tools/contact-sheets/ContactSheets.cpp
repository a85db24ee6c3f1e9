// The command line of thalvane-contact-sheets and the table of its commands.
#include "contact-sheets/ContactSheets.h"

#include <iomanip>

#include "contact-sheets/ContactSheets_local.h"

namespace thalvane::contact {
namespace {

namespace fs = std::filesystem;

// Turns the command line into runs over a table of named commands. The data tree and its graphics
// set are loaded once and handed to each command in turn, while every run gets an output of its
// own that remembers whether something went wrong. A set that fails to load does not end the run:
// commands that need it report a problem, the others still draw, and the exit status is 1.
struct Command {
  const char* name;
  const char* what;  // for --help
  bool needs_set;    // nothing to draw unless the graphics set loaded
  void (*run)(Source& source, Output& out);
};

// A row here is all a command needs to be accepted by name, listed in the help and run by "all",
// in this order.
const Command kCommands[] = {
    {"lists", "one PNG per picture list as the game cuts the sheets, the terrain textures once per texture row", false,
     write_lists},
    {"sheets", "every picture under BMP/ (BMP and JPG) as it is, pixel for pixel", false, write_sheets},
    {"unit-pictures", "each side's unit pictures on sea, a row per picture row, at twice their size and at 21 pixels",
     true, write_unit_pictures},
    {"two-square-ships",
     "each side's two-square ships assembled on sea at every heading (42 and 21 pixels), the corner pieces", true,
     write_two_square_ships},
    {"battle-squares", "every type at every heading as the battle map shows it, with its label and armour boxes", true,
     write_battle_squares},
    {"maps", "every map of the catalogue, its ports numbered and its zones outlined", true, write_maps},
};

constexpr const char* kUsage = "usage: thalvane-contact-sheets [COMMAND] BASE OUTDIR\n";
constexpr const char* kAll = "all";

void print_help(std::ostream& out) {
  out << kUsage << "Writes pictures of the data tree BASE as PNGs into OUTDIR, for a person to look at.\n\nCommands:\n";
  // The width holds for one item only and so is set again on each line; 18 leaves two spaces after
  // the longest name.
  for (const Command& c : kCommands) out << "  " << std::left << std::setw(18) << c.name << c.what << "\n";
  out << "  " << std::left << std::setw(18) << kAll << "every command above, each into OUTDIR/COMMAND (the default)\n";
}

// The pointer leads into the static table and stays valid. Null means no such row, which is also
// the answer for "all".
const Command* find_command(const std::string& name) {
  for (const Command& c : kCommands)
    if (name == c.name) return &c;
  return nullptr;
}

bool is_command(const std::string& word) { return word == kAll || find_command(word) != nullptr; }

bool run_command(const Command& c, Source& source, const fs::path& folder, std::ostream& err) {
  Output out(folder, err);
  // Reporting a problem marks the output as failed, so a skipped command returns false.
  if (c.needs_set && !source.error.empty())
    out.problem(std::string(c.name) + ": nothing written, the graphics set did not load");
  else
    c.run(source, out);
  return out.ok();
}

}  // namespace

int run_contact_sheets(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    print_help(out);
    return 0;
  }
  std::vector<std::string> words = args;
  // With two words the command defaults to "all". If the first is itself a command, as in "maps
  // out", nothing is inserted and the count below rejects the call.
  if (words.size() == 2 && !is_command(words[0])) words.insert(words.begin(), kAll);
  if (words.size() != 3 || !is_command(words[0])) {
    err << kUsage << "thalvane-contact-sheets --help lists the commands\n";
    return 2;
  }
  const fs::path base = words[1], folder = words[2];
  if (!fs::is_directory(base)) {
    err << "thalvane-contact-sheets: " << base.string() << " is not a folder\n";
    return 1;
  }
  Source source{platform::BaseDirectory(base, folder / ".user"), {}, {}, {}};
  source.error = load_graphics_set(source.tree, source.types, source.set);
  if (!source.error.empty()) err << "thalvane-contact-sheets: " << source.error << "\n";
  bool ok = source.error.empty();
  // A single command writes straight into the output folder. It stands before "&& ok" so that it
  // runs even when the set failed to load.
  if (const Command* c = find_command(words[0])) return run_command(*c, source, folder, err) && ok ? 0 : 1;
  // Each command gets its own subfolder, and an earlier failure does not stop the later ones. They
  // share one source, so the terrain textures that write_lists loads stay in place for those after
  // it.
  for (const Command& c : kCommands) ok = run_command(c, source, folder / c.name, err) && ok;
  return ok ? 0 : 1;
}

}  // namespace thalvane::contact
