// The standard dialogs: a message box with one "OK" button and a yes/no
// question, both modal, centred, with a title bar; the text may hold line
// breaks. Enter answers OK or "Yes", Escape "OK" or "No".
#pragma once

#include <string_view>

namespace thalvane::platform {

class Application;

// Shows text until the player confirms it.
void message_box(Application& app, std::string_view text, std::string_view caption = "Thalvane");
// Asks text; true for "Yes".
bool ask_yes_no(Application& app, std::string_view text, std::string_view caption = "Thalvane");

}  // namespace thalvane::platform
