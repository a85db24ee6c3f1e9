// The effect files: every file an effect number plays, as a PCM WAV file.
#include <set>

#include "app/validate/Checks_local.h"
#include "app/validate/WaveFile.h"
#include "gui/SoundEffects.h"

namespace thalvane::validate {

// Gathers the files behind effect numbers 0 to 255 in a set, so that a file shared by several
// numbers is read and tested once.
void check_effects(const Tree& tree, Findings& findings) {
  std::set<std::string> files;
  // The counter is an int because a std::uint8_t would wrap from 255 to 0 and the loop would never
  // end.
  for (int number = 0; number <= 255; ++number) {
    if (const char* file = effect_file(static_cast<std::uint8_t>(number))) files.insert(file);
  }
  for (const std::string& file : files) {
    const std::string path = "/EFF/" + file;
    const auto bytes = tree.read(path);
    if (!bytes) {
      findings.problem(tree.name_of(path), "is missing", "add the effect: it plays silence without it");
    } else if (const std::string fault = wave_file_fault(*bytes); !fault.empty()) {
      findings.problem(tree.name_of(path), fault, "write it again as a RIFF/WAVE file of 8- or 16-bit PCM samples");
    }
  }
  // Counts different files, not effect numbers, and includes the missing ones.
  findings.checked("effects", static_cast<int>(files.size()));
}

}  // namespace thalvane::validate
