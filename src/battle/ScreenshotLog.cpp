// The event log's lines for a screenshot.
#include "battle/ScreenshotLog.h"

namespace thalvane {

namespace {

// text in pieces of at most kLogLineChars, broken after a '/', '_' or blank where one is near.
std::vector<std::string> broken(std::string text) {
  std::vector<std::string> lines;
  while (text.size() > kLogLineChars) {
    // The search ends at index 31, so a separator found there still fits as the line's last
    // character.
    std::size_t cut = text.find_last_of("/ _", kLogLineChars - 1);
    // A separator before index 16 would leave a stub, so the line is cut at 32 instead. Otherwise
    // the separator stays at the line's end. Either way the cut is above 0, so the loop ends.
    cut = cut == std::string::npos || cut < kLogLineChars / 2 ? kLogLineChars : cut + 1;
    lines.push_back(text.substr(0, cut));
    text.erase(0, cut);
  }
  if (!text.empty()) lines.push_back(text);
  return lines;
}

std::string with_tilde(const std::string& folder, const std::string& home) {
  // The character after home must be a slash, so /home/a does not match /home/ab. A home of one
  // character, such as /, is never shortened.
  if (home.size() > 1 && folder.starts_with(home) && (folder.size() == home.size() || folder[home.size()] == '/'))
    return "~" + folder.substr(home.size());
  return folder;
}

void append(std::vector<std::string>& lines, const std::vector<std::string>& more) {
  lines.insert(lines.end(), more.begin(), more.end());
}

}  // namespace

std::vector<std::string> screenshot_log_lines(const platform::ScreenshotOutcome& outcome, const std::string& home) {
  std::vector<std::string> lines;
  if (!outcome.ok()) {
    lines.push_back("NO SCREENSHOT:");
    append(lines, broken(outcome.error));
    return lines;
  }
  lines.push_back("SCREENSHOT SAVED:");
  append(lines, broken(outcome.file.filename().string()));
  // The prefix is added before breaking so that it counts towards the line's width.
  append(lines, broken("in " + with_tilde(outcome.file.parent_path().string(), home)));
  return lines;
}

}  // namespace thalvane
