// The side texts shown before a campaign, base + "\BAZE\TXT\" + USA.TXT,
// ger.TXT, GB.TXT or JAP.TXT for nations 1..4: plain text in lines.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Paths.h"

namespace thalvane {

// The base-relative side text file of nation 1..4; empty for another nation.
std::string side_text_file_name(int nation);

// Why bytes are not a plain text to show, or empty: nothing but blanks, a
// control byte other than tab and line ends, a byte sequence that is not
// UTF-8, or a last line without its line end (a file cut short).
std::string plain_text_fault(std::string_view text);

// A side text as shown, or why it cannot be.
struct SideTextResult {
  std::string text;
  std::string error;  // names the file; empty when read
  bool ok() const { return error.empty(); }
};

// Reads the side text of a nation.
SideTextResult read_side_text(const platform::BaseDirectory& base, int nation);

}  // namespace thalvane
