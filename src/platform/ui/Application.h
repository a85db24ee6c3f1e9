// The toolkit's application object, one per program (the app layer owns
// it): the backend, the 800 x 600 surface, the font cache, the stack of
// shown forms, the timers and the hint. All input comes from the backend's
// one event queue; after every event and timer tick that may have changed
// something the surface is composed again (forms in stack order, controls
// over their form, the hint on top) and presented.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Backend.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/FontCache.h"
#include "platform/ui/PresentingClock.h"

namespace thalvane::platform {

class Control;
class Form;
struct ScreenshotOutcome;
class Timer;

// How long the mouse must rest on a control before its hint shows.
constexpr int kHintDelayMs = 500;
// How long a notice (what became of a screenshot) stays on the screen.
constexpr int kNoticeMs = 4000;

class Application {
 public:
  // The backend must outlive the application.
  explicit Application(Backend& backend);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  Backend& backend() { return backend_; }
  // The backend's clock, whose waits first compose and present what was
  // drawn (PresentingClock.h). A game shown by the application keeps its
  // time by it (a BorrowedClock), so that its pauses show every step.
  Clock& clock() { return clock_; }
  // Opening documents and handing messages to the mail program.
  DesktopServices& desktop() { return backend_.desktop(); }
  FontCache& fonts() { return fonts_; }
  // The surface as last composed.
  const Bitmap& surface() const { return surface_; }

  // Shows main without blocking and handles events until it closes or
  // quit() is called.
  void run(Form& main);
  // Handles the pending events and due timers once, without blocking. With
  // nothing pending it lets up to a little time pass (the virtual clock of
  // a headless run moves on, so that a script can act).
  void process_messages();
  // Handles events one at a time, with the timers and compositions between
  // them, until done() holds or the application quits: a nested loop that
  // leaves the events after the one that made done() true for its caller.
  void run_until(const std::function<bool()>& done) { loop_until(done); }
  // Composes and presents the surface now (for code that draws during a
  // blocking pause).
  void repaint_now();
  // Composes and presents the surface when something changed since the last time.
  void update_surface() { compose_if_dirty(); }
  // Ends run() and every modal loop; status is the program's exit status
  // (a program that cannot go on ends with 1).
  void quit(int status = 0);
  bool quitting() const { return quitting_; }
  // An end asked for from outside (EndRequest.h) is taken between two
  // events: on_end_request runs and the application quits. The event loops
  // call it; true when it ended.
  bool take_end_request();
  // What the program keeps when it is asked to end (the screen set hands it
  // to every form it owns, shown or not: Form::on_end_request).
  std::function<void()> on_end_request;
  // The highest status quit() was given.
  int exit_status() const { return exit_status_; }

  // The form that receives input (the top of the stack), or nullptr.
  Form* active_form() const;
  // The shown forms, bottom first.
  const std::vector<Form*>& forms() const { return stack_; }
  // The texts on the surface as last composed, with their rectangles.
  const std::vector<DrawnText>& screen_texts() const { return screen_texts_; }
  // While on, every text of every composition is kept, once each, so that a
  // check can ask what was shown during an animation it could not stop in
  // (a banner between two pauses). Turning it on forgets what was kept but
  // the texts shown now.
  void keep_seen_texts(bool on);
  const std::set<std::string>& seen_texts() const { return seen_texts_; }
  // The hint shown now ("" when none).
  const std::string& shown_hint() const { return hint_text_; }
  // Shows text in a box at the foot of the screen for kNoticeMs, over everything.
  void show_notice(std::string text);
  const std::string& shown_notice() const { return notice_text_; }
  // F12: writes the surface into the pictures folder and tells the form, or
  // shows a notice, where it went or why it did not.
  void take_screenshot(Form& form);
  // The control under the mouse, or nullptr.
  const Control* hovered() const { return hover_; }
  // The first control of that name on a shown form, the top form first.
  Control* find_control(std::string_view name) const;

  // Asks for a composition after the current event.
  void invalidate() { dirty_ = true; }
  // For controls that keep a picture of their own: the texts written on it,
  // placed at offset on the surface and cut to clip, count as shown.
  void add_screen_texts(const std::vector<DrawnText>& texts, Point offset, Rect clip);

 private:
  friend class Form;
  friend class Control;
  friend class Timer;

  // The stack.
  void show_form(Form& form, bool modal);
  // Takes the form off the stack; closing (not just hiding) runs its on_close.
  void hide_form(Form& form, bool closing);
  void raise_form(Form& form);
  void update_activation();
  void update_text_input();
  void forget(Control& control);
  void loop_until(const std::function<bool()>& done);
  // One round: an event (waiting when may_wait), due timers, the hint, a composition.
  void step(bool may_wait);
  int wait_budget_ms();

  // Input.
  void dispatch(const InputEvent& event);
  void mouse_down(const InputEvent& event);
  void mouse_move(const InputEvent& event);
  void mouse_up(const InputEvent& event);
  void mouse_wheel(const InputEvent& event);
  void key_down(const InputEvent& event);
  void press_form_button(Form& form, int key, Modifiers modifiers);
  void text(const InputEvent& event);
  Form* form_under(int x, int y) const;
  Control* control_under(int x, int y) const;
  void set_hover(Control* control);
  void rest_mouse(int x, int y);

  // Timers.
  void add_timer(Timer& timer) { timers_.push_back(&timer); }
  void remove_timer(Timer& timer);
  void run_due_timers();

  // Composition.
  void compose_if_dirty();
  void compose();
  void compose_form(Canvas& canvas, Form& form);
  void compose_children(Canvas& canvas, Control& parent, Rect clip);
  void draw_hint(Canvas& canvas);
  void draw_notice(Canvas& canvas);
  void update_hint();
  void update_notice();

  Backend& backend_;
  PresentingClock clock_;
  FontCache fonts_;
  Bitmap surface_;
  std::vector<Form*> stack_;
  std::vector<Timer*> timers_;
  std::vector<DrawnText> screen_texts_;
  bool keeping_seen_texts_ = false;
  std::set<std::string> seen_texts_;
  Form* activated_ = nullptr;  // the form whose on_activate ran last
  Control* capture_ = nullptr; // the control a held button went down on
  Control* hover_ = nullptr;   // the control under the mouse
  Point mouse_;
  std::uint64_t rested_since_ = 0;
  bool buttons_held_ = false;
  bool screenshot_key_down_ = false;  // F12 went down and has not come up
  bool hint_allowed_ = true;  // a click or a key hides the hint until the mouse moves
  std::string hint_text_;
  Point hint_at_;
  std::string notice_text_;
  std::uint64_t notice_until_ = 0;
  bool dirty_ = true;
  bool composing_ = false;  // a paint handler that pauses must not compose in the middle of a composition
  bool quitting_ = false;
  int exit_status_ = 0;
};

}  // namespace thalvane::platform
