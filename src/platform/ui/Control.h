// The common ground of every control and form: a place in a tree of
// parents and children, a position and size in the parent's coordinates,
// visibility, enabling, a caption, a font, colours, a hint, a cursor, a tag
// and the click and mouse events. Children are not owned: a screen keeps
// its controls as members, and each registers with its parent on
// construction and leaves it on destruction.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Backend.h"
#include "platform/InputEvent.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/Font.h"
#include "platform/gfx/Rect.h"

namespace thalvane::platform {

class Application;
class Form;

enum class Align : std::uint8_t { left, center, right };

// A mouse event in the coordinates of the control that receives it.
struct MouseArgs {
  MouseButton button = MouseButton::none;
  Modifiers modifiers;
  int x = 0, y = 0;
};

class Control {
 public:
  // A control inside parent, at (0, 0) and of no size until placed.
  explicit Control(Control& parent);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  std::string name;      // what scripts and look-ups call it
  std::string caption;   // the caption or the text, as the kind of control shows it
  Font font;
  Color color = colors::button_face;
  std::string hint;      // shown after the mouse rests on the control; empty: none
  Cursor cursor = Cursor::arrow;
  int tag = 0;

  std::function<void()> on_click;
  std::function<void(const MouseArgs&)> on_mouse_down;
  std::function<void(const MouseArgs&)> on_mouse_move;
  std::function<void(const MouseArgs&)> on_mouse_up;

  // Position and size in the parent's client coordinates.
  void set_bounds(int left, int top, int width, int height);
  int left() const { return bounds_.x1; }
  int top() const { return bounds_.y1; }
  int width() const { return bounds_.width(); }
  int height() const { return bounds_.height(); }
  Rect bounds() const { return bounds_; }
  // Where the control's own pixel (0, 0) lies on the surface.
  Point origin_on_surface() const;
  // The control's rectangle on the surface.
  Rect rect_on_surface() const;
  // The part of that rectangle its parents leave showing; empty when it or
  // a parent is hidden.
  Rect shown_rect_on_surface() const;

  bool visible() const { return visible_; }
  virtual void set_visible(bool on);
  void show() { set_visible(true); }
  void hide() { set_visible(false); }
  bool enabled() const { return enabled_; }
  void set_enabled(bool on);
  // Visible together with every parent (and, for a form, shown).
  bool showing() const;
  // Enabled together with every parent: only then does it take input.
  bool usable() const;

  Control* parent() const { return parent_; }
  const std::vector<Control*>& children() const { return children_; }
  // The form the control sits on (itself for a form).
  Form& form();
  Application& app() const { return app_; }
  // Asks for the surface to be composed again.
  void invalidate();
  // Moves the control last among its siblings: drawn over them, hit first.
  void bring_to_front();
  // Gives the keyboard focus to the control (when it takes the focus).
  void set_focus();
  bool focused();
  // The visible child under the point (client coordinates), the deepest one.
  Control* control_at(int x, int y);

  // What the toolkit calls; a kind of control overrides what it needs.
  // Draws the control itself (not its children) with origin as its (0, 0).
  virtual void paint(Canvas& surface, Point origin);
  // Adjusts the control before painting (auto size); fonts measure text.
  virtual void layout(FontCache& /*fonts*/) {}
  // Whether clicks and Tab give it the keyboard focus.
  virtual bool takes_focus() const { return false; }
  virtual void mouse_down(const MouseArgs& args);
  virtual void mouse_move(const MouseArgs& args);
  // inside: the button was let go over the control (a left one clicks).
  virtual void mouse_up(const MouseArgs& args, bool inside);
  // A key while the control has the focus; true when it used the key.
  virtual bool key_down(int /*key*/, Modifiers /*modifiers*/) { return false; }
  virtual void text_input(std::string_view /*text*/) {}
  // The wheel over the control; true when it scrolled.
  virtual bool wheel(int /*steps*/) { return false; }
  // Whether the control wants the mouse-over state redrawn (flat buttons).
  virtual bool shows_hover() const { return false; }
  // Whether typing goes to it while it has the focus (text input on).
  virtual bool wants_text() const { return false; }
  // The text that expect-control-text compares (the caption by default).
  virtual std::string shown_text() const { return caption; }
  // Where a script's click on the control by caption or name lands: the
  // part of it that shows (a page of a page control answers with its tab).
  virtual Rect click_area() const { return shown_rect_on_surface(); }

 protected:
  // The root of a tree: a form.
  explicit Control(Application& app);
  // Sets the visible flag alone (forms: shown or not).
  void set_visible_flag(bool on) { visible_ = on; }

 private:
  friend class Application;
  void add_child(Control* child) { children_.push_back(child); }
  void remove_child(Control* child);

  Application& app_;
  Control* parent_ = nullptr;
  std::vector<Control*> children_;
  Rect bounds_;
  bool visible_ = true;
  bool enabled_ = true;
};

}  // namespace thalvane::platform
