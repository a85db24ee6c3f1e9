// The desktop services of a real session: the desktop's opener (xdg-open)
// for documents and addresses, its mail hand-off (xdg-email) for messages,
// with the .eml file when that is missing or fails. Both are started from an
// argument vector, never through a shell (ChildProcess.h).
#pragma once

#include "platform/DesktopServices.h"
#include "platform/core/Clock.h"

namespace thalvane::platform {

class XdgDesktop final : public DesktopServices {
 public:
  // clock keeps the window alive while a program starts; it must outlive this.
  explicit XdgDesktop(Clock& clock) : clock_(clock) {}

  std::string open_with_default_program(const std::string& target) override;
  MailHandoff hand_to_mail_program(const MailMessage& message, const std::filesystem::path& fallback_folder) override;

 private:
  Clock& clock_;
};

}  // namespace thalvane::platform
