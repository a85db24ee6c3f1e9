// A small program for script tests: a main form with a button that opens a
// modal form, an edit, and a label a timer counts up in; run() drives it
// with a script through the headless backend and gives the outcome.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UiDriver.h"
#include "platform/ui/ScriptRunner.h"

namespace thalvane::platform::testing {

// The main form, the modal form and their controls.
struct ScriptedForm {
  std::unique_ptr<HeadlessBackend> backend = make_headless_backend(0);
  Application app{*backend};
  PlainForm main{app, "main"};
  Form modal{app};
  Button open{main}, close{modal};
  Edit edit{main};
  Label count{main};
  Timer timer{app};

  ScriptedForm() {
    main.color = colors::navy;
    open.name = "open";
    open.caption = "Open";
    open.set_bounds(10, 10, 80, 25);
    open.on_click = [this] { modal.show_modal(); };
    modal.name = "modal";
    modal.border = FormBorder::none;
    modal.set_position(300, 300);
    modal.set_client_size(100, 50);
    close.name = "close";
    close.set_bounds(0, 0, 100, 50);
    close.modal_result = ModalResult::ok;
    edit.name = "edit";
    edit.set_bounds(10, 50, 100, 21);
    count.name = "count";
    count.set_bounds(10, 100, 100, 13);
    count.caption = "0";
    timer.set_interval(100);
    timer.on_timer = [this] { count.caption = std::to_string(std::stoi(count.caption) + 1); };
    timer.start();
  }

  // Runs the script, with the commands added; the runner's outcome ("" when
  // it passed).
  std::string run(const std::string& text, const std::vector<AddedCommand>& added = {}) {
    std::vector<AddedCommandForm> forms;
    for (const AddedCommand& command : added) forms.push_back(command.form);
    Script script = parse_script(text, forms);
    EXPECT_EQ(script.error, "");
    ScriptRunner runner(app, backend->clock(), backend->recording_desktop(), std::move(script), "test.script");
    for (const AddedCommand& command : added) runner.add_command(command.form.word, command.start);
    backend->set_event_source([&runner] { return runner.next_event(); });
    app.run(main);
    backend->set_event_source({});
    return runner.outcome();
  }
};

}  // namespace thalvane::platform::testing
