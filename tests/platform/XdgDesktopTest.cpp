// The desktop's own programs behind the desktop services: the target handed
// to xdg-open as its one argument, the message to xdg-email word for word,
// and the .eml file written when the mail program is missing or fails.
#include "platform/XdgDesktop.h"

#include <gtest/gtest.h>

#include "platform/FakeProgram.h"

namespace thalvane::platform {
namespace {

namespace fs = std::filesystem;
using testing::FakeProgram;
using testing::TempFolder;

struct Desktop {
  VirtualClock clock;
  XdgDesktop xdg{clock};
  DesktopServices& services = xdg;
};

TEST(XdgDesktopOpen, HandsTheTargetToXdgOpenAsItsOneArgument) {
  const FakeProgram opener("xdg-open", 0);
  Desktop desktop;
  for (const auto& target : testing::tricky_arguments()) {
    if (target.empty()) continue;
    EXPECT_EQ(desktop.services.open_with_default_program(target), "") << target;
    EXPECT_EQ(opener.arguments(), std::vector<std::string>{target});
  }
  // A leading dash would make xdg-open take the name for an option; the "./" in front keeps it the
  // same file but plainly a path.
  EXPECT_EQ(desktop.services.open_with_default_program("-help.htm"), "");
  EXPECT_EQ(opener.arguments(), std::vector<std::string>{"./-help.htm"}) << "a name is never read as an option";
}

TEST(XdgDesktopOpen, SaysWhyWhenTheOpenerIsMissingOrFails) {
  Desktop desktop;
  {
    const FakeProgram nothing("", 0, true);
    const std::string error = desktop.services.open_with_default_program("help/help.htm");
    EXPECT_NE(error.find("xdg-open"), std::string::npos) << error;
  }
  // The opener is now found but exits with 3, so the error has to name both the target and the
  // status, where the missing program above needs only its name in the text.
  const FakeProgram opener("xdg-open", 3);
  EXPECT_EQ(desktop.services.open_with_default_program("help/help.htm"),
            "xdg-open could not open help/help.htm (exit status 3)");
}

// Googletest builds a new fixture for each test, so a test may change the message or fill the
// outbox without touching the others.
class XdgDesktopMail : public ::testing::Test {
 protected:
  XdgDesktopMail() {
    message.to = "scores@thalvane.example";
    message.subject = "THALVANE Score Submission";
    // The command substitution, quotes and backticks would be changed or run if the text passed
    // through a shell; the tests expect them back unchanged.
    message.body = "NICK NAME:$(touch injected); EMAIL:\"a b\" Score included: c1:`x` c2:'y' c3:";
    for (const char* name : {"SK1.OBJ", "SK2.OBJ", "SK3.OBJ"}) {
      // The folder name has a space, so a path that was split into words would show up as extra
      // arguments. Each table's content is simply its own name.
      message.attachments.push_back(tables.write(std::string("my tables/") + name, name));
    }
  }
  TempFolder tables;
  TempFolder outbox;
  MailMessage message;
  Desktop desktop;
};

TEST_F(XdgDesktopMail, GivesXdgEmailTheMessageWordForWord) {
  const FakeProgram mailer("xdg-email", 0);
  const MailHandoff handoff = desktop.services.hand_to_mail_program(message, outbox.path());
  EXPECT_TRUE(handoff.by_mail_program);
  EXPECT_EQ(handoff.error, "");
  const std::vector<std::string> expected = {
      "--subject", message.subject, "--body", message.body,
      "--attach", message.attachments[0].string(), "--attach", message.attachments[1].string(),
      "--attach", message.attachments[2].string(), "scores@thalvane.example"};
  EXPECT_EQ(mailer.arguments(), expected);
  // No .eml file is written when the mail program took the message.
  EXPECT_TRUE(fs::is_empty(outbox.path()));
  // This file would exist if a shell had run the touch command in the body.
  EXPECT_FALSE(fs::exists(mailer.folder() / "injected"));
}

TEST_F(XdgDesktopMail, WithoutAnAddressPassesNone) {
  const FakeProgram mailer("xdg-email", 0);
  message.to.clear();
  message.attachments.clear();
  desktop.services.hand_to_mail_program(message, outbox.path());
  // The address is left out altogether: an empty string as a fifth argument would fail the
  // comparison.
  EXPECT_EQ(mailer.arguments(), (std::vector<std::string>{"--subject", message.subject, "--body", message.body}));
}

TEST_F(XdgDesktopMail, SavesAnEmlFileWhenTheMailProgramIsMissingOrFails) {
  struct Case {
    const char* program;  // "" = no xdg-email on PATH
    int status;
    const char* reason;
    const char* file;
  };
  // The order matters, since both cases save into the same folder: the first takes the plain name
  // made from the subject, with underscores for spaces, and the second must then move on to "-2".
  const Case cases[] = {
      {"", 0, "xdg-email", "THALVANE_Score_Submission.eml"},
      {"xdg-email", 3, "exit status 3", "THALVANE_Score_Submission-2.eml"},
  };
  for (const auto& c : cases) {
    const FakeProgram mailer(c.program, c.status, true);
    const MailHandoff handoff = desktop.services.hand_to_mail_program(message, outbox.path() / "mail");
    EXPECT_FALSE(handoff.by_mail_program);
    EXPECT_NE(handoff.error.find(c.reason), std::string::npos) << handoff.error;
    EXPECT_EQ(handoff.saved_file, outbox.path() / "mail" / c.file) << "never over an older file";
    const std::string text = testing::read_text(handoff.saved_file);
    EXPECT_NE(text.find("Subject: THALVANE Score Submission\r\n"), std::string::npos);
    EXPECT_NE(text.find("filename=\"SK3.OBJ\""), std::string::npos);
  }
}

TEST_F(XdgDesktopMail, SaysSoWhenNeitherWayWorks) {
  const FakeProgram nothing("", 0, true);
  // SK4.OBJ is named but was never written, so building the .eml file fails as well as the mail
  // program. The error must name the file, and nothing half written may stay in the outbox.
  message.attachments.push_back(tables.path() / "SK4.OBJ");
  const MailHandoff handoff = desktop.services.hand_to_mail_program(message, outbox.path());
  EXPECT_FALSE(handoff.by_mail_program);
  EXPECT_TRUE(handoff.saved_file.empty());
  EXPECT_NE(handoff.error.find("cannot save the message either"), std::string::npos) << handoff.error;
  EXPECT_NE(handoff.error.find("SK4.OBJ"), std::string::npos) << handoff.error;
  EXPECT_TRUE(fs::is_empty(outbox.path()));
}

}  // namespace
}  // namespace thalvane::platform
