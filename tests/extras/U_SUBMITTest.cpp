// The score submission as the player meets it, over the hall of fame: the
// message it assembles, SEND handing it to the mail program or, without
// one, saving it as a message file that the player is told about, and
// CLEAR and BACK.
#include "extras/U_SUBMIT.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/ScopedEnv.h"
#include "platform/TempFolder.h"
#include "support/ScreenFixture.h"

namespace thalvane {
namespace {

namespace fs = std::filesystem;

// Each ticked table adds its word and a space, and the comments begin with a space of their own.
// That is why two spaces stand before c1 when a table is ticked and one when none is. Empty
// entries keep their labels.
TEST(ScoreSubmissionBody, ListsTheEntriesAndTheTickedTablesInOneLine) {
  ScoreSubmission all;
  // A new submission has all three tables ticked, so only the texts need filling in here.
  all.nick_name = "Nelson", all.contact_address = "h.nelson@example.org", all.comments = {"one", "two", "three"};
  ScoreSubmission none = all;
  none.mission_table = none.death_match_table = none.campaign_table = false;
  ScoreSubmission campaign_only;
  campaign_only.mission_table = campaign_only.death_match_table = false;
  const struct {
    const char* what;
    ScoreSubmission entries;
    const char* body;
  } cases[] = {
      {"every table", all,
       "NICK NAME:Nelson EMAIL:h.nelson@example.org Score included:MISSION DEATH-M CAMPAIGN  c1:one c2:two c3:three"},
      {"no table", none, "NICK NAME:Nelson EMAIL:h.nelson@example.org Score included: c1:one c2:two c3:three"},
      {"nothing filled in", campaign_only, "NICK NAME: EMAIL: Score included:CAMPAIGN  c1: c2: c3:"},
  };
  for (const auto& c : cases) EXPECT_EQ(score_submission_body(c.entries), c.body) << c.what;
}

// Binary mode keeps the line ends as they are in the file, so the test sees exactly what was
// written.
std::string file_text(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The screen over a plain form, with the player's settings in a folder of
// the test's own.
struct SubmissionRig {
  // The folder and the variable are declared before the rig and the window, so both are in place
  // by the time those are built.
  SubmissionRig() : xdg("XDG_CONFIG_HOME", config.path().string()), window(rig.context()) {}
  // Stands in for the player's desktop: it keeps the messages it is asked to mail, and a test
  // chooses whether it has a mail program.
  platform::RecordingDesktop& desktop() { return rig.ui.backend().recording_desktop(); }
  // Opens the screen and fills it in as a player would.
  void open_and_fill() {
    // The name is typed without a click first, because the screen opens with the focus on that
    // edit. The click on the death match box unticks it, since all three boxes start ticked.
    rig.ui.then([this] { window.show_modal(); })
        .type("Nelson")
        .click_on("edEMAIL")
        .type("h.nelson@example.org")
        .click_on("cbDEATHMATCH")
        .click_on("edCOMMENT2")
        .type("England expects");
  }

  platform::testing::TempFolder config;
  platform::testing::ScopedEnv xdg;
  testing::ScreenRig rig;
  U_SUBMIT window;
};

TEST(ScoreSubmission, SendWithoutAMailProgramSavesTheMessageAndSaysWhere) {
  SubmissionRig s;
  // The window exists already but reads its settings later, so writing the file at this point
  // still takes effect.
  s.config.write("thalvane/settings.ini", "[scores]\nsubmission_address = hall@club.example\n");
  fs::remove(s.rig.tree.root() / "BAZE" / "SK3.OBJ");  // never written yet: an empty table goes
  s.open_and_fill();
  std::string told;
  s.rig.ui.then([&] { testing::save_screenshot(s.rig.ui.app(), "U_SUBMIT filled in"); })
      .click_on("btSEND")
      .then([&] {
        testing::save_screenshot(s.rig.ui.app(), "U_SUBMIT saved without a mail program");
        // A failed assertion leaves only this step. The remaining steps still run, and the checks
        // on told after the run then fail as well.
        ASSERT_EQ(s.rig.ui.app().active_form()->name, "dialog");
        told = testing::shown_texts(s.rig.ui.app());
      })
      .key(platform::KEY_ENTER)
      .then([&] { EXPECT_EQ(s.rig.ui.app().active_form(), &s.window) << "the screen stays"; });
  s.rig.run();
  // The folder is looked for after the run, inside the rig's own data tree and beside BAZE.
  const fs::path folder = s.rig.tree.root() / "MAIL";
  ASSERT_TRUE(fs::is_directory(folder));
  const fs::path file = folder / "THALVANE_Score_Submission.eml";
  ASSERT_TRUE(fs::exists(file));
  EXPECT_NE(told.find(file.string()), std::string::npos) << told;
  EXPECT_NE(told.find("hall@club.example"), std::string::npos) << told;
  const std::string eml = file_text(file);
  EXPECT_NE(eml.find("To: hall@club.example"), std::string::npos);
  EXPECT_NE(eml.find("Subject: THALVANE Score Submission"), std::string::npos);
  for (const char* table : {"SK1.OBJ", "SK2.OBJ", "SK3.OBJ"}) {
    EXPECT_NE(eml.find("filename=\"" + std::string(table) + "\""), std::string::npos) << table << " attached";
  }
  // Sending first writes a table that does not exist yet, so that there are always three files to
  // attach. An empty one takes 780 bytes.
  EXPECT_EQ(fs::file_size(s.rig.tree.root() / "BAZE" / "SK3.OBJ"), 780u) << "the missing table was written";
  // The desktop is asked once even though it has no mail program. The message is saved to a file
  // only after that request has failed.
  const auto& asked = s.desktop().requests();
  ASSERT_EQ(asked.size(), 1u);
  // DEATH-M is left out because its box was unticked, and the comment stays in the second place
  // with the first and third empty.
  EXPECT_EQ(asked[0].message.body,
            "NICK NAME:Nelson EMAIL:h.nelson@example.org Score included:MISSION CAMPAIGN  c1: c2:England expects c3:");
}

TEST(ScoreSubmission, SendHandsTheMessageWithItsThreeTablesToTheMailProgram) {
  SubmissionRig s;
  // Has to be set before the steps run, since SEND finds out only when it is clicked.
  s.desktop().set_has_mail_program(true);
  s.open_and_fill();
  s.rig.ui.click_on("btSEND").then([&] {
    EXPECT_EQ(s.rig.ui.app().active_form(), &s.window) << "nothing to tell: the mail program shows the message";
  });
  s.rig.run();
  const auto& asked = s.desktop().requests();
  ASSERT_EQ(asked.size(), 1u);
  const platform::MailMessage& m = asked[0].message;
  EXPECT_EQ(m.to, "scores@thalvane.example") << "the default address";
  EXPECT_EQ(m.subject, "THALVANE Score Submission");
  ASSERT_EQ(m.attachments.size(), 3u);
  for (int t = 1; t <= 3; ++t) {
    // Tables are numbered from 1 and attachments from 0, so SK1.OBJ is expected at index 0. The
    // order matters as well as the presence.
    const fs::path& file = m.attachments[std::size_t(t - 1)];
    EXPECT_EQ(file, s.rig.tree.root() / "BAZE" / ("SK" + std::to_string(t) + ".OBJ"));
    // Another program opens these files and may have a different working directory, so a relative
    // path would not do.
    EXPECT_TRUE(file.is_absolute());
    EXPECT_TRUE(fs::exists(file));
  }
  EXPECT_FALSE(fs::exists(s.rig.tree.root() / "MAIL")) << "no message file when the mail program took it";
}

TEST(ScoreSubmission, SendThatCanNeitherMailNorSaveIsAnError) {
  SubmissionRig s;
  // A plain file of that name keeps the folder from being created. The stream is a temporary and
  // closes at the end of this statement, so the file is on the disk before SEND is clicked. The
  // desktop has no mail program by default, which closes the other way out.
  std::ofstream(s.rig.tree.root() / "MAIL") << "a file where the folder should be";
  std::string told;
  s.rig.ui.then([&] { s.window.show_modal(); }).click_on("btSEND").then([&] {
    told = testing::shown_texts(s.rig.ui.app());
  }).key(platform::KEY_ENTER);
  s.rig.run();
  EXPECT_NE(told.find("Error while trying to send email"), std::string::npos) << told;
}

TEST(ScoreSubmission, ClearEmptiesTheEntriesAndTicksEveryTableAndBackCloses) {
  SubmissionRig s;
  s.open_and_fill();
  bool closed = false;
  // Confirms that the box is unticked beforehand, or the check after CLEAR would prove nothing
  // about it.
  s.rig.ui.then([&] { EXPECT_FALSE(s.window.entries().death_match_table); })
      .click_on("btCLEAR")
      .then([&] {
        const ScoreSubmission e = s.window.entries();
        // The joined text is empty only if all five entries are.
        EXPECT_EQ(e.nick_name + e.contact_address + e.comments[0] + e.comments[1] + e.comments[2], "");
        EXPECT_TRUE(e.mission_table && e.death_match_table && e.campaign_table);
      })
      .click_on("btBACK")
      .then([&] { closed = !s.window.visible(); });
  s.rig.run();
  EXPECT_TRUE(closed);
  // Neither CLEAR nor BACK may hand anything to the mail program.
  EXPECT_TRUE(s.desktop().requests().empty());
}

// The screen says where the tables go; an address the settings refuse
// leaves the default.
TEST(ScoreSubmission, NamesTheCollectionAddressOfTheSettings) {
  // A missing address and a blank one differ: without the line the default is used, while a line
  // with nothing after the equals sign means that there is no address and the player enters one in
  // the mail program.
  const struct {
    const char* file;
    const char* shown;
  } cases[] = {
      {"", "The three score tables go by e-mail to scores@thalvane.example"},
      {"[scores]\nsubmission_address = -x@evil.example\n", "The three score tables go by e-mail to scores@thalvane.example"},
      {"[scores]\nsubmission_address =\n", "Your mail program asks for the address to send to."},
  };
  for (const auto& c : cases) {
    // Each case gets a new rig, and with it an empty settings folder, so nothing carries over from
    // the case before.
    SubmissionRig s;
    s.config.write("thalvane/settings.ini", c.file);
    s.rig.ui.then([&] { s.window.show_modal(); }).then([&] {
      EXPECT_EQ(s.rig.ui.app().find_control("lbTO")->caption, c.shown) << c.file;
    });
    s.rig.run();
  }
}

}  // namespace
}  // namespace thalvane
