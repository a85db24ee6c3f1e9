// Standard error held back for a while: the game's readers write a line for
// every problem they meet, and a command that reports the problems itself
// keeps those lines from the player.
#pragma once

#include <iostream>
#include <sstream>

namespace thalvane::app {

class HeldBackErrors {
 public:
  HeldBackErrors() : old_(std::cerr.rdbuf(held_.rdbuf())) {}
  ~HeldBackErrors() { std::cerr.rdbuf(old_); }
  HeldBackErrors(const HeldBackErrors&) = delete;
  HeldBackErrors& operator=(const HeldBackErrors&) = delete;

 private:
  std::ostringstream held_;
  std::streambuf* old_;
};

}  // namespace thalvane::app
