// The score submission: the player's nick-name, an optional contact
// address, which tables to publish and three lines of comment, sent with
// the three hall of fame table files to the score-collection address (the
// setting [scores] submission_address) through the desktop's mail program.
// Where no mail program takes it, the message is saved as a standard
// message file and the player is told where it lies. Opened modally by the
// hall of fame.
#pragma once

#include <array>

#include "extras/ScoreSubmissionMessage.h"
#include "gui/ScreenContext.h"
#include "gui/ScreenPictures.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "world/Game.h"

namespace thalvane {

class U_SUBMIT : public platform::Form {
 public:
  explicit U_SUBMIT(const ScreenContext& c);

  // What the controls hold now.
  ScoreSubmission entries() const;

 private:
  void clear();
  void send();
  void tell(const platform::MailHandoff& handoff, const std::string& address);
  void paint(platform::Canvas& canvas);
  void click();

  Game& g_;
  ScreenPictures pictures_;
  platform::Label title_, to_, nick_caption_, address_caption_, comment_caption_;
  platform::Edit nick_, address_;
  platform::CheckBox mission_, death_match_, campaign_;
  std::array<platform::Edit, 3> comments_;
  platform::Button send_, clear_, back_;
  std::string collection_address_;  // read from the settings when the screen is shown
};

}  // namespace thalvane
