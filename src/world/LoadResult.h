// What a loader of outside files tells its caller: whether the load worked,
// the message to show the player when it did not, and the lines it skipped.
#pragma once

#include <string>
#include <vector>

namespace thalvane {

struct LoadResult {
  bool ok = true;
  std::string message;                // shown to the player when !ok
  std::vector<std::string> warnings;  // bad lines skipped, "file, line n: what"
};

}  // namespace thalvane
