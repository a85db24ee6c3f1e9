// Sound output: one WAV at a time, played asynchronously; starting a new one
// cuts off the one still playing. A missing or unreadable file plays nothing,
// and so does every file while the volume is 0.
#pragma once

#include <filesystem>

namespace thalvane::platform {

class AudioOut {
 public:
  virtual ~AudioOut() = default;
  // Starts playing the file and returns at once.
  virtual void play_wav(const std::filesystem::path& file) = 0;
  // Silences whatever plays.
  virtual void stop() = 0;
  // The loudness of what is played from now on, in per cent of the files'
  // own (0..100; 0 is silence).
  virtual void set_volume(int percent) = 0;
};

}  // namespace thalvane::platform
