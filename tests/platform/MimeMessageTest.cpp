// The .eml form of a message, read back as a mail program would: headers,
// a quoted-printable body and base64 attachments that decode to the files.
#include "platform/MimeMessage.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/TempFolder.h"

namespace thalvane::platform {
namespace {

using testing::TempFolder;

// Collects 6 bits per digit and emits a byte whenever 8 or more are waiting. "TQ==" gives 19 and
// 16, so bits is 1232 with 12 waiting; 1232 >> 4 is 77, 'M', and the 4 bits left over are never
// written.
std::string decode_base64(const std::string& text) {
  const std::string digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  std::uint32_t bits = 0;
  int count = 0;
  for (char c : text) {
    const auto value = digits.find(c);
    if (value == std::string::npos) continue;  // line ends and padding
    // Bits already written are not masked off here. They move up and out of the unsigned value,
    // and the & 0xFF below drops those still there.
    bits = (bits << 6) | std::uint32_t(value);
    // The shift uses count after 8 has been taken off, which is the number of bits that stay
    // behind for the next byte.
    if ((count += 6) >= 8) out += char((bits >> (count -= 8)) & 0xFF);
  }
  return out;
}

std::string decode_quoted_printable(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A soft line break must be tested before the general '=' case, since it starts with the same
    // sign and would otherwise be read as a hex pair.
    if (text.compare(i, 3, "=\r\n") == 0) {
      i += 2;
    } else if (text[i] == '=') {
      // "=C5" becomes the byte 0xC5. std::stoi throws when no hex digit follows, so a malformed
      // escape fails the test.
      out += char(std::stoi(text.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else if (text.compare(i, 2, "\r\n") == 0) {
      // A real line end comes back as a single '\n', so the result can be compared with the body
      // as the game wrote it.
      out += '\n';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

// A message split as a reader does: header lines, and each part's headers
// and content.
struct ReadMessage {
  // A folded header isn't joined again: its continuation is an entry of its own.
  std::vector<std::string> header_lines;
  std::vector<std::pair<std::string, std::string>> parts;  // headers, content
};

// Splits at the first blank line for the headers, then walks from delimiter to delimiter. It
// decodes nothing; the tests do that with the two functions above.
ReadMessage read_message(const std::string& text, const std::string& boundary) {
  ReadMessage read;
  const auto headers_end = text.find("\r\n\r\n");
  for (std::size_t start = 0, end; start < headers_end; start = end + 2) {
    end = text.find("\r\n", start);
    read.header_lines.push_back(text.substr(start, end - start));
  }
  // With its line end included, the marker can't match the closing delimiter, which has "--"
  // there. That is what ends the loop.
  const std::string marker = "--" + boundary + "\r\n";
  for (auto at = text.find(marker); at != std::string::npos;) {
    const auto part_start = at + marker.size();
    const auto split = text.find("\r\n\r\n", part_start);
    // Searched without the line end, so that the closing delimiter also ends a part. The content
    // runs right up to it and keeps the line end that stands in front.
    at = text.find("--" + boundary, split);
    read.parts.emplace_back(text.substr(part_start, split - part_start), text.substr(split + 4, at - split - 4));
    at = text.find(marker, at);
  }
  return read;
}

std::string header(const ReadMessage& read, const std::string& name) {
  for (const auto& line : read.header_lines) {
    // rfind with position 0 tests for a prefix. For a folded header just its first line is
    // returned.
    if (line.rfind(name + ": ", 0) == 0) return line.substr(name.size() + 2);
  }
  return "<missing>";
}

class Message : public ::testing::Test {
 protected:
  Message() {
    // All 256 values, among them zero and both line-end bytes, show that attachments are carried
    // as binary. As 256 isn't a multiple of 3, the base64 needs padding too.
    std::string every_byte;
    for (int b = 0; b < 256; ++b) every_byte += char(b);
    message.to = "scores@thalvane.example";
    message.subject = "THALVANE Score Submission";
    // Each piece strains the body's encoding: '=' is its escape sign, 120 letters in a row exceed
    // a line, a blank stands before a line end, and the last letter is two bytes of UTF-8.
    message.body = "NICK NAME:Kapitan EMAIL: Score included:MISSION  c1:a=b c2:" + std::string(120, 'x') +
                   " c3:ending in a blank \nsecond line \xC5\xA1";
    // The files cover every byte value, no content at all, and enough bytes for many base64 lines.
    // Their order is the order of the parts.
    message.attachments = {folder.write("BAZE/SK1.OBJ", every_byte), folder.write("BAZE/SK2.OBJ", ""),
                           folder.write("BAZE/SK3.OBJ", std::string(1000, '\x7f'))};
  }
  std::string composed() {
    std::string text, error;
    // EXPECT and not ASSERT, because gtest's ASSERT macros need a function that returns void;
    // after a failure the caller goes on with whatever text holds.
    EXPECT_TRUE(compose_mime_message(message, 1700000000, text, error)) << error;
    return text;
  }
  TempFolder folder;
  MailMessage message;
};

TEST_F(Message, IsAWellFormedMultipartWhoseAttachmentsDecodeToTheFiles) {
  const std::string text = composed();
  const ReadMessage read = read_message(text, "=_thalvane_part_boundary");
  EXPECT_EQ(header(read, "To"), "scores@thalvane.example");
  EXPECT_EQ(header(read, "Subject"), "THALVANE Score Submission");
  // This is 1700000000 seconds after the start of 1970, in UTC, so the time zone of the machine
  // running the test doesn't matter.
  EXPECT_EQ(header(read, "Date"), "Tue, 14 Nov 2023 22:13:20 +0000");
  EXPECT_EQ(header(read, "MIME-Version"), "1.0");
  EXPECT_EQ(header(read, "Content-Type"), "multipart/mixed; boundary=\"=_thalvane_part_boundary\"");
  EXPECT_TRUE(text.ends_with("\r\n--=_thalvane_part_boundary--\r\n"));
  // Must stop the test on a mismatch, since parts 0 to 3 are indexed below.
  ASSERT_EQ(read.parts.size(), 4u);
  EXPECT_NE(read.parts[0].first.find("quoted-printable"), std::string::npos);
  // The extra "\n" is the line end before the delimiter, which read_message leaves in the content.
  EXPECT_EQ(decode_quoted_printable(read.parts[0].second), message.body + "\n");
  for (std::size_t i = 0; i < 3; ++i) {
    // Part 0 is the body, so attachment i is found in part i + 1.
    const auto& [part_headers, content] = read.parts[i + 1];
    const std::string name = message.attachments[i].filename().string();
    EXPECT_NE(part_headers.find("Content-Transfer-Encoding: base64"), std::string::npos);
    EXPECT_NE(part_headers.find("Content-Disposition: attachment; filename=\"" + name + "\""), std::string::npos);
    EXPECT_EQ(decode_base64(content), testing::read_text(message.attachments[i])) << name;
  }
}

TEST_F(Message, KeepsLinesShortAndEndsThemWithCrLf) {
  const std::string text = composed();
  for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    // An empty line still has its '\r', so end must be past start. Stopping here also keeps end -
    // 1 from going below zero on the first line.
    ASSERT_GT(end, start) << "a bare line feed at " << start;
    EXPECT_EQ(text[end - 1], '\r') << "at " << end;
    EXPECT_LE(end - 1 - start, 76u) << text.substr(start, end - start);
  }
}

TEST_F(Message, HeaderValuesCannotAddHeadersAndForeignLettersAreEncoded) {
  message.to = "a@b.example\r\nBcc: everyone@example.com";
  // The literal is split before the 'e' because a hex escape takes every hex digit that follows:
  // "\x8De" would be read as one number.
  message.subject = "Pozdrav \xC5\xA1to \xC4\x8D" "e\nX-Evil: 1 " + std::string(60, 'z');
  const ReadMessage read = read_message(composed(), "=_thalvane_part_boundary");
  for (const auto& line : read.header_lines) {
    EXPECT_NE(line.rfind("Bcc:", 0), 0u) << line;
    EXPECT_NE(line.rfind("X-Evil:", 0), 0u) << line;
  }
  // The carriage return and the line feed each turn into a blank, hence two of them; the text
  // stays but can no longer start a header line.
  EXPECT_EQ(header(read, "To"), "a@b.example  Bcc: everyone@example.com");
  std::string subject;
  // All header lines are searched, as a long subject may be spread over several encoded words on
  // folded lines. Each word is decoded by itself, because each can end in its own padding, and the
  // results are joined.
  for (const auto& line : read.header_lines) {
    for (std::size_t at = 0; (at = line.find("=?UTF-8?B?", at)) != std::string::npos;) {
      // The opening "=?UTF-8?B?" is 10 characters long. Base64 has no '?', so the next "?=" is the
      // end of this word.
      const auto end = line.find("?=", at + 10);
      subject += decode_base64(line.substr(at + 10, end - at - 10));
      at = end;
    }
  }
  EXPECT_EQ(subject, "Pozdrav \xC5\xA1to \xC4\x8D" "e X-Evil: 1 " + std::string(60, 'z'));
}

TEST_F(Message, AnUnreadableAttachmentIsNamedInTheError) {
  // This path is put in the list without the file being written.
  message.attachments.push_back(folder.path() / "BAZE" / "SK4.OBJ");
  std::string text, error;
  EXPECT_FALSE(compose_mime_message(message, 0, text, error));
  EXPECT_NE(error.find("SK4.OBJ"), std::string::npos) << error;
}

}  // namespace
}  // namespace thalvane::platform
