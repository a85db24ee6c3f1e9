// The named keys; letters and digits stand for themselves, F1..F12 for the
// function keys.
#include "platform/ui/KeyNames.h"

#include <cctype>
#include <charconv>
#include <string>

namespace thalvane::platform {

namespace {

// Turns a written key name into a key code with modifiers. parse_key_name lower-cases the text
// once, strips a modifier at each '+' and hands the rest to key_of. Table names must therefore be
// in lower case, or they would never match.
struct KeyName {
  const char* name;
  int key;
};

constexpr KeyName kKeyNames[] = {
    {"enter", KEY_ENTER},      {"return", KEY_ENTER},   {"escape", KEY_ESCAPE},      {"esc", KEY_ESCAPE},
    {"tab", KEY_TAB},          {"backspace", KEY_BACKSPACE}, {"space", KEY_SPACE},   {"delete", KEY_DELETE},
    {"home", KEY_HOME},        {"end", KEY_END},        {"pageup", KEY_PAGE_UP},     {"pagedown", KEY_PAGE_DOWN},
    {"left", KEY_LEFT},        {"up", KEY_UP},          {"right", KEY_RIGHT},        {"down", KEY_DOWN},
    {"shift", KEY_SHIFT},      {"ctrl", KEY_CONTROL},   {"control", KEY_CONTROL},    {"alt", KEY_ALT},
};

std::string lowered(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::optional<int> key_of(const std::string& name) {
  // Letters use their capital's code, so "a" and "A" both give 'A'. A lone "f" is caught here as a
  // letter.
  if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0])))
    return std::toupper(static_cast<unsigned char>(name[0]));
  for (const KeyName& entry : kKeyNames) {
    if (name == entry.name) return entry.key;
  }
  int number = 0;
  if (name.size() >= 2 && name[0] == 'f') {
    const auto [end, ec] = std::from_chars(name.data() + 1, name.data() + name.size(), number);
    // The number must fill the rest of the name: "f11" gives KEY_F1 + 10, while "f5x" and "f13"
    // are refused.
    if (ec == std::errc() && end == name.data() + name.size() && number >= 1 && number <= 12) return KEY_F1 + number - 1;
  }
  return std::nullopt;
}

// Sets the modifier a prefix names; false when it names none.
bool take_modifier(const std::string& prefix, Modifiers& modifiers) {
  // The assignment is intended: it sets the flag and returns true.
  if (prefix == "ctrl" || prefix == "control") return modifiers.control = true;
  if (prefix == "shift") return modifiers.shift = true;
  if (prefix == "alt") return modifiers.alt = true;
  return false;
}

}  // namespace

std::optional<NamedKey> parse_key_name(std::string_view name) {
  NamedKey result;
  std::string rest = lowered(name);
  // "ctrl+shift+s" loses "ctrl", then "shift", and leaves "s". A '+' at the very end is not taken
  // as a separator; it stays in the rest, which key_of then refuses.
  for (auto plus = rest.find('+'); plus != std::string::npos && plus + 1 < rest.size(); plus = rest.find('+')) {
    if (!take_modifier(rest.substr(0, plus), result.modifiers)) return std::nullopt;
    rest = rest.substr(plus + 1);
  }
  const auto key = key_of(rest);
  if (!key) return std::nullopt;
  result.key = *key;
  return result;
}

}  // namespace thalvane::platform
