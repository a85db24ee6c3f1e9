// A prepared mail message and its standard text form (an .eml file): MIME
// multipart with a plain-text body and the attachments base64-encoded, which
// any mail program opens as a message ready to send.
#pragma once

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace thalvane::platform {

struct MailMessage {
  std::string to;       // an address; empty: none
  std::string subject;  // UTF-8
  std::string body;     // UTF-8 plain text
  std::vector<std::filesystem::path> attachments;
};

// The message as RFC 5322 text with CRLF line ends, dated date (UTC) and
// marked unsent. False with error naming the file when an attachment cannot
// be read. Line breaks in header values become blanks, so that no value can
// add a header.
bool compose_mime_message(const MailMessage& message, std::time_t date, std::string& text, std::string& error);

}  // namespace thalvane::platform
