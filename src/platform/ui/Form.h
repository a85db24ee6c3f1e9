// A window on the 800 x 600 surface: borderless or with a simple title bar,
// centred, at a position or maximised; shown without blocking (show) or
// modally (show_modal, a nested event loop that returns the modal result
// when the form closes). Painting draws into the form's own bitmap, which
// stays as drawn until the form is painted again; the controls are drawn
// over it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/gfx/Bitmap.h"
#include "platform/ui/Control.h"

namespace thalvane::platform {

enum class FormBorder : std::uint8_t { none, single };
enum class FormPlacement : std::uint8_t { at_position, centered, maximized };
enum class ModalResult : std::uint8_t { none, ok, cancel, yes, no };

constexpr int kTitleBarHeight = 18;
constexpr int kFrameWidth = 2;

class Button;
struct ScreenshotOutcome;

class Form : public Control {
 public:
  explicit Form(Application& app);
  ~Form() override;

  FormBorder border = FormBorder::single;
  FormPlacement placement = FormPlacement::centered;
  // The form sees key presses before the focused control does.
  bool key_preview = false;
  // Enter presses the default button and Escape the cancel button, as a
  // click would, when the focused control and the form's own key handler
  // left the key alone and the button can be used (shown and enabled).
  Button* default_button = nullptr;
  Button* cancel_button = nullptr;
  // A window without a cancel button that Escape closes.
  bool escape_closes = false;

  std::function<void()> on_activate;  // every time it becomes the active form
  std::function<void()> on_show;
  std::function<void()> on_close;
  std::function<bool()> on_close_query;  // false keeps the form open
  // The program is asked from outside to end (EndRequest.h): whatever must
  // be kept is kept here, without asking anyone; the program then quits.
  // The screen set that owns the form runs it, shown or hidden.
  std::function<void()> on_end_request;
  std::function<void(Canvas&)> on_paint;
  std::function<void(int& key, Modifiers)> on_key_down;  // setting key to 0 swallows it
  // F12 wrote a screenshot of the surface, or failed to: a form that tells
  // the player itself returns true; otherwise the application shows a short
  // notice.
  std::function<bool(const ScreenshotOutcome&)> on_screenshot;

  // The size of the client area (maximised forms take the whole surface).
  void set_client_size(int width, int height);
  // Where the window's top-left corner goes when placed at a position.
  void set_position(int left, int top);

  // Shows the form without blocking (also Control::show()); false hides
  // it without closing it: no close query, no on_close.
  void set_visible(bool on) override;
  // Shows the form and handles events until it closes; its modal result.
  ModalResult show_modal();
  // Asks the form to close; the close query may refuse.
  void close();
  // Closes a modal form with this result (none keeps it open).
  void set_modal_result(ModalResult result);
  ModalResult modal_result() const { return modal_result_; }
  bool is_modal() const { return modal_; }
  bool is_active();

  // The form's own picture; drawing on it shows at the next composition.
  Canvas& canvas();
  // Paints the form again at the next composition (on_paint on a fresh background).
  void invalidate_paint();
  // Paints the form again and presents the surface at once.
  void repaint();
  // The window on the surface, title bar and frame included.
  Rect frame_rect() const;
  Control* focused_control() const { return focus_; }
  // How often the form has been painted; its paint boxes paint again with it.
  int paint_count() const { return paint_count_; }
  // Moves the focus to the next control that takes it (Tab).
  void focus_next();

 private:
  friend class Application;
  friend class Control;
  void place_on_surface();
  // Clears the picture to the form's colour and runs on_paint.
  void paint_content();
  void collect_focusable(Control& control, std::vector<Control*>& out);

  Bitmap bitmap_;
  Canvas canvas_;
  std::vector<DrawnText> drawn_texts_;  // what was written on the picture since it was cleared
  Point position_;
  bool needs_paint_ = true;
  int paint_count_ = 0;
  bool modal_ = false;
  ModalResult modal_result_ = ModalResult::none;
  Control* focus_ = nullptr;
};

}  // namespace thalvane::platform
