// Parsing by a table of commands: each names its arguments by letters
// (n number, w word, s quoted text, k key name, b an optional mouse button,
// o an optional number, a a desktop answer).
#include "platform/ui/Script.h"

#include <charconv>
#include <optional>

#include "platform/ui/TextLayout.h"

namespace thalvane::platform {

namespace {

// Turns script text into a list of ScriptCommand values, one line at a time. parse_script joins
// the built-in forms with the caller's own and hands each line to parse_line, which splits it into
// tokens, finds the form by the first one and has take_arguments match the rest against the form's
// letters. A failure travels up as a reason in words, an empty string meaning success. The first
// failure ends the parse, and no commands are returned with it.
struct CommandForm {
  const char* word;
  ScriptOp op;
  const char* arguments;
};

// Arguments are matched by position, so optional letters belong at the end: "click 10 20" fills
// two numbers and leaves the button at its default.
constexpr CommandForm kCommands[] = {
    {"move", ScriptOp::move, "nn"},
    {"click", ScriptOp::click, "nnb"},
    {"click-text", ScriptOp::click_text, "sb"},
    {"click-control", ScriptOp::click_control, "wb"},
    {"down", ScriptOp::down, "nnb"},
    {"up", ScriptOp::up, "nnb"},
    {"drag", ScriptOp::drag, "nnnnb"},
    {"key", ScriptOp::key, "k"},
    {"type", ScriptOp::type, "s"},
    {"wait", ScriptOp::wait, "n"},
    {"wait-form", ScriptOp::wait_form, "wn"},
    {"hold", ScriptOp::hold, "n"},
    {"screenshot", ScriptOp::screenshot, "w"},
    {"desktop", ScriptOp::desktop, "a"},
    {"expect-pixel", ScriptOp::expect_pixel, "nnnnno"},
    {"expect-text", ScriptOp::expect_text, "s"},
    {"expect-no-text", ScriptOp::expect_no_text, "s"},
    {"expect-seen", ScriptOp::expect_seen, "s"},
    {"expect-control-text", ScriptOp::expect_control_text, "ws"},
    {"expect-form", ScriptOp::expect_form, "w"},
    {"expect-enabled", ScriptOp::expect_enabled, "w"},
    {"expect-disabled", ScriptOp::expect_disabled, "w"},
    {"expect-hint", ScriptOp::expect_hint, "s"},
    {"expect-opened", ScriptOp::expect_opened, "s"},
    {"expect-mail", ScriptOp::expect_mail, "s"},
    {"expect-mail-file", ScriptOp::expect_mail_file, "s"},
    {"expect-exit", ScriptOp::expect_exit, "n"},
};

// quoted tells a text from a bare word with the same characters, and lets an empty text "" count
// as a token.
struct Token {
  std::string text;
  bool quoted = false;
};

// The tokens of a line up to its comment; error set on an unclosed quote.
std::vector<Token> tokenize(std::string_view line, std::string& error) {
  std::vector<Token> tokens;
  std::size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t') {
      ++i;
    } else if (line[i] == '#') {
      // A # starts a comment only where a token could begin; in a#b it is part of the word, since
      // a word runs to the next blank.
      break;
    } else if (line[i] == '"') {
      Token token{"", true};
      for (++i; i < line.size() && line[i] != '"'; ++i) {
        // A backslash keeps the next character as it is, so \" does not end the text, except that
        // \n becomes a line break. As the last character of the line it stands for itself.
        if (line[i] == '\\' && i + 1 < line.size()) {
          token.text += line[++i] == 'n' ? '\n' : line[i];
        } else {
          token.text += line[i];
        }
      }
      // The loop stops at the closing quote or at the end of the line, and only the second is an
      // error. The token is added either way, but parse_line drops the tokens once error is set.
      if (i >= line.size()) error = "the text has no closing quote";
      ++i;
      tokens.push_back(std::move(token));
    } else {
      const std::size_t end = line.find_first_of(" \t", i);
      tokens.push_back({std::string(line.substr(i, end == std::string_view::npos ? end : end - i)), false});
      i = end == std::string_view::npos ? line.size() : end;
    }
  }
  return tokens;
}

std::optional<int> number_of(const Token& token) {
  int value = 0;
  const char* end = token.text.data() + token.text.size();
  const auto [stop, ec] = std::from_chars(token.text.data(), end, value);
  // The number must fill the whole token: 12px stops early, 99999999999 does not fit an int, and a
  // quoted "12" is a text. A leading minus is accepted, a plus is not.
  if (token.quoted || ec != std::errc() || stop != end) return std::nullopt;
  return value;
}

bool is_desktop_answer(const std::string& word) {
  for (const char* answer : kDesktopAnswers) {
    if (word == answer) return true;
  }
  return false;
}

