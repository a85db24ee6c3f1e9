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
  move, click, click_text, click_control, down, up, drag, key, type, wait, wait_form, hold, screenshot, desktop,
  expect_pixel, expect_text, expect_no_text, expect_seen, expect_control_text, expect_form, expect_enabled, expect_disabled,
  expect_hint, expect_opened, expect_mail, expect_mail_file, expect_exit,
  added,  // a command the program added to the language (ScriptCommand::added_word)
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
  std::string added_word;       // the word of an added command ("autoplay")
};

// A command that a program adds to the language for its own runs: its word
// and its arguments' letters, as Script.cpp's table writes them (n a whole
// number, o an optional one, w a word, s a quoted text).
struct AddedCommandForm {
  std::string word;
  std::string arguments;
};

struct Script {
  std::vector<ScriptCommand> commands;
  std::string error;  // "line N: ..." for the first bad line; empty when all are good
};

Script parse_script(std::string_view source, const std::vector<AddedCommandForm>& added = {});
// The word a script writes for the command ("expect-form").
std::string script_command_word(const ScriptCommand& command);

}  // namespace thalvane::platform
