// The desktop's services the game uses: opening a document (the help page)
// or an address with its default program, and handing a prepared message to
// the mail program. The game reaches them through its backend: the window
// backend starts the desktop's own programs (XdgDesktop.h), the headless
// backend and scripted runs only record what they were asked
// (headless/RecordingDesktop.h).
#pragma once

#include <filesystem>
#include <string>

#include "platform/MimeMessage.h"

namespace thalvane::platform {

// What became of a message handed to the mail program.
struct MailHandoff {
  bool by_mail_program = false;      // the mail program took the message
  std::filesystem::path saved_file;  // otherwise the .eml file written instead, if any
  std::string error;                 // why the mail program did not take it (and why saving failed, if it did)
};

class DesktopServices {
 public:
  virtual ~DesktopServices() = default;

  // Hands target (a file path or a URL) to its default program. "" when it
  // was handed over, else a message for the player saying why not.
  virtual std::string open_with_default_program(const std::string& target) = 0;
  // Gives message to the mail program, whose compose window opens with the
  // address, subject, body and attachments filled in, for the player to send.
  // When there is none or it fails, the message is written into
  // fallback_folder as an .eml file named after the subject (never over an
  // older one), which the game names to the player.
  virtual MailHandoff hand_to_mail_program(const MailMessage& message,
                                           const std::filesystem::path& fallback_folder) = 0;
};

}  // namespace thalvane::platform
