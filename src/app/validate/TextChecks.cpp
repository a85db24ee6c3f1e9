// The side texts shown before a campaign, the level illustration of the
// difficulty window and the player's guide.
#include <algorithm>

#include "app/validate/Checks_local.h"
#include "app/validate/LevelFile.h"

namespace thalvane::validate {

namespace {

constexpr const char* kSideTexts[] = {"/BAZE/TXT/USA.TXT", "/BAZE/TXT/ger.TXT", "/BAZE/TXT/GB.TXT",
                                      "/BAZE/TXT/JAP.TXT"};
constexpr const char* kHelpPage = "/help/help.htm";

// Plain text: something to show and no bytes a text box cannot show.
std::string text_fault(const std::string& text) {
  if (text.find_first_not_of(" \t\r\n") == std::string::npos) return "is empty";
  const auto bad = std::find_if(text.begin(), text.end(),
                                [](unsigned char c) { return c < 0x20 && c != '\n' && c != '\r' && c != '\t'; });
  if (bad != text.end()) return "holds control byte " + std::to_string(static_cast<unsigned char>(*bad));
  return {};
}

void check_plain_text(const Tree& tree, const char* path, const std::string& kind, Findings& findings) {
  const auto text = tree.read_text(path);
  if (!text) {
    findings.problem(tree.name_of(path), "the " + kind + " is missing", "write it again with the data generator");
  } else if (const std::string fault = text_fault(*text); !fault.empty()) {
    findings.problem(tree.name_of(path), "the " + kind + " " + fault, "write it as plain text");
  }
  findings.checked("texts");
}

}  // namespace

void check_texts(const Tree& tree, Findings& findings) {
  for (const char* path : kSideTexts) check_plain_text(tree, path, "side text", findings);
  check_plain_text(tree, kHelpPage, "help page", findings);
  check_level_file(tree, findings);
}

}  // namespace thalvane::validate
