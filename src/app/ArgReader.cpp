// Command-line option parsing.
#include "app/ArgReader.h"

#include <charconv>

namespace thalvane::app {

// Removes only the first match; a flag given twice leaves one copy behind, which finish() then
// reports.
bool ArgReader::take_flag(const std::string& name) {
  for (auto it = words_.begin(); it != words_.end(); ++it) {
    if (*it == name) {
      words_.erase(it);
      return true;
    }
  }
  return false;
}

// Accepts both "name=value" and "name value"; "name=" gives an empty string, not nullopt.
std::optional<std::string> ArgReader::take_value(const std::string& name) {
  for (auto it = words_.begin(); it != words_.end(); ++it) {
    if (it->rfind(name + "=", 0) == 0) {
      std::string value = it->substr(name.size() + 1);
      words_.erase(it);
      return value;
    }
    if (*it == name) {
      if (it + 1 == words_.end()) {
        // The caller gets the same nullopt as for an absent option, so only finish() shows the
        // failure. The first error is kept.
        if (error_.empty()) error_ = name + " needs a value";
        words_.erase(it);
        return std::nullopt;
      }
      // Copied before the erase, which invalidates the iterator.
      std::string value = *(it + 1);
      words_.erase(it, it + 2);
      return value;
    }
  }
  return std::nullopt;
}

std::optional<long> ArgReader::take_number(const std::string& name, long low, long high) {
  const auto text = take_value(name);
  if (!text) return std::nullopt;
  long value = 0;
  const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
  // The whole text must be consumed: "12x" stops at the x and is refused, as are an empty text and
  // an overflow.
  if (ec != std::errc() || end != text->data() + text->size() || value < low || value > high) {
    if (error_.empty())
      error_ = name + " takes a whole number from " + std::to_string(low) + " to " + std::to_string(high) +
               ", not \"" + *text + "\"";
    return std::nullopt;
  }
  return value;
}

std::optional<std::string> ArgReader::take_word() {
  // Looks only at the front, so options standing before a word must be taken first.
  if (words_.empty() || words_.front().rfind("--", 0) == 0) return std::nullopt;
  std::string word = words_.front();
  words_.erase(words_.begin());
  return word;
}

// Call this last, since every word not yet taken counts as unknown.
bool ArgReader::finish() {
  if (error_.empty() && !words_.empty()) error_ = "unknown option or word \"" + words_.front() + "\"";
  return error_.empty();
}

}  // namespace thalvane::app
