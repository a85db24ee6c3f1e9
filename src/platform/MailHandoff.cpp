// xdg-email first, an .eml file second.
#include "platform/MailHandoff.h"

#include <cctype>
#include <cstdint>
#include <span>

#include "platform/ChildProcess.h"
#include "platform/core/AtomicFile.h"

namespace thalvane::platform {

namespace fs = std::filesystem;

namespace {

// A mail program that is already running takes the message at once; one that
// starts with its compose window may keep xdg-email waiting until it closes.
constexpr int kMailPatienceMs = 1500;
constexpr int kMostNumberedFiles = 1000;

std::vector<std::string> xdg_email_arguments(const MailMessage& message) {
  std::vector<std::string> argv = {"xdg-email", "--subject", message.subject, "--body", message.body};
  for (const auto& file : message.attachments) {
    argv.push_back("--attach");
    argv.push_back(file.string());
  }
  if (!message.to.empty()) argv.push_back(message.to);
  return argv;
}

std::string file_stem(const std::string& subject) {
  std::string stem;
  for (unsigned char c : subject) stem += std::isalnum(c) || c == '-' ? char(c) : '_';
  return stem.empty() ? "message" : stem;
}

// The first name of stem.eml, stem-2.eml, ... not yet taken in folder.
fs::path free_name(const fs::path& folder, const std::string& stem) {
  std::error_code ec;
  for (int n = 1; n < kMostNumberedFiles; ++n) {
    const fs::path candidate = folder / (stem + (n == 1 ? "" : "-" + std::to_string(n)) + ".eml");
    if (!fs::exists(candidate, ec)) return candidate;
  }
  return folder / (stem + "-" + std::to_string(kMostNumberedFiles) + ".eml");
}

// Writes the .eml file; its path, or empty with error set.
fs::path save_as_eml(const MailMessage& message, const fs::path& folder, std::string& error) {
  std::string text;
  if (!compose_mime_message(message, std::time(nullptr), text, error)) return {};
  std::error_code ec;
  fs::create_directories(folder, ec);
  const fs::path file = free_name(folder, file_stem(message.subject));
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  if (!write_file_atomically(file, std::span(bytes, text.size()), error)) return {};
  return file;
}

}  // namespace

MailHandoff hand_to_mail_program(const MailMessage& message, const fs::path& fallback_folder, Clock& clock) {
  MailHandoff handoff;
  handoff.error = run_program(xdg_email_arguments(message), clock, kMailPatienceMs)
                      .failure("the mail program could not take the message");
  if (handoff.error.empty()) {
    handoff.by_mail_program = true;
    return handoff;
  }
  std::string save_error;
  handoff.saved_file = save_as_eml(message, fallback_folder, save_error);
  if (handoff.saved_file.empty()) handoff.error += "; cannot save the message either: " + save_error;
  return handoff;
}

}  // namespace thalvane::platform
