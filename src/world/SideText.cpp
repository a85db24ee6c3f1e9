// Reading the side texts, and the test of plain text they share with the
// other texts of the data tree.
#include "world/SideText.h"

#include <cstdint>
#include <vector>

#include "platform/core/AtomicFile.h"

namespace thalvane {

namespace {

constexpr std::string_view kSideTexts[] = {"\\BAZE\\TXT\\USA.TXT", "\\BAZE\\TXT\\ger.TXT", "\\BAZE\\TXT\\GB.TXT",
                                           "\\BAZE\\TXT\\JAP.TXT"};

bool is_continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The length of a UTF-8 sequence from its first byte; 0 for a byte that
// cannot start one.
std::size_t lead_length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// The length of the UTF-8 sequence at text[at]; 0 when it is none (a stray
// continuation byte, a cut sequence, a byte that never occurs in UTF-8).
std::size_t sequence_length(std::string_view text, std::size_t at) {
  const std::size_t length = lead_length(static_cast<unsigned char>(text[at]));
  if (length == 0 || at + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if (!is_continuation(static_cast<unsigned char>(text[at + k]))) return 0;
  }
  return length;
}

bool is_control(unsigned char c) { return (c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7F; }

}  // namespace

std::string side_text_file_name(int nation) {
  return nation >= 1 && nation <= 4 ? std::string(kSideTexts[nation - 1]) : std::string();
}

std::string plain_text_fault(std::string_view text) {
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return "is empty";
  for (std::size_t at = 0; at < text.size();) {
    const auto c = static_cast<unsigned char>(text[at]);
    if (is_control(c)) return "holds control byte " + std::to_string(c) + " at byte " + std::to_string(at);
    const std::size_t length = sequence_length(text, at);
    if (length == 0) return "holds byte " + std::to_string(c) + " at byte " + std::to_string(at) + ", which is not UTF-8 text";
    at += length;
  }
  if (text.back() != '\n') return "ends inside a line: the file is cut short";
  return {};
}

SideTextResult read_side_text(const platform::BaseDirectory& base, int nation) {
  const std::string file = side_text_file_name(nation);
  if (file.empty()) return {{}, "nation " + std::to_string(nation) + " has no side text"};
  const auto path = base.find(file);
  std::vector<std::uint8_t> bytes;
  std::string error;
  if (!platform::read_whole_file(path, bytes, error)) return {{}, path.string() + ": cannot be read"};
  std::string text(bytes.begin(), bytes.end());
  if (const std::string fault = plain_text_fault(text); !fault.empty()) return {{}, path.string() + ": " + fault};
  return {std::move(text), {}};
}

}  // namespace thalvane