std::optional<MouseButton> button_of(const std::string& word) {
  if (word == "left") return MouseButton::left;
  if (word == "right") return MouseButton::right;
  if (word == "middle") return MouseButton::middle;
  return std::nullopt;
}

// Fills the part of command that an argument of kind names from token; a
// reason when the token does not fit.
std::string take_argument(char kind, const CommandForm& form, const Token& token, ScriptCommand& command) {
  if (kind == 'n' || kind == 'o') {
    const auto value = number_of(token);
    if (!value) return "\"" + token.text + "\" is not a whole number";
    // Numbers are kept in the order written, so expect-pixel yields five, or six when its optional
    // last one is given.
    command.numbers.push_back(*value);
  } else if (kind == 'b') {
    const auto button = button_of(token.text);
    if (!button) return "\"" + token.text + "\" is not a mouse button (left, right or middle)";
    command.button = *button;
  } else if (kind == 'k') {
    const auto key = parse_key_name(token.text);
    if (!key) return "\"" + token.text + "\" is not a key name";
    command.key = *key;
  } else if (kind == 's') {
    if (!token.quoted) return std::string(form.word) + " takes a text in double quotes";
    command.text = token.text;
  } else if (kind == 'a' && !is_desktop_answer(token.text)) {
    return "\"" + token.text + "\" is not a desktop answer (open-works, open-fails, mail-works or mail-missing)";
  } else {
    // Takes w, and also an a whose answer passed the test above; both end up in word.
    command.word = token.text;
  }
  return "";
}

// Fills command from the tokens after the command word; a reason when they do not fit.
std::string take_arguments(const CommandForm& form, const std::vector<Token>& tokens, ScriptCommand& command) {
  // Token 0 is the command word, already matched by parse_line.
  std::size_t next = 1;
  for (const char* kind = form.arguments; *kind; ++kind) {
    const bool optional = *kind == 'b' || *kind == 'o';
    if (next >= tokens.size()) {
      // Goes on to the next letter and does not stop, so a required argument further on would
      // still be reported as absent.
      if (optional) continue;
      return std::string(form.word) + " needs more arguments";
    }
    const std::string error = take_argument(*kind, form, tokens[next++], command);
    if (!error.empty()) return error;
  }
  if (next < tokens.size()) return "too many arguments for " + std::string(form.word);
  return "";
}

// The built-in commands, then the program's own.
std::vector<CommandForm> forms_with(const std::vector<AddedCommandForm>& added) {
  std::vector<CommandForm> forms(std::begin(kCommands), std::end(kCommands));
  // The forms point into the strings of added, which must therefore outlive them. Coming after the
  // built-in ones, an added form cannot replace a built-in word, because parse_line takes the
  // first match.
  for (const AddedCommandForm& a : added) forms.push_back({a.word.c_str(), ScriptOp::added, a.arguments.c_str()});
  return forms;
}

// The command of one line; a reason when the line is bad. Empty lines give none.
std::string parse_line(std::string_view line, int number, const std::vector<CommandForm>& forms,
                       std::vector<ScriptCommand>& out) {
  std::string error;
  const std::vector<Token> tokens = tokenize(line, error);
  if (!error.empty()) return error;
  // A blank line or one with only a comment is good and adds no command.
  if (tokens.empty()) return "";
  for (const CommandForm& form : forms) {
    // A quoted first token never matches, so a line starting with "move" in quotes ends as an
    // unknown command.
    if (tokens[0].quoted || tokens[0].text != form.word) continue;
    ScriptCommand command;
    command.op = form.op;
    command.line = number;
    // The program's own commands share one op, so the word is what tells them apart later.
    if (form.op == ScriptOp::added) command.added_word = form.word;
    error = take_arguments(form, tokens, command);
    // The command is added only once its arguments fit, so a bad line leaves out unchanged.
    if (error.empty()) out.push_back(std::move(command));
    return error;
  }
  return "unknown command \"" + tokens[0].text + "\"";
}

}  // namespace

std::string script_command_word(const ScriptCommand& command) {
  if (command.op == ScriptOp::added) return command.added_word;
  for (const CommandForm& form : kCommands) {
    if (form.op == command.op) return form.word;
  }
  // Reached only for an op that has no entry in the table.
  return "command";
}

Script parse_script(std::string_view source, const std::vector<AddedCommandForm>& added) {
  const std::vector<CommandForm> forms = forms_with(added);
  Script script;
  int number = 0;
  for (const std::string& line : split_lines(source)) {
    // Counted before parsing, so the first line is 1, and blank and comment lines count too; the
    // number in a message is the line's place in the source.
    ++number;
    const std::string error = parse_line(line, number, forms, script.commands);
    if (!error.empty()) {
      script.error = "line " + std::to_string(number) + ": " + error;
      // The good commands before the bad line go as well, so a script with an error holds none
      // that could be run.
      script.commands.clear();
      return script;
    }
  }
  return script;
}

}  // namespace thalvane::platform
