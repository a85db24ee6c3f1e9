// The message box, the yes/no question, and the open and save dialogs:
// names that would leave the folder are refused, the open dialog takes
// only files that exist, the save dialog adds the pattern's extension.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "TempFolder.h"
#include "UiDriver.h"

namespace thalvane::platform {
namespace {

using testing::PlainForm;
using testing::TempFolder;
using testing::UiDriver;

// The steps queued after the first one run while message_box is still waiting inside it. That is
// how they can look at the box and press its button, and why returned turns true only after OK.
TEST(MessageBox, ShowsItsLinesUntilConfirmed) {
  UiDriver ui;
  PlainForm main(ui.app());
  bool returned = false;
  ui.then([&] {
    message_box(ui.app(), "OUT OF RESOURCES\nsecond line", "Error");
    returned = true;
  });
  ui.then([&] {
    EXPECT_EQ(ui.app().active_form()->caption, "Error");
    EXPECT_EQ(ui.app().find_control("dialog_text")->caption, "OUT OF RESOURCES\nsecond line");
    bool second_line_shown = false;
    // The caption holds both lines in one string, but the search wants a drawn text that is
    // exactly "second line". It succeeds only if the box splits the caption at the newline and
    // draws each line by itself.
    for (const auto& t : ui.app().screen_texts()) second_line_shown |= t.text == "second line";
    EXPECT_TRUE(second_line_shown);
  }).click_on("OK").then([&] { EXPECT_TRUE(returned); });
  ui.run(main);
  // Checked again after the run, because an expectation inside a step counts for nothing if the
  // script never reached that step.
  EXPECT_TRUE(returned);
}

struct AnswerCase {
  const char* what;
  // Queues the input on the driver; nothing is pressed until the test calls run.
  std::function<void(UiDriver&)> answer;
  bool expected;
};

class YesNo : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(YesNo, ReturnsTheAnswer) {
  UiDriver ui;
  PlainForm main(ui.app());
  // Starts without a value, so a question that never returned fails the No cases too: an empty
  // optional is not equal to false.
  std::optional<bool> answer;
  ui.then([&] { answer = ask_yes_no(ui.app(), "Are you sure you want to quit the mission?"); });
  GetParam().answer(ui);
  ui.then([] {});
  ui.run(main);
  EXPECT_EQ(answer, GetParam().expected) << GetParam().what;
}

// Enter gives Yes. Escape and closing the window both give No, so leaving the question without
// choosing counts as a refusal.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, YesNo,
    ::testing::Values(AnswerCase{"Enter", [](UiDriver& ui) { ui.key(KEY_ENTER); }, true},
                      AnswerCase{"Escape", [](UiDriver& ui) { ui.key(KEY_ESCAPE); }, false},
                      AnswerCase{"the Yes button", [](UiDriver& ui) { ui.click_on("Yes"); }, true},
                      AnswerCase{"the No button", [](UiDriver& ui) { ui.click_on("No"); }, false},
                      AnswerCase{"closing the window", [](UiDriver& ui) {
                        InputEvent close;
                        close.kind = EventKind::close_requested;
                        ui.event(close);
                      }, false}));

// A folder of saved games and one other file.
struct DialogFixture {
  // The order of these members matters: main is built from ui.app(), so ui must be declared before
  // it, and it is also destroyed after it.
  UiDriver ui;
  PlainForm main{ui.app()};
  TempFolder folder;
  std::optional<std::string> chosen;
  bool returned = false;
  // Two names fit "*.sav", one of them only if case is ignored, and notes.txt does not fit. The
  // tests below count on exactly these three files.
  DialogFixture() {
    folder.write("Cm_US_Midway T3.sav", "x");
    folder.write("B.SAV", "x");
    folder.write("notes.txt", "x");
  }
  FileDialogOptions options() const { return {folder.path(), "*.sav", "Thalvane  Save game", ""}; }
  // Only queues the call. The dialog opens once run() starts the script, and steps queued after
  // this one act on the open dialog. The returned flag tells a cancelled dialog, which leaves
  // chosen empty, from one that never came back.
  void open() { ui.then([this] { chosen = open_file_dialog(ui.app(), options()); returned = true; }); }
  // The proposed name is captured by value because the step runs later, inside run(), when the
  // parameter no longer exists.
  void save(const std::string& proposed = "") {
    ui.then([this, proposed] {
      FileDialogOptions with_name = options();
      with_name.file_name = proposed;
      chosen = save_file_dialog(ui.app(), with_name);
      returned = true;
    });
  }
  // Call this last, after every step of the test has been queued; chosen has its result only
  // afterwards.
  void run() {
    ui.then([] {});
    ui.run(main);
    EXPECT_TRUE(returned);
  }
};

class UnsafeName : public ::testing::TestWithParam<const char*> {};

// The first Enter offers the name and brings up the refusal as a form named "dialog". The second
// Enter closes that, and save_dialog must be the active form again. Escape then cancels it, so no
// name comes out.
TEST_P(UnsafeName, IsRefusedAndTheDialogStaysOpen) {
  DialogFixture f;
  f.save();
  f.ui.type(GetParam()).key(KEY_ENTER)
      .then([&] { EXPECT_EQ(f.ui.app().active_form()->name, "dialog") << "the refusal is shown"; })
      .key(KEY_ENTER)
      .then([&] { EXPECT_EQ(f.ui.app().active_form()->name, "save_dialog"); })
      .key(KEY_ESCAPE);
  f.run();
  EXPECT_EQ(f.chosen, std::nullopt);
}

// The names cover the parent folder, the folder itself, a subfolder, an absolute path and no name
// at all. The backslash is refused as well, although a Linux file name may contain one.
INSTANTIATE_TEST_SUITE_P(Dialogs, UnsafeName,
                         ::testing::Values("../escape", "..", "sub/game.sav", "/etc/passwd", "sub\\game.sav", "",
                                           "."));

// The typed name has no extension, so ".sav" from the pattern "*.sav" is put behind it. The result
// is the name alone, without the folder, and no such file has to exist.
TEST(SaveDialog, AddsThePatternsExtensionToABareName) {
  DialogFixture f;
  f.save();
  f.ui.type("Ms_GE_North Cape T1").key(KEY_ENTER);
  f.run();
  EXPECT_EQ(f.chosen, "Ms_GE_North Cape T1.sav");
}

// The field shows the proposed name as it was given, without an extension. Cancel gives no value
// at all, not the proposed name.
TEST(SaveDialog, ProposesItsNameAndCancelGivesNone) {
  DialogFixture f;
  f.save("Cm_US_Midway T4");
  f.ui.then([&] { EXPECT_EQ(f.ui.app().find_control("file_name")->caption, "Cm_US_Midway T4"); }).click_on("Cancel");
  f.run();
  EXPECT_EQ(f.chosen, std::nullopt);
}

// The proposed name is selected: a typed name takes its place, Enter keeps it.
TEST(SaveDialog, ATypedNameReplacesTheProposedOne) {
  // If the proposed text were not selected, typing would add to it and the first pass would not
  // give "my game.sav". The second pass presses Enter alone and gets the proposed name with its
  // extension.
  for (const bool typed : {true, false}) {
    DialogFixture f;
    f.save("Cm_US_Midway T4");
    if (typed) f.ui.type("my game");
    f.ui.key(KEY_ENTER);
    f.run();
    EXPECT_EQ(f.chosen, typed ? "my game.sav" : "Cm_US_Midway T4.sav");
  }
}

TEST(OpenDialog, ListsTheMatchingFilesAndTakesAListedOne) {
  DialogFixture f;
  f.open();
  f.ui.then([&] {
    auto* list = dynamic_cast<ListBox*>(f.ui.app().find_control("files"));
    // A failed ASSERT leaves only this lambda, not the test, so the remaining steps still run. The
    // pointer is also null when the control exists but is not a ListBox.
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->items, (std::vector<std::string>{"B.SAV", "Cm_US_Midway T3.sav"})) << "case-blind, no notes.txt";
    // Index 1 is the second line of the sorted list, "Cm_US_Midway T3.sav". The handler is called
    // by hand after the index is set, and OK then takes that line.
    list->set_item_index(1);
    list->on_click();
  }).click_on("OK");
  f.run();
  EXPECT_EQ(f.chosen, "Cm_US_Midway T3.sav");
}

