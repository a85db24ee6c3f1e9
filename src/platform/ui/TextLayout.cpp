// Word wrapping by measured widths.
#include "platform/ui/TextLayout.h"

namespace thalvane::platform {

namespace {

// Appends the lines of one paragraph (no breaks inside) wrapped to width.
void wrap_paragraph(const Canvas& canvas, std::string_view paragraph, int width, std::vector<std::string>& lines) {
  std::string line;
  // The loop runs while pos <= size, so an empty paragraph still gives one empty line; after the
  // last word pos is size + 1 and it ends.
  std::size_t pos = 0;
  while (pos <= paragraph.size()) {
    std::size_t end = paragraph.find(' ', pos);
    if (end == std::string_view::npos) end = paragraph.size();
    const std::string_view word = paragraph.substr(pos, end - pos);
    std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
    // An empty line takes its word unmeasured, which is how a word wider than width gets a line to
    // itself instead of pushing an empty one first.
    if (!line.empty() && canvas.text_width(candidate) > width) {
      lines.push_back(line);
      candidate = std::string(word);
    }
    line = std::move(candidate);
    pos = end + 1;
  }
  lines.push_back(line);
}

}  // namespace

std::vector<std::string> split_lines(std::string_view text) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '\n' && c != '\r') {
      line += c;
      continue;
    }
    // The pair "\r\n" is stepped over as one break: "a\r\nb" gives two lines, not three.
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    lines.push_back(std::move(line));
    line.clear();
  }
  // What follows the last break is a line even when empty, so "a\n" gives "a" and "", and empty
  // text gives one empty line.
  lines.push_back(std::move(line));
  return lines;
}

std::vector<std::string> wrap_text(const Canvas& canvas, std::string_view text, int width) {
  std::vector<std::string> paragraphs = split_lines(text);
  if (width <= 0) return paragraphs;
  std::vector<std::string> lines;
  for (const std::string& paragraph : paragraphs) wrap_paragraph(canvas, paragraph, width, lines);
  return lines;
}

}  // namespace thalvane::platform
