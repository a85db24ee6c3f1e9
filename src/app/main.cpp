// Thalvane's entry point.
#include <string>
#include <vector>

#include "app/Commands.h"

// Skips the program name and returns the command's result as exit status.
int main(int argc, char** argv) {
  return thalvane::app::run_thalvane(std::vector<std::string>(argv + 1, argv + argc));
}
