// The headless script language (docs/script.md): one command a line, '#'
// starts a comment, texts in double quotes. Parsing checks every line
// before anything runs, so a bad line is reported with its number.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/InputEvent.h"
#include "platform/ui/KeyNames.h"

namespace thalvane::platform {

enum class ScriptOp : std::uint8_t {
  move, click, click_text, click_control, down, up, drag, key, type, wait, hold, screenshot, desktop,
  expect_pixel, expect_text, expect_no_text, expect_seen, expect_control_text, expect_form, expect_enabled, expect_disabled,
  expect_hint, expect_opened, expect_mail, expect_exit,
};

// How the desktop of a scripted run answers (the desktop command).
constexpr const char* kDesktopAnswers[] = {"open-works", "open-fails", "mail-works", "mail-missing"};

struct ScriptCommand {
  ScriptOp op = ScriptOp::wait;
  int line = 0;                 // 1-based line in the script
  std::vector<int> numbers;     // coordinates, milliseconds, colours, in the order written
  std::string word;             // a control or form name, a file name, a desktop answer
  std::string text;             // a quoted text
  MouseButton button = MouseButton::left;
  NamedKey key;
};

struct Script {
  std::vector<ScriptCommand> commands;
  std::string error;  // "line N: ..." for the first bad line; empty when all are good
};

Script parse_script(std::string_view source);
// The word a script writes for op ("expect-form").
const char* script_command_word(ScriptOp op);

}  // namespace thalvane::platform
