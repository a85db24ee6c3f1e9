// Sound output that plays nothing and remembers what it was asked to do, in
// order: the file of every play that would be heard, "stop" for every stop
// and "volume N" for every change of the volume. Headless runs and tests use
// it to check which effects a rule started.
#pragma once

#include <string>
#include <vector>

#include "platform/AudioOut.h"

namespace thalvane::platform {

class RecordingAudio final : public AudioOut {
 public:
  void play_wav(const std::filesystem::path& file) override {
    if (volume_ > 0) requests_.push_back(file.string());
  }
  void stop() override { requests_.push_back("stop"); }
  void set_volume(int percent) override {
    volume_ = percent;
    requests_.push_back("volume " + std::to_string(percent));
  }

  // Every request so far: a file path per play heard, "stop" per stop, "volume N" per change.
  const std::vector<std::string>& requests() const { return requests_; }
  void clear() { requests_.clear(); }

 private:
  std::vector<std::string> requests_;
  int volume_ = 100;
};

}  // namespace thalvane::platform
