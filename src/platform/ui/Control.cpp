// The control tree: registration with the parent, geometry on the surface,
// visibility and enabling, focus, and the default mouse handling that turns
// a press and release of the left button over the control into a click.
#include "platform/ui/Control.h"

#include <algorithm>

#include "platform/ui/Application.h"
#include "platform/ui/Form.h"

namespace thalvane::platform {

// Links controls into a tree and answers the questions that depend on it. Positions are kept
// relative to the parent, so surface coordinates are summed on the way up and hit testing
// subtracts them again on the way down. Showing and usable also walk upwards, so hiding or
// disabling a parent takes its whole subtree along without touching the children's own flags. The
// focus is stored on the root form, not on the control.
Control::Control(Control& parent) : app_(parent.app_), parent_(&parent) {
  font = parent.font;
  parent.add_child(this);
}

Control::Control(Application& app) : app_(app) {}

Control::~Control() {
  app_.forget(*this);
  // The parent's list is edited here, so a parent must outlive its children.
  if (parent_) parent_->remove_child(this);
}

void Control::remove_child(Control* child) {
  std::erase(children_, child);
}

void Control::set_bounds(int left, int top, int width, int height) {
  const Rect placed = rect_at(left, top, std::max(width, 0), std::max(height, 0));
  if (placed == bounds_) return;
  bounds_ = placed;
  invalidate();
}

Point Control::origin_on_surface() const {
  if (!parent_) return {bounds_.x1, bounds_.y1};
  const Point p = parent_->origin_on_surface();
  return {p.x + bounds_.x1, p.y + bounds_.y1};
}

Rect Control::rect_on_surface() const {
  const Point p = origin_on_surface();
  return rect_at(p.x, p.y, width(), height());
}

Rect Control::shown_rect_on_surface() const {
  if (!showing()) return {};
  Rect shown = rect_on_surface();
  // Each ancestor can cut the rectangle further: a child spanning x 80 to 140 inside a parent that
  // ends at 100 keeps 80 to 100.
  for (const Control* c = parent_; c; c = c->parent_) shown = shown.intersect(c->rect_on_surface());
  return shown.empty() ? Rect{} : shown;
}

void Control::set_visible(bool on) {
  if (visible_ == on) return;
  visible_ = on;
  if (!on) app_.forget(*this);
  invalidate();
}

void Control::set_enabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  if (!on) app_.forget(*this);
  invalidate();
}

bool Control::showing() const {
  for (const Control* c = this; c; c = c->parent_) {
    if (!c->visible_) return false;
  }
  return true;
}

bool Control::usable() const {
  for (const Control* c = this; c; c = c->parent_) {
    if (!c->enabled_ || !c->visible_) return false;
  }
  return true;
}

Form& Control::form() {
  Control* c = this;
  while (c->parent_) c = c->parent_;
  // The cast holds only when the root of the tree is a Form, so focus calls need a control whose
  // topmost parent is one.
  return static_cast<Form&>(*c);
}

void Control::invalidate() { app_.invalidate(); }

void Control::bring_to_front() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  std::erase(siblings, this);
  siblings.push_back(this);
  invalidate();
}

void Control::set_focus() {
  if (!takes_focus() || !usable()) return;
  form().focus_ = this;
  app_.update_text_input();
  invalidate();
}

bool Control::focused() { return form().focus_ == this && form().is_active(); }

Control* Control::control_at(int x, int y) {
  // Later siblings are drawn over earlier ones, so the search runs backwards. Only visibility is
  // tested: a disabled child is still found.
  for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
    Control* child = *it;
    if (!child->visible_ || !child->bounds_.contains(x, y)) continue;
    Control* deeper = child->control_at(x - child->bounds_.x1, y - child->bounds_.y1);
    return deeper ? deeper : child;
  }
  return nullptr;
}

void Control::paint(Canvas&, Point) {}

void Control::mouse_down(const MouseArgs& args) {
  if (on_mouse_down) on_mouse_down(args);
}

void Control::mouse_move(const MouseArgs& args) {
  if (on_mouse_move) on_mouse_move(args);
}

void Control::mouse_up(const MouseArgs& args, bool inside) {
  if (on_mouse_up) on_mouse_up(args);
  if (inside && args.button == MouseButton::left && on_click) on_click();
}

}  // namespace thalvane::platform
