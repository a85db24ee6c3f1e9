// Screenshots: the folder, the unique name and the write.
#include "platform/ui/Screenshot.h"

#include <cstdio>
#include <system_error>

#include "platform/gfx/ImageIO.h"

namespace thalvane::platform {

namespace fs = std::filesystem;

namespace {

// Saves a picture as a new PNG file: screenshot_folder picks the place, write_screenshot tries the
// names from screenshot_file_name in turn, and screenshot_message words the result. Failures come
// back as text in the outcome, where an empty error means success.
constexpr const char* kSubfolder = "Thalvane";
constexpr int kAttempts = 100;  // screenshots within one second

}  // namespace

std::optional<fs::path> screenshot_folder(const PicturesLookup& lookup, bool headless) {
  if (headless) {
    // Only an absolute path counts; an unset or relative one gives no folder.
    if (!lookup.xdg_pictures_dir.starts_with("/")) return std::nullopt;
    return fs::path(lookup.xdg_pictures_dir) / kSubfolder;
  }
  const std::optional<fs::path> pictures = pictures_folder(lookup);
  if (!pictures) return std::nullopt;
  return *pictures / kSubfolder;
}

std::string screenshot_file_name(const std::tm& when, int attempt) {
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d_%H-%M-%S", &when);
  const std::string count = attempt > 1 ? "_" + std::to_string(attempt) : "";
  return std::string(kSubfolder) + "_" + stamp + count + ".png";
}

ScreenshotOutcome write_screenshot(const Bitmap& picture, const std::optional<fs::path>& folder, const std::tm& when) {
  if (!folder) return {{}, "no pictures folder is known (set XDG_PICTURES_DIR)"};
  std::error_code error;
  fs::create_directories(*folder, error);
  // Tests the error and not the return value, which is also false when the folder already exists.
  if (error) return {{}, "cannot create " + folder->string() + ": " + error.message()};
  std::string why;
  for (int attempt = 1; attempt <= kAttempts; ++attempt) {
    const fs::path file = *folder / screenshot_file_name(when, attempt);
    // A taken name moves on to the next number, so older files stay.
    if (fs::exists(file, error)) continue;
    why = save_png(picture, file, true);
    if (why.empty()) return {file, ""};
  }
  // An empty why means that all 100 names were taken; otherwise it holds the reason of the last
  // save that failed.
  return {{}, why.empty() ? "too many screenshots in one second" : why};
}

std::string screenshot_message(const ScreenshotOutcome& outcome) {
  return outcome.ok() ? "Screenshot saved: " + outcome.file.string() : "No screenshot: " + outcome.error;
}

}  // namespace thalvane::platform
