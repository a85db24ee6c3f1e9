// Sound output that plays nothing and remembers what it was asked to do, in
// order: the file of every play, and "stop" for every stop. Headless runs and
// tests use it to check which effects a rule started.
#pragma once

#include <string>
#include <vector>

#include "platform/AudioOut.h"

namespace thalvane::platform {

class RecordingAudio final : public AudioOut {
 public:
  void play_wav(const std::filesystem::path& file) override { requests_.push_back(file.string()); }
  void stop() override { requests_.push_back("stop"); }

  // Every request so far: a file path per play, "stop" per stop.
  const std::vector<std::string>& requests() const { return requests_; }
  void clear() { requests_.clear(); }

 private:
  std::vector<std::string> requests_;
};

}  // namespace thalvane::platform
