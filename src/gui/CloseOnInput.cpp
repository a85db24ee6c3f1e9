// Closing a form on a click or a key.
#include "gui/CloseOnInput.h"

namespace thalvane {

void close_on_click_or_key(platform::Form& form) {
  form.key_preview = true;
  form.on_click = [&form] { form.close(); };
  form.on_key_down = [&form](int& key, platform::Modifiers) {
    key = 0;
    form.close();
  };
}

}  // namespace thalvane
