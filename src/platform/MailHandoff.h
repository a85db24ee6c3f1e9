// Handing a prepared message to the user's mail program: its compose window
// opens with the address, subject, body and attachments filled in, and the
// player sends it from there. Without a mail program the message is saved as
// an .eml file, which the game names to the player.
#pragma once

#include <filesystem>
#include <string>

#include "platform/MimeMessage.h"
#include "platform/core/Clock.h"

namespace thalvane::platform {

struct MailHandoff {
  bool by_mail_program = false;      // the mail program took the message
  std::filesystem::path saved_file;  // otherwise the .eml file written instead, if any
  std::string error;                 // why the mail program did not take it (and why saving failed, if it did)
};

// Gives message to xdg-email; when that is missing or fails, writes it into
// fallback_folder as an .eml file named after the subject (never over an
// older one). clock keeps the window alive while the mail program starts.
MailHandoff hand_to_mail_program(const MailMessage& message, const std::filesystem::path& fallback_folder,
                                 Clock& clock);

}  // namespace thalvane::platform
