// A memo: lines of text in a sunken box, wrapped at words to its width when
// word_wrap is on, scrolled by a vertical scroll bar, the wheel and the
// keys. Unless read_only, typing adds to the end of the text (Enter starts
// a line, Backspace takes the last character back).
#pragma once

#include <string>
#include <vector>

#include "platform/ui/Control.h"
#include "platform/ui/ScrollBar.h"

namespace thalvane::platform {

class Memo : public Control {
 public:
  explicit Memo(Control& parent);

  bool word_wrap = true;
  bool read_only = false;

  // The whole text, lines separated by "\n".
  std::string text() const;
  // Replaces the text (line breaks "\n", "\r\n" or "\r") and shows its start.
  void set_text(std::string_view text);
  void add_line(std::string_view line);
  void clear() { set_text(""); }
  const std::vector<std::string>& lines() const { return lines_; }
  // The first shown line of the wrapped text.
  int top_line() const { return scroll_.position(); }

  void layout(FontCache& fonts) override;
  void paint(Canvas& surface, Point origin) override;
  void mouse_down(const MouseArgs& args) override;
  void mouse_move(const MouseArgs& args) override;
  void mouse_up(const MouseArgs& args, bool inside) override;
  bool key_down(int key, Modifiers modifiers) override;
  void text_input(std::string_view typed) override;
  bool wheel(int steps) override;
  bool takes_focus() const override { return true; }
  bool wants_text() const override { return !read_only; }
  std::string shown_text() const override { return text(); }

 private:
  Rect text_area() const;
  Rect bar_area() const;
  int visible_lines() const;
  void scroll_by(int lines);

  std::vector<std::string> lines_{""};
  std::vector<std::string> shown_;  // the lines as wrapped at the last layout
  int line_height_ = 13;
  ScrollBar scroll_{true};
};

}  // namespace thalvane::platform