TEST(OpenDialog, RefusesAMissingFileAndFindsOneWrittenInAnotherCase) {
  DialogFixture f;
  f.open();
  // The missing name brings up a message, which the second Enter closes with the open dialog still
  // there. set_text then replaces the whole refused name, and "b.sav" finds B.SAV.
  f.ui.type("missing.sav").key(KEY_ENTER)
      .then([&] { EXPECT_EQ(f.ui.app().active_form()->name, "dialog"); })
      .key(KEY_ENTER)
      .then([&] { static_cast<Edit*>(f.ui.app().find_control("file_name"))->set_text("b.sav"); })
      .key(KEY_ENTER);
  f.run();
  EXPECT_EQ(f.chosen, "B.SAV") << "the file's own name";
}

// The user's saves over the data tree's: each name once, the first folder's
// file when both have it, the newest on top.
TEST(OpenDialog, ListsSeveralFoldersNewestFirstAndTakesTheFirstFoldersFile) {
  namespace fs = std::filesystem;
  TempFolder user, tree;
  const auto now = fs::file_time_type::clock::now();
  // Sets each file's time backwards from one shared moment, so the order does not depend on how
  // fast the files are written.
  const auto written = [&](const TempFolder& folder, const char* name, int minutes_ago) {
    fs::last_write_time(folder.write(name, "x"), now - std::chrono::minutes(minutes_ago));
  };
  // By age the listed order is skagerrak (10 minutes), narvik (20), midway (30). If the tree's
  // copy of midway lent its time of 1 minute, midway would come first. notes.txt is the newest
  // file but does not fit the pattern.
  written(user, "midway t3.sav", 30);
  written(user, "skagerrak t7.sav", 10);
  written(tree, "Midway T3.sav", 1);  // the user's copy of this name wins, with its own time
  written(tree, "narvik t1.sav", 20);
  written(tree, "notes.txt", 0);
  FileDialogOptions options{user.path(), "*.sav", "Thalvane  load game", ""};
  options.more_folders = {tree.path()};
  options.order = FileOrder::newest_first;
  EXPECT_EQ(list_dialog_files(options),
            (std::vector<std::string>{"skagerrak t7.sav", "narvik t1.sav", "midway t3.sav"}));
  // The lookup ignores case and gives the full path in the file's own spelling. Both folders hold
  // this name, and the path must lead to the user's copy.
  EXPECT_EQ(find_listed_file(options, "MIDWAY T3.SAV"), user.path() / "midway t3.sav");
  EXPECT_EQ(find_listed_file(options, "narvik t1.sav"), tree.path() / "narvik t1.sav");
  EXPECT_EQ(find_listed_file(options, "../narvik t1.sav"), std::nullopt) << "never outside the folders";
  options.order = FileOrder::by_name;
  EXPECT_EQ(list_dialog_files(options),
            (std::vector<std::string>{"midway t3.sav", "narvik t1.sav", "skagerrak t7.sav"}));
}

