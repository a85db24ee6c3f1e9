// Key names as scripts write them ("Enter", "Escape", "F11", "A",
// "ctrl+s"): case-blind, modifiers joined with '+'.
#pragma once

#include <optional>
#include <string_view>

#include "platform/InputEvent.h"

namespace thalvane::platform {

struct NamedKey {
  int key = 0;
  Modifiers modifiers;
};

// The key and modifiers a name stands for; nullopt for an unknown name.
std::optional<NamedKey> parse_key_name(std::string_view name);

}  // namespace thalvane::platform
