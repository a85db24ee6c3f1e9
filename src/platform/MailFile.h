// The message file written when no mail program takes a message: the
// standard .eml form (MimeMessage.h), which any mail program opens as a
// message ready to send.
#pragma once

#include <filesystem>
#include <string>

#include "platform/DesktopServices.h"

namespace thalvane::platform {

// Writes message into folder (made when missing) as an .eml file named after
// the subject, never over an older one. why_not_sent says why the mail
// program did not take it; the result carries it as its error, with the
// reason the file could not be written either when that failed.
MailHandoff save_mail_file(const MailMessage& message, const std::filesystem::path& folder, std::string why_not_sent);

}  // namespace thalvane::platform
