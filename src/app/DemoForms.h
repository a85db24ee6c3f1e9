// The toolkit's demonstration: a form with every kind of control, a timer,
// the message box and the question, the file dialogs on a given folder, a
// document opened with the desktop's default program, and a button that
// opens a modal form which itself opens a second modal form. Each form notes its activations at the top of the event list, so
// that scripts and tests can follow the order. `thalvane --demo-toolkit`
// shows it.
#pragma once

#include <filesystem>
#include <string>

#include "platform/ui/Ui.h"

namespace thalvane::app {

// The second modal form, opened from the first.
class DemoInnerForm : public platform::Form {
 public:
  DemoInnerForm(platform::Application& app, platform::ListBox& log);

 private:
  platform::Label text_;
  platform::Button close_;
};

// The first modal form.
class DemoModalForm : public platform::Form {
 public:
  DemoModalForm(platform::Application& app, platform::ListBox& log);

 private:
  DemoInnerForm inner_;
  platform::Label text_;
  platform::Button open_inner_;
  platform::Button close_;
};

class DemoForm : public platform::Form {
 public:
  // files: the folder the open and save dialogs show.
  DemoForm(platform::Application& app, std::filesystem::path files);

 private:
  void lay_out_top();
  void lay_out_speed_buttons();
  void lay_out_panel();
  void lay_out_drawing();
  void lay_out_lists();
  void lay_out_pages();
  void lay_out_progress();
  void note(const std::string& line) { log_.insert(0, line); }
  void paint_drawing(platform::Canvas& canvas);
  void draw_game_cell(platform::Canvas& canvas, int col, int row, platform::Rect area);

  std::filesystem::path files_;
  platform::Label title_;
  platform::Label status_;
  platform::Button open_modal_, message_, question_, open_file_, save_file_, help_, exit_;
  platform::SpeedButton flat_, alpha_, beta_;
  platform::Panel panel_;
  platform::Label name_caption_;
  platform::Edit name_;
  platform::Button disabled_;
  platform::CheckBox sound_;
  platform::CheckBox confirm_exit_;
  platform::PaintBox drawing_;
  platform::Image flag_;
  platform::ListBox log_;
  platform::DrawGrid games_;
  platform::PageControl pages_;
  platform::TabSheet page_main_, page_map_, page_move_;
  platform::Label page_main_text_, page_map_text_, page_move_text_;
  platform::Memo memo_;
  platform::ProgressBar progress_;
  platform::Label ticks_;
  platform::Timer timer_;
  int tick_count_ = 0;
  DemoModalForm modal_;
};

}  // namespace thalvane::app
