// Reading one record of the deployment file.
#include "setup/DeploymentFile.h"

#include <cctype>
#include <charconv>
#include <vector>

namespace thalvane {

namespace {

constexpr int kRecordNumbers = 1 + 4 * kDeploymentGroups;

bool is_blank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// Reads whole numbers off a text, counting lines for messages.
class NumberReader {
 public:
  explicit NumberReader(std::string_view text) : text_(text) {}

  // The next number; none at the end of the text or before a word that is
  // not a whole number (then bad() is true).
  std::optional<long long> next() {
    while (at_ < text_.size() && is_blank(text_[at_])) line_ += text_[at_++] == '\n' ? 1 : 0;
    std::size_t end = at_;
    while (end < text_.size() && !is_blank(text_[end])) ++end;
    if (end == at_) return std::nullopt;
    long long value = 0;
    const char* first = text_.data() + at_;
    const auto [stop, ec] = std::from_chars(first + (*first == '+' ? 1 : 0), text_.data() + end, value);
    if (ec != std::errc() || stop != text_.data() + end) {
      bad_ = true;
      return std::nullopt;
    }
    at_ = end;
    return value;
  }
  // Moves to the start of the next line.
  void skip_line() {
    while (at_ < text_.size() && text_[at_] != '\n') ++at_;
    if (at_ < text_.size()) ++at_, ++line_;
  }
  // The first number of the current line, without moving on; none when the
  // line holds none.
  std::optional<long long> first_of_line() {
    NumberReader probe = *this;
    while (probe.at_ < text_.size() && text_[probe.at_] != '\n' && is_blank(text_[probe.at_])) ++probe.at_;
    if (probe.at_ >= text_.size() || text_[probe.at_] == '\n') return std::nullopt;
    return probe.next();
  }
  bool at_end() const { return at_ >= text_.size(); }
  bool bad() const { return bad_; }
  int line() const { return line_; }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
  int line_ = 1;
  bool bad_ = false;
};

std::uint8_t as_byte(long long value) { return static_cast<std::uint8_t>(value & 0xFF); }

DeploymentLookup read_record(NumberReader& in, int key, int key_line, std::string_view file_name) {
  std::vector<long long> numbers;
  while (static_cast<int>(numbers.size()) < kRecordNumbers) {
    const auto value = in.next();
    if (value) {
      numbers.push_back(*value);
      continue;
    }
    const std::string record = "the record of key " + std::to_string(key);
    if (in.bad()) {
      return {std::nullopt, std::string(file_name) + ", line " + std::to_string(in.line()) + ": " + record +
                                " holds something that is not a whole number"};
    }
    return {std::nullopt, std::string(file_name) + ", line " + std::to_string(key_line) + ": " + record +
                              " ends after " + std::to_string(numbers.size()) + " of its " +
                              std::to_string(kRecordNumbers) + " numbers"};
  }
  DeploymentRecord record;
  for (int g = 0; g < kDeploymentGroups; ++g) {
    const auto* n = &numbers[1 + 4 * g];
    record[g] = {as_byte(n[0]), as_byte(n[1]), as_byte(n[2]), as_byte(n[3])};
  }
  return {record, ""};
}

}  // namespace

DeploymentLookup find_deployment_record(std::string_view text, int key, std::string_view file_name) {
  NumberReader in(text);
  while (!in.at_end()) {
    const auto first = in.first_of_line();
    const int line = in.line();
    in.skip_line();
    if (first && *first == key) return read_record(in, key, line, file_name);
  }
  return {};
}

}  // namespace thalvane
