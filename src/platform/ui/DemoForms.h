// The toolkit's demonstration: a form with every kind of control, a timer,
// the message box and the question, the file dialogs on a given folder,
// and a button that opens a modal form which itself opens a second modal
// form. Each form notes its activations at the top of the event list, so
// that scripts and tests can follow the order. `thalvane --demo-toolkit`
// shows it.
#pragma once

#include <filesystem>
#include <string>

#include "platform/ui/Ui.h"

namespace thalvane::platform {

// The second modal form, opened from the first.
class DemoInnerForm : public Form {
 public:
  DemoInnerForm(Application& app, ListBox& log);

 private:
  Label text_;
  Button close_;
};

// The first modal form.
class DemoModalForm : public Form {
 public:
  DemoModalForm(Application& app, ListBox& log);

 private:
  DemoInnerForm inner_;
  Label text_;
  Button open_inner_;
  Button close_;
};

class DemoForm : public Form {
 public:
  // files: the folder the open and save dialogs show.
  DemoForm(Application& app, std::filesystem::path files);

 private:
  void lay_out_top();
  void lay_out_panel();
  void lay_out_drawing();
  void lay_out_lists();
  void lay_out_pages();
  void lay_out_progress();
  void note(const std::string& line) { log_.insert(0, line); }
  void paint_drawing(Canvas& canvas);
  void draw_game_cell(Canvas& canvas, int col, int row, Rect area);

  std::filesystem::path files_;
  Label title_;
  Label status_;
  Button open_modal_, message_, question_, open_file_, save_file_, exit_;
  SpeedButton flat_, alpha_, beta_;
  Panel panel_;
  Label name_caption_;
  Edit name_;
  Button disabled_;
  CheckBox sound_;
  CheckBox confirm_exit_;
  PaintBox drawing_;
  Image flag_;
  ListBox log_;
  DrawGrid games_;
  PageControl pages_;
  TabSheet page_main_, page_map_, page_move_;
  Label page_main_text_, page_map_text_, page_move_text_;
  Memo memo_;
  ProgressBar progress_;
  Label ticks_;
  Timer timer_;
  int tick_count_ = 0;
  DemoModalForm modal_;
};

}  // namespace thalvane::platform
