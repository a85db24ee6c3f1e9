// Assembling the score submission message.
#include "extras/ScoreSubmissionMessage.h"

namespace thalvane {

// Puts the player's entries into one line of text and wraps that, with address, subject and
// attachments, into a mail value; nothing is sent here.
std::string score_submission_body(const ScoreSubmission& e) {
  std::string body = "NICK NAME:" + e.nick_name + " EMAIL:" + e.contact_address + " Score included:";
  if (e.mission_table) body += "MISSION ";
  if (e.death_match_table) body += "DEATH-M ";
  if (e.campaign_table) body += "CAMPAIGN ";
  // An empty comment still gets its label, so c1 to c3 are in each body.
  for (std::size_t k = 0; k < e.comments.size(); ++k) body += " c" + std::to_string(k + 1) + ":" + e.comments[k];
  return body;
}

platform::MailMessage score_submission_message(const ScoreSubmission& entries, const std::string& address,
                                               const std::array<std::filesystem::path, 3>& table_files) {
  return {address, kScoreSubmissionSubject, score_submission_body(entries), {table_files.begin(), table_files.end()}};
}

}  // namespace thalvane
