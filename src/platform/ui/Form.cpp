// Forms: placement on the surface, the own picture and its painting, the
// modal loop, closing with the close query, and the focus order.
#include "platform/ui/Form.h"

#include <algorithm>

#include "platform/ui/Application.h"

namespace thalvane::platform {

// Keeps a form's place on the surface, its own picture and its modal state, while the application
// does the actual showing, hiding and looping. Changes to size or look only set needs_paint_;
// paint_content later clears the picture, resets the flag and runs on_paint. Closing a modal form
// merely records a result, which the loop in show_modal notices before it hides the form.
Form::Form(Application& app) : Control(app), canvas_(bitmap_, &app.fonts()) {
  set_visible_flag(false);
  color = colors::button_face;
  canvas_.record_texts(&drawn_texts_);
  set_client_size(320, 240);
}

Form::~Form() {
  if (visible()) app().hide_form(*this, false);
}

void Form::set_client_size(int width, int height) {
  set_bounds(left(), top(), width, height);
  // A hidden form is only marked here; its bitmap gets the new size in place_on_surface.
  needs_paint_ = true;
  if (visible()) place_on_surface();
}

void Form::set_position(int left, int top) {
  position_ = {left, top};
  placement = FormPlacement::at_position;
}

// Works out the client area, leaving room for title bar and frame. With a single border title is
// 20 and side is 2, so a centred 360 x 260 form lands at x 220, y 179; its window then spans 159
// to 441, with equal space above and below.
void Form::place_on_surface() {
  const int title = border == FormBorder::single ? kTitleBarHeight + kFrameWidth : 0;
  const int side = border == FormBorder::single ? kFrameWidth : 0;
  int w = width(), h = height(), x = position_.x + side, y = position_.y + title;
  if (placement == FormPlacement::maximized) {
    w = kSurfaceWidth - 2 * side;
    h = kSurfaceHeight - title - side;
    x = side;
    y = title;
  } else if (placement == FormPlacement::centered) {
    x = (kSurfaceWidth - w) / 2;
    y = (kSurfaceHeight - h + title - side) / 2;
  }
  set_bounds(x, y, w, h);
  // Assigned into the same object because canvas_ was built on bitmap_. An unchanged size keeps
  // the old picture until the next painting.
  if (bitmap_.width() != w || bitmap_.height() != h) bitmap_ = Bitmap(w, h, color);
  needs_paint_ = true;
}

Canvas& Form::canvas() {
  invalidate();
  return canvas_;
}

Rect Form::frame_rect() const {
  const Rect client = bounds();
  if (border == FormBorder::none) return client;
  return {client.x1 - kFrameWidth, client.y1 - kTitleBarHeight - kFrameWidth, client.x2 + kFrameWidth,
          client.y2 + kFrameWidth};
}

void Form::paint_content() {
  const Brush saved = canvas_.brush;
  canvas_.brush = {color, BrushStyle::solid};
  canvas_.set_clip(std::nullopt);
  canvas_.fill_rect(rect_at(0, 0, bitmap_.width(), bitmap_.height()));
  canvas_.brush = saved;
  drawn_texts_.clear();
  // Cleared before on_paint runs, so a handler that calls invalidate_paint still gets another
  // painting.
  needs_paint_ = false;
  ++paint_count_;
  if (on_paint) on_paint(canvas_);
}

void Form::invalidate_paint() {
  needs_paint_ = true;
  invalidate();
}

void Form::repaint() {
  invalidate_paint();
  app().repaint_now();
}

void Form::set_visible(bool on) {
  if (on == visible()) {
    if (on) app().raise_form(*this);
    return;
  }
  if (on) {
    app().show_form(*this, false);
  } else {
    app().hide_form(*this, false);
  }
}

ModalResult Form::show_modal() {
  if (visible()) app().hide_form(*this, false);
  // Reset before the loop starts, or the result of an earlier showing would end it at once.
  modal_result_ = ModalResult::none;
  app().show_form(*this, true);
  app().loop_until([this] { return modal_result_ != ModalResult::none || !visible(); });
  if (visible()) app().hide_form(*this, modal_result_ != ModalResult::none);
  // The loop can also end because the form was hidden without a result; callers then see cancel,
  // never none.
  if (modal_result_ == ModalResult::none) modal_result_ = ModalResult::cancel;
  return modal_result_;
}

void Form::close() {
  if (!visible()) return;
  if (on_close_query && !on_close_query()) return;
  if (modal_) {
    if (modal_result_ == ModalResult::none) modal_result_ = ModalResult::cancel;
    return;  // the modal loop hides the form
  }
  app().hide_form(*this, true);
}

// The close query comes before the result is stored, so a refusal leaves the modal loop running.
void Form::set_modal_result(ModalResult result) {
  if (result == ModalResult::none || !visible()) return;
  if (on_close_query && !on_close_query()) return;
  modal_result_ = result;
  if (!modal_) app().hide_form(*this, true);
}

bool Form::is_active() { return app().active_form() == this; }

// Goes depth first, a control before its children. A control that is not usable takes its whole
// subtree out of the order.
void Form::collect_focusable(Control& control, std::vector<Control*>& out) {
  for (Control* child : control.children()) {
    if (!child->usable()) continue;
    if (child->takes_focus()) out.push_back(child);
    collect_focusable(*child, out);
  }
}

void Form::focus_next() {
  std::vector<Control*> order;
  collect_focusable(*this, order);
  if (order.empty()) return;
  auto it = std::find(order.begin(), order.end(), focus_);
  // With no focus, or a focus outside the list, the first control is next; the last one wraps
  // round to it.
  Control* next = (it == order.end() || it + 1 == order.end()) ? order.front() : *(it + 1);
  next->set_focus();
}

}  // namespace thalvane::platform
