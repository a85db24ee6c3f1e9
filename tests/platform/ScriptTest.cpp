// The script language: what a line means, which lines are refused with
// their number, and the runner driving a form: passing scripts, a failing
// check naming its line, screenshots, scripts that expect the end, the hint,
// and what the desktop was asked and answers.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>

#include "ScriptedForm.h"
#include "TempFolder.h"

namespace thalvane::platform {
namespace {

using testing::ScriptedForm;
using testing::TempFolder;

TEST(ScriptParse, ReadsEveryCommandWithItsArguments) {
  const Script script = parse_script(
      "# a comment\n"
      "\n"
      "click 10 20 right   # after a command\n"
      "drag 1 2 3 4\n"
      "key ctrl+s\n"
      "type \"say \\\"hi\\\"\"\n"
      "expect-pixel 1 2 3 4 5 6\n"
      "expect-control-text lbLog \"a\\nb\"\r\n"
      "expect-exit 100\n");
  // An error ends the test here, before the commands are indexed below.
  ASSERT_EQ(script.error, "");
  ASSERT_EQ(script.commands.size(), 7u);
  const auto& c = script.commands;
  EXPECT_EQ(c[0].line, 3);
  EXPECT_EQ(c[0].button, MouseButton::right);
  // The trailing word "right" goes into the button field and is not counted among the numbers.
  EXPECT_EQ(c[0].numbers, (std::vector<int>{10, 20}));
  // A command that takes a button but names none gets the left one.
  EXPECT_EQ(c[1].button, MouseButton::left);
  // A letter key is held as its capital whatever case the script used; Shift is told by the
  // modifiers alone.
  EXPECT_EQ(c[2].key.key, 'S');
  EXPECT_TRUE(c[2].key.modifiers.control);
  // Inside quotes a backslash keeps the next quote from ending the text, so the quotes around hi
  // become part of it.
  EXPECT_EQ(c[3].text, "say \"hi\"");
  EXPECT_EQ(c[4].numbers.size(), 6u);
  EXPECT_EQ(c[5].word, "lbLog");
  // The two characters \n in a quoted text become one line break, so a check can cover a label of
  // several lines. The carriage return that ends this script line is dropped and does not get into
  // the text.
  EXPECT_EQ(c[5].text, "a\nb");
  EXPECT_EQ(c[6].op, ScriptOp::expect_exit);
}

TEST(ScriptParse, ReadsTheCommandsThatNeedNoPixels) {
  // These commands name their target by caption, name or text. A caption or searched text is
  // quoted and lands in text, while a bare word such as a control's name lands in word.
  const Script script = parse_script(
      "click-text \"Open\" right\n"
      "click-control btExit\n"
      "desktop mail-works\n"
      "expect-hint \"SELECT\"\n"
      "expect-opened \"help.htm\"\n"
      "expect-mail \"SK1.OBJ\"\n");
  ASSERT_EQ(script.error, "");
  ASSERT_EQ(script.commands.size(), 6u);
  const auto& c = script.commands;
  EXPECT_EQ(c[0].op, ScriptOp::click_text);
  EXPECT_EQ(c[0].text, "Open");
  EXPECT_EQ(c[0].button, MouseButton::right);
  EXPECT_EQ(c[1].word, "btExit");
  EXPECT_EQ(c[1].button, MouseButton::left);
  EXPECT_EQ(c[2].word, "mail-works");
  EXPECT_EQ(c[5].op, ScriptOp::expect_mail);
  EXPECT_EQ(c[5].text, "SK1.OBJ");
}

TEST(ScriptParse, NamesTheFirstBadLine) {
  struct Case {
    const char* script;
    const char* error;
  };
  // Each script has one mistake. The messages begin with "line N" and no file name, as the parser
  // is given only the text; the runner's own failures begin with the script's name instead.
  for (const Case& c : {
           Case{"wait 10\njump 1 2", "line 2: unknown command \"jump\""},
           Case{"click 10", "line 1: click needs more arguments"},
           Case{"click 10 x", "line 1: \"x\" is not a whole number"},
           Case{"click 1 2 sideways", "line 1: \"sideways\" is not a mouse button (left, right or middle)"},
           Case{"move 1 2 3", "line 1: too many arguments for move"},
           Case{"key hyper+q", "line 1: \"hyper+q\" is not a key name"},
           Case{"type hello", "line 1: type takes a text in double quotes"},
           Case{"\n\nexpect-text \"open", "line 3: the text has no closing quote"},
           Case{"desktop open-maybe", "line 1: \"open-maybe\" is not a desktop answer (open-works, open-fails, "
                                      "mail-works or mail-missing)"},
           Case{"click-text Open", "line 1: click-text takes a text in double quotes"},
       }) {
    // The whole message is compared, so a change of wording in the parser has to be made here too.
    EXPECT_EQ(parse_script(c.script).error, c.error) << c.script;
  }
}

TEST(KeyNames, NameKeysAndModifiersWithoutRegardToCase) {
  struct Case {
    const char* name;
    int key;
    bool control, shift, alt;
  };
  // Letters and digits are expected as their character codes, with letters as capitals, and the
  // other keys as KEY_ constants. Modifiers may be stacked in front of the key, as in
  // shift+alt+Tab.
  for (const Case& c : {Case{"Enter", KEY_ENTER, false, false, false}, Case{"ESCAPE", KEY_ESCAPE, false, false, false},
                        Case{"F11", KEY_F11, false, false, false}, Case{"a", 'A', false, false, false},
                        Case{"7", '7', false, false, false}, Case{"Ctrl+S", 'S', true, false, false},
                        Case{"shift+alt+Tab", KEY_TAB, false, true, true}, Case{"PageDown", KEY_PAGE_DOWN, false, false, false}}) {
    const auto key = parse_key_name(c.name);
    // The result is empty for an unknown name, so it has to be checked before it is read through.
    ASSERT_TRUE(key) << c.name;
    EXPECT_EQ(key->key, c.key) << c.name;
    EXPECT_EQ(key->modifiers.control, c.control) << c.name;
    EXPECT_EQ(key->modifiers.shift, c.shift) << c.name;
    EXPECT_EQ(key->modifiers.alt, c.alt) << c.name;
  }
  // Near misses are refused: function keys outside F1 to F12, a modifier without a key, a known
  // name with an extra letter, and an empty part before the plus.
  for (const char* bad : {"F13", "F0", "ctrl+", "enterr", "+a"}) EXPECT_FALSE(parse_key_name(bad)) << bad;
}

TEST(ScriptRunner, PassesAScriptThroughAModalLoop) {
  ScriptedForm f;
  // The click at 50,20 opens the modal form, and the script goes on inside its loop. The timer
  // ticks every 100 ms there too, so after the 250 ms wait the label reads 2. The click at 350,325
  // closes the form, and the one at 20,60 puts the focus in the edit box, without which the typed
  // text would not arrive there.
  EXPECT_EQ(f.run("expect-form main\n"
                  "expect-text \"Open\"\n"
                  "expect-pixel 400 400 0 0 128\n"
                  "click 50 20\n"
                  "expect-form modal\n"
                  "wait 250\n"
                  "expect-control-text count \"2\"\n"
                  "click 350 325\n"
                  "expect-form main\n"
                  "click 20 60\n"
                  "type \"Nelson\"\n"
                  "key Backspace\n"
                  "expect-control-text edit \"Nelso\"\n"
                  "expect-enabled edit\n"),
            "");
}

TEST(ScriptRunner, AFailedCheckEndsTheRunNamingItsLine) {
  struct Case {
    const char* script;
    const char* outcome;
  };
  for (const Case& c : {
           Case{"wait 10\nexpect-form modal\nclick 50 20", "test.script:2: expect-form failed: the active form is \"main\""},
           Case{"expect-text \"Close\"", "test.script:1: expect-text failed: \"Close\" is not on the screen"},
           Case{"expect-no-text \"Open\"", "test.script:1: expect-no-text failed: \"Open\" is shown at 36,16"},
           Case{"expect-pixel 400 400 0 0 100 20", "test.script:1: expect-pixel failed: the pixel is 0 0 128"},
           Case{"expect-pixel 900 0 0 0 0", "test.script:1: expect-pixel failed: the point lies outside the 800 x 600 surface"},
           Case{"expect-control-text edit \"x\"", "test.script:1: expect-control-text failed: its text is \"\""},
           Case{"expect-disabled edit", "test.script:1: expect-disabled failed: it is enabled"},
           Case{"expect-enabled nothing", "test.script:1: expect-enabled failed: no shown form has a control \"nothing\""},
           Case{"expect-exit 50", "test.script:1: expect-exit failed: the program is still running"},
           Case{"wait-form modal 50", "test.script:1: wait-form failed: the active form is \"main\""},
           Case{"expect-hint \"Open\"", "test.script:1: expect-hint failed: no hint is shown"},
           Case{"expect-opened \"help\"", "test.script:1: expect-opened failed: nothing was opened"},
           Case{"expect-mail \"SK1\"", "test.script:1: expect-mail failed: no message was handed to the mail program"},
       }) {
    // Each case gets a new form, so nothing that one script did can reach the next.
    ScriptedForm f;
    EXPECT_EQ(f.run(c.script), c.outcome) << c.script;
  }
}

TEST(ScriptRunner, ExpectExitPassesWhenTheProgramEnds) {
  ScriptedForm f;
  // This replaces the button's usual click, which opens the modal form, with one that ends the
  // program.
  f.open.on_click = [&f] { f.main.close(); };
  EXPECT_EQ(f.run("click 50 20\nexpect-exit 100\n"), "");
  ScriptedForm g;
  g.open.on_click = [&g] { g.main.close(); };
  EXPECT_EQ(g.run("click 50 20\nwait 10\n"), "test.script:2: the program ended before this line ran");
}

// A form that comes by itself (here on the timer's first tick, at 100 ms)
// ends the wait when it comes, not when the wait's time is up.
TEST(ScriptRunner, WaitFormEndsAsSoonAsTheFormTakesInput) {
  ScriptedForm f;
  f.timer.on_timer = [&f] {
    // show_modal does not return until the modal form closes, and timers go on ticking in its
    // loop. Without the stop a later tick would call show_modal again inside the first call.
    f.timer.stop();
    f.modal.show_modal();
  };
  EXPECT_EQ(f.run("wait-form modal 5000\nexpect-form modal\n"), "");
  EXPECT_GE(f.backend->clock().monotonic_ms(), 100u);
  // Both bounds are needed: at least 100 ms shows that the tick brought the form, and less than
  // 1000 ms that the wait did not use up its 5000 ms.
  EXPECT_LT(f.backend->clock().monotonic_ms(), 1000u);
}

// A hold is real time, for a test that acts on the running program from
// outside (tests/app/EndSignalTest.cpp ends the program during one).
TEST(ScriptRunner, HoldLetsRealTimePassWithTheProgramRunning) {
  ScriptedForm f;
  // The time is taken from the system's steady clock, because the headless backend's clock is
  // virtual and can move on without real time passing.
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(f.run("hold 60\nexpect-form main\n"), "");
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(60));
}

// An added command that types one "x" an event, as many as its number asks,
// after the given number of calls in which it lets time pass; it fails
// when asked for more than 5, and calls step on every call.
class TypeX final : public ScriptAction {
 public:
  TypeX(int count, std::function<void()> step) : left_(count), step_(std::move(step)) {}
  std::optional<InputEvent> next_event() override {
    // This comes before the checks so that the hook runs even on calls that give no event. A test
    // can thereby act on the program while the action is still idle.
    if (step_) step_();
    // Once done or failed the action gives no more events, which also keeps left_ from going below
    // zero.
    if (done() || !failure().empty()) return std::nullopt;
    // The count is compared before it is lowered, so with 3 the first three calls return nothing
    // and the fourth gives the first "x". For a count of 3 the events come on calls four, five and
    // six.
    if (idle_-- > 0) return std::nullopt;
    --left_;
    InputEvent typed;
    typed.kind = EventKind::text;
    typed.text = "x";
    return typed;
  }
  // This turns true as soon as the last event is handed out, before the form has handled it. The
  // runner therefore has to deliver that event before it starts the next line.
  bool done() const override { return left_ == 0; }
  // left_ only falls, so a count of 5 or less cannot fail later on, and a count of 6 fails from
  // the start, before anything is typed.
  std::string failure() const override { return left_ > 5 ? "no more than 5 x" : ""; }

