// An .eml file named after the subject, numbered past the files already there.
#include "platform/MailFile.h"

#include <cctype>
#include <cstdint>
#include <ctime>
#include <span>

#include "platform/core/AtomicFile.h"

namespace thalvane::platform {

namespace fs = std::filesystem;

namespace {

constexpr int kMostNumberedFiles = 1000;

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

MailHandoff save_mail_file(const MailMessage& message, const fs::path& folder, std::string why_not_sent) {
  MailHandoff handoff;
  handoff.error = std::move(why_not_sent);
  std::string save_error;
  handoff.saved_file = save_as_eml(message, folder, save_error);
  if (handoff.saved_file.empty()) handoff.error += "; cannot save the message either: " + save_error;
  return handoff;
}

}  // namespace thalvane::platform
