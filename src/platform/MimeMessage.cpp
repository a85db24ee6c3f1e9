// Headers, a quoted-printable body and base64 attachments between boundaries.
#include "platform/MimeMessage.h"

#include <algorithm>
#include <cstdint>

#include "platform/core/AtomicFile.h"

namespace thalvane::platform {

namespace {

// "=_" can occur neither in base64 nor in quoted-printable text, so no part
// can contain the boundary.
constexpr const char* kBoundary = "=_thalvane_part_boundary";
// Counted without the CRLF. Base64 lines use all 76 characters, 19 groups of four for 57 bytes;
// quoted-printable text stops at 75 to leave room for the "=" of a soft break.
constexpr std::size_t kLineLimit = 76;
constexpr const char* kCrlf = "\r\n";

// Three bytes become four digits of 6 bits; n bytes in the last group give n + 1 digits, filled up
// with '='. The single byte 0x4D gives 19 and 16, so "TQ==".
std::string encode_base64(const std::uint8_t* bytes, std::size_t size) {
  static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  for (std::size_t i = 0; i < size; i += 3) {
    const std::size_t n = std::min<std::size_t>(3, size - i);
    std::uint32_t group = std::uint32_t(bytes[i]) << 16;
    if (n > 1) group |= std::uint32_t(bytes[i + 1]) << 8;
    if (n > 2) group |= bytes[i + 2];
    for (std::size_t k = 0; k < 4; ++k) out += k <= n ? kDigits[(group >> (18 - 6 * k)) & 63] : '=';
  }
  return out;
}

// The last line ends in CRLF too, so the boundary after it starts on its own line.
std::string wrapped(const std::string& text) {
  std::string out;
  for (std::size_t at = 0; at < text.size(); at += kLineLimit) out += text.substr(at, kLineLimit) + kCrlf;
  return out;
}

std::string hex_escape(unsigned char c) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  return {'=', kHex[c >> 4], kHex[c & 15]};
}

// One line of the body as quoted-printable, with soft breaks.
std::string quoted_printable_line(const std::string& line) {
  std::string out;
  std::size_t width = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(line[i]);
    const bool last = i + 1 == line.size();
    // A blank or tab ending the line is escaped, because mail transport may strip it there: "a "
    // becomes "a=20".
    const bool literal = (c >= 33 && c <= 126 && c != '=') || ((c == ' ' || c == '\t') && !last);
    const std::string piece = literal ? std::string(1, char(c)) : hex_escape(c);
    // Breaks before a piece that would not fit, so an escape is never split: at width 74, "=C3"
    // would reach 77 and moves to the next line.
    if (width + piece.size() > kLineLimit - 1) {
      out += std::string("=") + kCrlf;
      width = 0;
    }
    out += piece;
    width += piece.size();
  }
  return out + kCrlf;
}

// LF and CRLF both end a line and come out as CRLF. With <= in the loop, an empty body still gives
// one empty line, and "a\n" gives "a" and an empty line.
std::string quoted_printable(const std::string& body) {
  std::string out;
  std::size_t start = 0;
  while (start <= body.size()) {
    std::size_t end = body.find('\n', start);
    if (end == std::string::npos) end = body.size();
    std::string line = body.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    out += quoted_printable_line(line);
    start = end + 1;
  }
  return out;
}

// A line break inside a value would end its header and turn the rest into another one, so control
// characters become blanks.
std::string one_line(std::string value) {
  std::replace_if(value.begin(), value.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; }, ' ');
  return value;
}

// A header value; text beyond ASCII as UTF-8 encoded words, each cut at
// a character boundary.
std::string header_text(const std::string& value) {
  const std::string line = one_line(value);
  if (std::all_of(line.begin(), line.end(), [](unsigned char c) { return c < 0x80; })) return line;
  // 45 bytes make 60 base64 digits without padding; with the 12 characters around them a word is
  // 72 long, below the 75 that encoded words may have.
  constexpr std::size_t kBytesPerWord = 45;
  std::string out;
  for (std::size_t at = 0; at < line.size();) {
    std::size_t end = std::min(line.size(), at + kBytesPerWord);
    while (end < line.size() && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80) --end;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(line.data() + at);
    // Further words go on a new line that starts with a blank, which marks it as part of the same
    // header; readers drop the break between neighbouring encoded words.
    out += (out.empty() ? "" : std::string(kCrlf) + " ") + "=?UTF-8?B?" + encode_base64(bytes, end - at) + "?=";
    at = end;
  }
  return out;
}

std::string quoted_name(const std::string& name) {
  std::string out = "\"";
  for (char c : one_line(name)) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

// The fixed +0000 is right only because gmtime_r breaks the time down in UTC.
std::string date_header(std::time_t date) {
  std::tm utc{};
  gmtime_r(&date, &utc);
  char text[64];
  std::strftime(text, sizeof text, "%a, %d %b %Y %H:%M:%S +0000", &utc);
  return text;
}

std::string headers(const MailMessage& message, std::time_t date) {
  std::string out = "Date: " + date_header(date) + kCrlf;
  if (!message.to.empty()) out += "To: " + one_line(message.to) + kCrlf;
  out += "Subject: " + header_text(message.subject) + kCrlf;
  // X-Unsent makes mail programs that know it open the file as a draft to be sent.
  out += std::string("MIME-Version: 1.0") + kCrlf + "X-Unsent: 1" + kCrlf;
  out += "Content-Type: multipart/mixed; boundary=\"" + std::string(kBoundary) + "\"" + kCrlf + kCrlf;
  return out + "This is a message in MIME format." + kCrlf;
}

// The empty line ends the part's headers. The CRLF before the next boundary counts as part of that
// boundary, so it adds no line to the body.
std::string body_part(const std::string& body) {
  return std::string("--") + kBoundary + kCrlf + "Content-Type: text/plain; charset=UTF-8" + kCrlf +
         "Content-Transfer-Encoding: quoted-printable" + kCrlf + kCrlf + quoted_printable(body);
}

std::string attachment_part(const std::string& name, const std::vector<std::uint8_t>& bytes) {
  return std::string("--") + kBoundary + kCrlf + "Content-Type: application/octet-stream; name=" + quoted_name(name) +
         kCrlf + "Content-Transfer-Encoding: base64" + kCrlf + "Content-Disposition: attachment; filename=" +
         quoted_name(name) + kCrlf + kCrlf + wrapped(encode_base64(bytes.data(), bytes.size()));
}

}  // namespace

// The message is built in out and assigned to text at the end, so an attachment that cannot be
// read leaves text unchanged. Attachments are held in memory whole, and only their file names, not
// their folders, go into the message.
bool compose_mime_message(const MailMessage& message, std::time_t date, std::string& text, std::string& error) {
  std::string out = headers(message, date) + kCrlf + body_part(message.body);
  for (const auto& file : message.attachments) {
    std::vector<std::uint8_t> bytes;
    if (!read_whole_file(file, bytes, error)) return false;
    out += attachment_part(file.filename().string(), bytes);
  }
  // The two dashes after the boundary mark the end of the last part.
  text = out + "--" + kBoundary + "--" + kCrlf;
  return true;
}

}  // namespace thalvane::platform
