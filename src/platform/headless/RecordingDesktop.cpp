// Requests kept as asked; the answers those of a desktop set up as chosen.
#include "platform/headless/RecordingDesktop.h"

#include "platform/MailFile.h"

namespace thalvane::platform {

std::string RecordingDesktop::open_with_default_program(const std::string& target) {
  DesktopRequest request;
  request.target = target;
  requests_.push_back(std::move(request));
  return opens_ ? "" : "no program could open " + target;
}

MailHandoff RecordingDesktop::hand_to_mail_program(const MailMessage& message,
                                                   const std::filesystem::path& fallback_folder) {
  DesktopRequest request;
  request.kind = DesktopRequest::Kind::mail;
  request.message = message;
  request.fallback_folder = fallback_folder;
  if (!has_mail_program_) {
    MailHandoff saved = save_mail_file(message, fallback_folder, "there is no mail program");
    request.saved_file = saved.saved_file;
    requests_.push_back(std::move(request));
    return saved;
  }
  requests_.push_back(std::move(request));
  return {true, {}, {}};  // taken by the mail program
}

}  // namespace thalvane::platform
