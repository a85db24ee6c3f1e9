// The tutorial's seven pages, in order: each with its tab, its picture, a
// heading and the text that explains one side of the game by what sets it
// apart from the battleship game played with pencil and paper.
#pragma once

#include <span>

namespace thalvane {

struct TutorialPage {
  const char* tab;      // the page's tab caption
  const char* picture;  // under the base directory
  const char* heading;
  const char* text;     // paragraphs separated by blank lines
};

std::span<const TutorialPage> tutorial_pages();

}  // namespace thalvane
