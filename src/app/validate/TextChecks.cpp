// The side texts shown before a campaign, the level illustration of the
// difficulty window and the player's guide.
#include <algorithm>
#include <cctype>

#include "app/validate/Checks_local.h"
#include "world/SideText.h"

namespace thalvane::validate {

namespace {

// Sends the side texts and the help page through one routine that reports at most one fault per
// file. Both kinds must pass the plain text test, and the help page must then also open and close
// as HTML. The level file goes its own way through check_level_file.
constexpr const char* kHelpPage = "/help/help.htm";

std::string lower(std::string text) {
  // The lambda takes an unsigned char because std::tolower is undefined for negative values other
  // than EOF, which a plain char above 127 can become.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// The guide opens in a browser: a whole HTML page, not only plain text.
std::string page_fault(const std::string& text) {
  if (const std::string fault = plain_text_fault(text); !fault.empty()) return fault;
  const std::string page = lower(text);
  const auto start = page.find_first_not_of(" \t\r\n");
  if (page.compare(start, 9, "<!doctype") != 0 && page.compare(start, 5, "<html") != 0) {
    return "does not start an HTML page";
  }
  const std::string end = "</html>";
  const std::size_t last = page.find_last_not_of(" \t\r\n") + 1;
  // The length is compared first so that the subtraction cannot wrap: a page of just "<html" has
  // last = 5, less than the 7 characters of the end tag.
  if (last < end.size() || page.compare(last - end.size(), end.size(), end) != 0) {
    return "does not end with </html>: the file is cut short";
  }
  return {};
}

void check_text(const Tree& tree, const std::string& path, const std::string& kind, bool page, Findings& findings) {
  const auto text = tree.read_text(path);
  // Counted before the test for a missing file, so a missing text counts as checked too.
  findings.checked("texts");
  if (!text) return findings.problem(tree.name_of(path), "the " + kind + " is missing", "write it again with the data generator");
  const std::string fault = page ? page_fault(*text) : plain_text_fault(*text);
  if (fault.empty()) return;
  findings.problem(tree.name_of(path), "the " + kind + " " + fault, "write it again with the data generator");
}

}  // namespace

void check_texts(const Tree& tree, Findings& findings) {
  for (int nation = 1; nation <= 4; ++nation) check_text(tree, side_text_file_name(nation), "side text", false, findings);
  check_text(tree, kHelpPage, "help page", true, findings);
  check_level_file(tree, findings);
}

}  // namespace thalvane::validate
