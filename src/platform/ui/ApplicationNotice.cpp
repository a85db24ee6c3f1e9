// F12's screenshot and the notice that tells where it went: a box at the
// foot of the screen, over every form, that goes by itself.
#include <algorithm>
#include <ctime>

#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/Look.h"
#include "platform/ui/Screenshot.h"

namespace thalvane::platform {

namespace {

const Font kNoticeFont = font_pixels("Arial", 12, true);
constexpr int kNoticeBottom = 8;  // pixels between the box and the foot of the screen

std::tm local_now() {
  const std::time_t now = std::time(nullptr);
  std::tm when{};
  localtime_r(&now, &when);
  return when;
}

}  // namespace

void Application::take_screenshot(Form& form) {
  compose_if_dirty();
  const auto folder = screenshot_folder(this_users_pictures_lookup(), backend_.is_headless());
  const ScreenshotOutcome outcome = write_screenshot(surface_, folder, local_now());
  if (!form.on_screenshot || !form.on_screenshot(outcome)) show_notice(screenshot_message(outcome));
}

void Application::show_notice(std::string text) {
  notice_text_ = std::move(text);
  notice_until_ = clock().monotonic_ms() + kNoticeMs;
  dirty_ = true;
}

void Application::update_notice() {
  if (notice_text_.empty() || clock().monotonic_ms() < notice_until_) return;
  notice_text_.clear();
  dirty_ = true;
}

void Application::draw_notice(Canvas& canvas) {
  if (notice_text_.empty()) return;
  canvas.font = kNoticeFont;
  const TextExtent size = canvas.text_extent(notice_text_);
  const int w = std::min(size.width + 12, kSurfaceWidth), h = size.height + 8;
  const Rect box = rect_at(std::max(0, (kSurfaceWidth - w) / 2), kSurfaceHeight - kNoticeBottom - h, w, h);
  look::fill(canvas, box, look::kHintBack);
  look::edge(canvas, box, colors::black, colors::black);
  canvas.set_clip(box);
  look::text_at(canvas, box.x1 + 6, box.y1 + 4, notice_text_, true);
  canvas.set_clip(std::nullopt);
}

}  // namespace thalvane::platform
