// Opening the help page, or telling the player where it is.
#include "gui/HelpPage.h"

#include "platform/ui/Dialogs.h"

namespace thalvane {

void open_help_page(platform::Application& app, const platform::BaseDirectory& base) {
  const std::string page = base.find("help/help.htm").string();
  const std::string error = app.desktop().open_with_default_program(page);
  if (!error.empty()) platform::message_box(app, "The help page could not be opened (" + error + ").\nIt is the file " + page);
}

}  // namespace thalvane
