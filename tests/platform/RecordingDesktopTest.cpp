// The headless desktop: every request kept with its arguments, documents
// opening and no mail program by default (the .eml file written where the
// caller said, as on a machine without one), and the answers a test sets.
#include "platform/headless/RecordingDesktop.h"

#include <gtest/gtest.h>

#include "platform/TempFolder.h"
#include "platform/headless/HeadlessBackend.h"

namespace thalvane::platform {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

// The two references point into the object that backend owns, so backend has to stay declared
// before them: it is then built first and destroyed last.
struct Recorded {
  std::unique_ptr<HeadlessBackend> backend = make_headless_backend(0);
  DesktopServices& desktop = backend->desktop();
  RecordingDesktop& recording = backend->recording_desktop();
  TempFolder folder;
  MailMessage message;

  Recorded() {
    message.to = "scores@thalvane.example";
    message.subject = "THALVANE Score Submission";
    message.body = "NICK NAME:Nelson";
    // The attachment is a real file under the temporary folder, since the saved message is later
    // searched for it. It lies in BAZE, but the message names it by its last part, SK1.OBJ.
    message.attachments = {folder.write("BAZE/SK1.OBJ", "table")};
  }
};

TEST(RecordingDesktop, KeepsEveryRequestAndAnswersAsAMachineWithoutAMailProgram) {
  Recorded r;
  EXPECT_EQ(r.desktop.open_with_default_program("help/help.htm"), "");
  // Nothing here creates outbox beforehand; the handoff has to make the folder itself when it
  // falls back to a file.
  const MailHandoff handoff = r.desktop.hand_to_mail_program(r.message, r.folder.path() / "outbox");
  EXPECT_FALSE(handoff.by_mail_program);
  EXPECT_EQ(handoff.error, "there is no mail program");
  // The file name comes from the subject, with each space turned into an underscore.
  EXPECT_EQ(handoff.saved_file, r.folder.path() / "outbox" / "THALVANE_Score_Submission.eml");
  EXPECT_NE(testing::read_text(handoff.saved_file).find("filename=\"SK1.OBJ\""), std::string::npos);

  const auto& requests = r.recording.requests();
  // Requests are kept in the order they were made. The size is asserted because the lines below
  // index the list.
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].kind, DesktopRequest::Kind::open);
  EXPECT_EQ(requests[0].target, "help/help.htm");
  EXPECT_EQ(requests[1].kind, DesktopRequest::Kind::mail);
  EXPECT_EQ(requests[1].message.to, r.message.to);
  EXPECT_EQ(requests[1].message.body, r.message.body);
  EXPECT_EQ(requests[1].message.attachments, r.message.attachments);
  EXPECT_EQ(requests[1].fallback_folder, r.folder.path() / "outbox");
}

TEST(RecordingDesktop, AnswersAsSet) {
  Recorded r;
  r.recording.set_opens(false);
  r.recording.set_has_mail_program(true);
  EXPECT_EQ(r.desktop.open_with_default_program("help/help.htm"), "no program could open help/help.htm");
  const MailHandoff handoff = r.desktop.hand_to_mail_program(r.message, r.folder.path() / "outbox");
  EXPECT_TRUE(handoff.by_mail_program);
  EXPECT_EQ(handoff.error, "");
  // The folder was not there before the call, so its absence shows that the fallback did not even
  // begin.
  EXPECT_FALSE(fs::exists(r.folder.path() / "outbox")) << "the mail program took it: no file";
  EXPECT_EQ(r.recording.requests().size(), 2u) << "refused requests are recorded too";
  r.recording.clear();
  EXPECT_TRUE(r.recording.requests().empty());
}

}  // namespace
}  // namespace thalvane::platform
