// Reads command-line words: options are taken out by name wherever they
// stand, and whatever is left over is an error the user is told about.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace thalvane::app {

class ArgReader {
 public:
  explicit ArgReader(std::vector<std::string> words) : words_(std::move(words)) {}

  // Removes a bare option ("--headless"); true when it was there.
  bool take_flag(const std::string& name);
  // Removes an option with a value ("--base DIR" or "--base=DIR").
  std::optional<std::string> take_value(const std::string& name);
  // As take_value, for a whole number in [low, high]; a bad number is an error.
  std::optional<long> take_number(const std::string& name, long low, long high);
  // Removes and returns the first word when it does not start with "--".
  std::optional<std::string> take_word();

  // The first problem met (a missing or bad value, a word left over).
  const std::string& error() const { return error_; }
  // Call after taking every option the command knows: false, with error()
  // set, when something is left.
  bool finish();

 private:
  std::vector<std::string> words_;
  std::string error_;
};

}  // namespace thalvane::app