 private:
  int left_;
  int idle_ = 3;
  // May be empty, which is why it is tested before each call.
  std::function<void()> step_;
};

AddedCommand type_x(std::function<void()> step = {}) {
  // The first part tells the parser the command's word and that it takes one whole number. The
  // second makes a new action for a script line, with numbers[0] as the count. The step is
  // captured by value, so it outlives this call.
  return {{"type-x", "n"}, [step](const ScriptCommand& line) { return std::make_unique<TypeX>(line.numbers[0], step); }};
}

TEST(ScriptParse, ReadsTheCommandsAProgramAdds) {
  // The parser needs just the form of an added command, not the function that makes its action.
  // Its arguments are checked like those of the built-in ones, and without the form the word is
  // unknown.
  const Script script = parse_script("type-x 3\n", {type_x().form});
  ASSERT_EQ(script.error, "");
  EXPECT_EQ(script.commands[0].op, ScriptOp::added);
  EXPECT_EQ(script.commands[0].added_word, "type-x");
  EXPECT_EQ(script.commands[0].numbers, std::vector<int>{3});
  EXPECT_EQ(parse_script("type-x three\n", {type_x().form}).error, "line 1: \"three\" is not a whole number");
  EXPECT_EQ(parse_script("type-x 3\n").error, "line 1: unknown command \"type-x\"");
}

// The next line waits for the action; its failure, or the program's end
// while it runs, names the action's line.
TEST(ScriptRunner, AnAddedCommandRunsItsActionToItsEnd) {
  ScriptedForm f;
  EXPECT_EQ(f.run("click 20 60\ntype-x 3\nexpect-control-text edit \"xxx\"\n", {type_x()}), "");
  ScriptedForm g;
  EXPECT_EQ(g.run("wait 10\ntype-x 6\nwait 10\n", {type_x()}), "test.script:2: type-x failed: no more than 5 x");
  ScriptedForm h;
  // The step closes the main form on the action's first call, while it is still idle. The action
  // has begun but not finished, so its own line is named and not the one after it.
  EXPECT_EQ(h.run("type-x 2\nwait 10\n", {type_x([&h] { h.main.close(); })}),
            "test.script:1: the program ended before this line ran");
}

TEST(ScriptRunner, WritesAScreenshotAsPng) {
  TempFolder folder;
  const std::string file = (folder.path() / "shot.png").string();
  ScriptedForm f;
  EXPECT_EQ(f.run("screenshot " + file + "\n"), "");
  const std::string bytes = testing::read_text(file);
  // substr throws when its start lies past the end, so an empty file has to stop the test here.
  ASSERT_GT(bytes.size(), 8u);
  // A PNG file starts with one byte that is not text, and the letters follow it.
  EXPECT_EQ(bytes.substr(1, 3), "PNG");
  ScriptedForm g;
  // The folders on this path do not exist, and the command does not create them. Only the start of
  // the message is compared, since the rest depends on the temporary folder.
  EXPECT_EQ(g.run("screenshot " + (folder.path() / "no" / "such" / "shot.png").string() + "\n").rfind("test.script:1: screenshot failed: cannot write", 0), 0u);
}

TEST(ScriptRunner, DragPressesMovesAndLetsGoWithTheButtonHeld) {
  ScriptedForm f;
  PaintBox map(f.main);
  // With the box at 200,200 the handlers see the script's points less 200: the drag runs from
  // 10,10 to 50,30.
  map.set_bounds(200, 200, 100, 100);
  std::vector<std::string> seen;
  const auto note = [&seen](const char* what, const MouseArgs& a) {
    seen.push_back(std::string(what) + " " + std::to_string(a.x) + "," + std::to_string(a.y));
  };
  map.on_mouse_down = [&](const MouseArgs& a) { note(a.button == MouseButton::right ? "right down" : "down", a); };
  map.on_mouse_move = [&](const MouseArgs& a) { note("move", a); };
  map.on_mouse_up = [&](const MouseArgs& a) { note("up", a); };
  EXPECT_EQ(f.run("drag 210 210 250 230 right\n"), "");
  // The pointer first moves to the start and presses there. The way of 40 by 20 is then cut into
  // four moves of 10 by 5, so a handler sees points in between, and the button is let go at the
  // end point.
  EXPECT_EQ(seen, (std::vector<std::string>{"move 10,10", "right down 10,10", "move 20,15", "move 30,20", "move 40,25",
                                            "move 50,30", "up 50,30"}));
}

TEST(ScriptRunner, ExpectHintReadsTheHintShownNow) {
  ScriptedForm f;
  f.open.hint = "Opens the modal form";
  // The hint comes up only after the pointer has rested on the button, which the 600 ms allow for.
  // A part of the hint is enough for a match.
  EXPECT_EQ(f.run("move 50 20\nwait 600\nexpect-hint \"the modal\"\n"), "");
  ScriptedForm g;
  g.open.hint = "Opens the modal form";
  // A failed check quotes the whole hint, so the reader of the log sees what was there.
  EXPECT_EQ(g.run("move 50 20\nwait 600\nexpect-hint \"Closes\"\n"),
            "test.script:3: expect-hint failed: the hint is \"Opens the modal form\"");
}

// A button whose click shows a text only while it pauses: expect-seen finds
// it afterwards, until the next input line; expect-text cannot.
TEST(ScriptRunner, ExpectSeenFindsWhatWasShownDuringABlockingWait) {
  const auto busy = [](ScriptedForm& f) {
    // The timer writes its count into the same label, so a tick would overwrite the texts this
    // test looks for.
    f.timer.stop();
    f.open.on_click = [&f] {
      f.count.caption = "BUSY";
      // The wait puts the changed label on the screen before the handler goes on. By the time the
      // script's next line runs the label already says DONE, so a look at the present screen
      // cannot find BUSY.
      f.app.clock().wait(500);
      f.count.caption = "DONE";
    };
  };
  ScriptedForm f;
  busy(f);
  // Both texts were shown since the click, so expect-seen finds either, although only DONE is
  // still there.
  EXPECT_EQ(f.run("click 50 20\nexpect-no-text \"BUSY\"\nexpect-seen \"BUSY\"\nexpect-seen \"DONE\"\n"), "");
  ScriptedForm g;
  busy(g);
  // The first check passes. The move is an input line and starts the record afresh, so the same
  // check fails after it.
  EXPECT_EQ(g.run("click 50 20\nexpect-seen \"BUSY\"\nmove 60 20\nexpect-seen \"BUSY\"\n"),
            "test.script:4: expect-seen failed: \"BUSY\" was not shown since the last input line");
}

// Buttons that open the help page and hand a message to the mail program,
// showing the answers in a label.
struct DesktopForm : ScriptedForm {
  Button help{main}, mail{main};
  Label answer{main};
  // Two folders, so that the attachment and the saved messages do not mix. They are members
  // because the click handlers use them for as long as the form runs.
  TempFolder tables, outbox;

