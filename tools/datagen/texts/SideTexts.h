// The side texts of BAZE/TXT: a page on each navy's war at sea, shown before
// a campaign begins.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "datagen/DataTree.h"

namespace thalvane::datagen {

constexpr std::size_t kSideTextWidth = 68;

struct SideText {
  std::string_view file;                        // under BAZE/TXT/
  std::span<const std::string_view> paragraphs;  // the title first
};

// The four texts, nations 1 to 4.
std::span<const SideText> side_texts();
// Paragraphs wrapped at word boundaries into lines of at most `width`
// characters, a blank line between paragraphs.
std::string wrap_paragraphs(std::span<const std::string_view> paragraphs, std::size_t width);
// Writes USA.TXT, ger.TXT, GB.TXT and JAP.TXT.
void generate_side_texts(const DataTree& tree);

}  // namespace thalvane::datagen
