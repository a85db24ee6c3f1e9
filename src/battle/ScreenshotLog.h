// What the battle window's event log says about an F12 screenshot: the
// file's name and its folder (the home folder written as ~), or why there is
// none, in lines short enough for the log's width, top line first.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/Screenshot.h"

namespace thalvane {

// The longest log line, in characters of the log's font.
constexpr std::size_t kLogLineChars = 32;

std::vector<std::string> screenshot_log_lines(const platform::ScreenshotOutcome& outcome, const std::string& home);

}  // namespace thalvane