  DesktopForm() {
    help.caption = "Help";
    help.set_bounds(100, 10, 80, 25);
    help.on_click = [this] {
      // An empty answer means that the page was opened; any other is the reason, which the label
      // shows as it is.
      const std::string error = app.desktop().open_with_default_program("help/help.htm");
      answer.caption = error.empty() ? "opened" : error;
    };
    mail.caption = "Mail";
    mail.set_bounds(190, 10, 80, 25);
    mail.on_click = [this] {
      MailMessage message{"scores@thalvane.example", "THALVANE Score Submission", "NICK NAME:Nelson", {}};
      // The file is written anew at each click under the same name, so it is there however often
      // the script sends.
      message.attachments = {tables.write("BAZE/SK1.OBJ", "table")};
      const MailHandoff handoff = app.desktop().hand_to_mail_program(message, outbox.path());
      // Only the last part of the path is shown, because the temporary folder differs from run to
      // run and the script compares the whole label.
      answer.caption = handoff.by_mail_program ? "sent" : "saved " + handoff.saved_file.filename().string();
    };
    answer.name = "answer";
    answer.set_bounds(10, 130, 300, 13);
  }
};

TEST(ScriptRunner, ChecksWhatTheDesktopWasAskedAndSetsItsAnswers) {
  DesktopForm f;
  // The answers set by desktop hold until they are changed, so each one is put back before the
  // next part. expect-mail looks in the subject, the body, the address and the attachments' names,
  // while expect-mail-file looks in the saved file. The last message is saved with -2 because the
  // first file is still in the outbox; the one the mail program took left no file.
  EXPECT_EQ(f.run("click-text \"Help\"\n"
                  "expect-opened \"help.htm\"\n"
                  "expect-control-text answer \"opened\"\n"
                  "desktop open-fails\n"
                  "click-text \"Help\"\n"
                  "expect-control-text answer \"no program could open help/help.htm\"\n"
                  "desktop open-works\n"
                  "click-text \"Help\"\n"
                  "expect-control-text answer \"opened\"\n"
                  "click-text \"Mail\"\n"
                  "expect-control-text answer \"saved THALVANE_Score_Submission.eml\"\n"
                  "expect-mail \"Score Submission\"\n"
                  "expect-mail \"Nelson\"\n"
                  "expect-mail \"scores@\"\n"
                  "expect-mail \"SK1.OBJ\"\n"
                  "expect-mail-file \"filename=\\\"SK1.OBJ\\\"\"\n"
                  "expect-mail-file \"NICK NAME:Nelson\"\n"
                  "desktop mail-works\n"
                  "click-text \"Mail\"\n"
                  "expect-control-text answer \"sent\"\n"
                  "desktop mail-missing\n"
                  "click-text \"Mail\"\n"
                  "expect-control-text answer \"saved THALVANE_Score_Submission-2.eml\"\n"),
            "");
  // Three clicks on Help and three on Mail, with the refused opening counted like the others.
  EXPECT_EQ(f.backend->recording_desktop().requests().size(), 6u);
}

TEST(ScriptRunner, DesktopChecksSayWhatWasAsked) {
  struct Case {
    const char* script;
    const char* outcome;
  };
  // The outcomes tell apart a request that was never made from one that does not match. In the
  // third case the message was handed over, but as the mail program took it there is no file to
  // search.
  for (const Case& c : {
           Case{"click-text \"Help\"\nexpect-opened \"manual\"",
                "test.script:2: expect-opened failed: what was opened: \"help/help.htm\""},
           Case{"click-text \"Mail\"\nclick-text \"Mail\"\nexpect-mail \"Drake\"",
                "test.script:3: expect-mail failed: none of the 2 messages handed to the mail program holds it"},
           Case{"desktop mail-works\nclick-text \"Mail\"\nexpect-mail-file \"Nelson\"",
                "test.script:3: expect-mail-file failed: no message was saved as a file"},
           Case{"click-text \"Mail\"\nexpect-mail-file \"Drake\"",
                "test.script:2: expect-mail-file failed: none of the 1 saved messages' files holds it"},
       }) {
    DesktopForm f;
    EXPECT_EQ(f.run(c.script), c.outcome) << c.script;
  }
  DesktopForm gone;  // a file saved, then taken away
  // The old handler is copied into the new one before it is replaced, so the message is still
  // saved first. The folder is then removed, leaving a recorded path with no file behind it.
  gone.mail.on_click = [&gone, click = gone.mail.on_click] {
    click();
    std::filesystem::remove_all(gone.outbox.path());
  };
  // The text has to be found right after the prefix, so its position equals the prefix's length.
  // What follows it is not compared, as it would hold the temporary path.
  EXPECT_EQ(gone.run("click-text \"Mail\"\nexpect-mail-file \"Nelson\"").find("expect-mail-file failed: the message's file"),
            std::string("test.script:2: ").size());
}

TEST(ScriptRunner, KeysWithModifiersHoldTheModifierKeys) {
  ScriptedForm f;
  bool control_held = false;
  // With key_preview the form gets the key before the control that has the focus.
  f.main.key_preview = true;
  f.main.on_key_down = [&](int& key, Modifiers modifiers) {
    // Both sources are checked together: the modifiers passed with the event and the backend's key
    // state at that moment. Other keys are passed over, so a key-down for Ctrl itself could not
    // change the result.
    if (key == 'S') control_held = modifiers.control && f.backend->key_is_down(KEY_CONTROL);
  };
  EXPECT_EQ(f.run("key ctrl+s\n"), "");
  EXPECT_TRUE(control_held);
  // A modifier left down would affect the keys and clicks of later script lines.
  EXPECT_FALSE(f.backend->key_is_down(KEY_CONTROL)) << "let go afterwards";
}

}  // namespace
}  // namespace thalvane::platform
