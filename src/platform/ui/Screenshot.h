// F12 in any window: the 800 x 600 surface as a PNG file in the user's
// pictures folder, under Thalvane/ (created when missing), named after the
// date and time it was taken and never over an older file. A headless run
// writes only where XDG_PICTURES_DIR points, so that tests never touch the
// home of whoever runs them.
#pragma once

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/core/PicturesFolder.h"
#include "platform/gfx/Bitmap.h"

namespace thalvane::platform {

// What became of one screenshot: the file written, or why none was.
struct ScreenshotOutcome {
  std::filesystem::path file;
  std::string error;
  bool ok() const { return error.empty(); }
};

// The folder screenshots go into for this lookup; nullopt when none is named.
// headless: only XDG_PICTURES_DIR counts.
std::optional<std::filesystem::path> screenshot_folder(const PicturesLookup& lookup, bool headless);

// "Thalvane_2026-12-21_08-31-05.png", with "_2", "_3" ... for the second and later of one second.
std::string screenshot_file_name(const std::tm& when, int attempt);

// Writes picture into folder (made when missing) under the first free name for when.
ScreenshotOutcome write_screenshot(const Bitmap& picture, const std::optional<std::filesystem::path>& folder,
                                   const std::tm& when);

// The one-line message the player is shown for an outcome.
std::string screenshot_message(const ScreenshotOutcome& outcome);

}  // namespace thalvane::platform