// Labelled files (the autosaves) come first under their heading, the
// folder's files under theirs; a heading is no choice, a label is its file.
TEST(OpenDialog, ListsLabelledFilesApartAndTakesOneByItsLabel) {
  DialogFixture f;
  TempFolder elsewhere;
  // The file lies outside the dialog's own folder, so its label is the only way to reach it.
  const auto labelled = elsewhere.write("autosave-7.sav", "x");
  auto options = f.options();
  options.labelled = {{"Midway, turn 4, 21 Dec 08:40:12", labelled}};
  options.labelled_heading = "-- AUTOSAVES --";
  options.files_heading = "-- SAVED GAMES --";
  EXPECT_EQ(dialog_lines(options), (std::vector<std::string>{"-- AUTOSAVES --", "Midway, turn 4, 21 Dec 08:40:12",
                                                             "-- SAVED GAMES --", "B.SAV", "Cm_US_Midway T3.sav"}));
  EXPECT_EQ(find_listed_file(options, "Midway, turn 4, 21 Dec 08:40:12"), labelled);
  EXPECT_EQ(find_listed_file(options, "autosave-7.sav"), std::nullopt) << "not by its name, which is not listed";
  // Queued by hand because open() would use the fixture's plain options. The local options are
  // captured by reference and live until run() has finished.
  f.ui.then([&] {
    f.chosen = open_file_dialog(f.ui.app(), options);
    f.returned = true;
  });
  f.ui.then([&] {
    auto* list = dynamic_cast<ListBox*>(f.ui.app().find_control("files"));
    ASSERT_NE(list, nullptr);
    for (const int line : {0, 2, 1}) {  // the headings change nothing
      list->set_item_index(line);
      list->on_click();
      EXPECT_EQ(f.ui.app().find_control("file_name")->caption, line == 1 ? list->items[1] : "") << line;
    }
  }).click_on("OK");
  f.run();
  EXPECT_EQ(f.chosen, "Midway, turn 4, 21 Dec 08:40:12") << "the label, which find_listed_file turns into its file";
  EXPECT_EQ(dialog_lines(f.options()), (std::vector<std::string>{"B.SAV", "Cm_US_Midway T3.sav"})) << "no headings";
}

TEST(FilePattern, MatchesWithoutRegardToCase) {
  struct Case {
    const char* name;
    const char* pattern;
    bool matches;
  };
  // The pattern has to cover the whole name, so "game.sav.txt" fails "*.sav". A question mark
  // stands for exactly one character, a star also for none, and an empty pattern does not match
  // "x".
  for (const Case& c : {Case{"game.sav", "*.sav", true}, Case{"GAME.SAV", "*.sav", true},
                        Case{"game.sav.txt", "*.sav", false}, Case{"a.sav", "?.sav", true},
                        Case{"ab.sav", "?.sav", false}, Case{"anything", "*", true}, Case{"", "*", true},
                        Case{"x", "", false}}) {
    EXPECT_EQ(matches_pattern(c.name, c.pattern), c.matches) << c.name << " / " << c.pattern;
  }
}

}  // namespace
}  // namespace thalvane::platform
