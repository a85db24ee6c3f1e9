// The message the score submission sends: to the score-collection address,
// a fixed subject, the player's entries as one line of body, and the three
// hall of fame table files attached whatever the check boxes say (the
// score page reads the tables; the boxes only tell it which to publish).
#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "platform/MimeMessage.h"

namespace thalvane {

constexpr const char* kScoreSubmissionSubject = "THALVANE Score Submission";

// What the player filled in on the score submission screen.
struct ScoreSubmission {
  std::string nick_name;
  std::string contact_address;
  bool mission_table = true, death_match_table = true, campaign_table = true;
  std::array<std::string, 3> comments;
};

// The body: "NICK NAME:<nick> EMAIL:<address> Score included:", then
// "MISSION ", "DEATH-M ", "CAMPAIGN " for the ticked tables, then
// " c1:<comment 1> c2:<comment 2> c3:<comment 3>".
std::string score_submission_body(const ScoreSubmission& entries);

// The whole message, the table files of tables 1, 2 and 3 attached in order.
platform::MailMessage score_submission_message(const ScoreSubmission& entries, const std::string& address,
                                               const std::array<std::filesystem::path, 3>& table_files);

}  // namespace thalvane
