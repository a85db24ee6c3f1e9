// A one-line edit: a sunken white box with the text and, while it has the
// focus, a caret; typing inserts at the caret, Backspace and Delete remove,
// Home, End and the arrows move; max_length (in characters, 0: none) caps
// the text; Enter runs on_enter. Text input is on while it has the focus.
// The whole text may be selected (a proposed name): typing then replaces
// it, Backspace and Delete remove it; a move or a click ends the selection
// and keeps the text.
#pragma once

#include <functional>
#include <string>

#include "platform/ui/Control.h"

namespace thalvane::platform {

class Edit : public Control {
 public:
  explicit Edit(Control& parent);

  int max_length = 0;
  bool read_only = false;
  std::function<void()> on_change;
  std::function<void()> on_enter;

  const std::string& text() const { return caption; }
  // Replaces the text; the caret goes to its end.
  void set_text(std::string text);
  // The caret as a byte offset into the text.
  std::size_t caret() const { return caret_; }
  // Selects the whole text (nothing when it is empty), shown highlighted.
  void select_all();
  bool all_selected() const { return all_selected_; }

  void paint(Canvas& surface, Point origin) override;
  // A click puts the caret at the character boundary nearest to it.
  void mouse_down(const MouseArgs& args) override;
  bool key_down(int key, Modifiers modifiers) override;
  void text_input(std::string_view typed) override;
  bool takes_focus() const override { return true; }
  bool wants_text() const override { return !read_only; }

 private:
  void changed();
  void erase_range(std::size_t from, std::size_t to);

  // Removes the selected text, the whole text.
  void erase_selection();
  void paint_selection(Canvas& surface, Rect inner, int text_y);

  std::size_t caret_ = 0;
  bool all_selected_ = false;
  int scroll_x_ = 0;  // pixels of the text hidden at the left
};

}  // namespace thalvane::platform
