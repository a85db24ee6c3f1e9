// Desktop services that start no program: every request is kept, in order,
// with its arguments, and answered as set. By default documents open and
// there is no mail program, so a message is written as an .eml file into the
// folder the caller gave, as on a machine without one. Headless runs, scripts
// and tests use it, and change its answers to reach the other paths.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/DesktopServices.h"

namespace thalvane::platform {

struct DesktopRequest {
  enum class Kind : std::uint8_t { open, mail };
  Kind kind = Kind::open;
  std::string target;                     // open: the document or address
  MailMessage message;                    // mail: the message
  std::filesystem::path fallback_folder;  // mail: where its file goes without a mail program
  std::filesystem::path saved_file;       // mail: the file it was saved as; empty when not saved
};

class RecordingDesktop final : public DesktopServices {
 public:
  // Whether documents open (at start they do).
  void set_opens(bool on) { opens_ = on; }
  // Whether a mail program takes messages (at start there is none).
  void set_has_mail_program(bool on) { has_mail_program_ = on; }

  std::string open_with_default_program(const std::string& target) override;
  MailHandoff hand_to_mail_program(const MailMessage& message, const std::filesystem::path& fallback_folder) override;

  // Every request so far, the oldest first.
  const std::vector<DesktopRequest>& requests() const { return requests_; }
  void clear() { requests_.clear(); }

 private:
  std::vector<DesktopRequest> requests_;
  bool opens_ = true;
  bool has_mail_program_ = false;
};

}  // namespace thalvane::platform
