// Sound through SDL's audio queue: a WAV is loaded, converted to the
// device's format and queued in place of whatever was still waiting.
#include <algorithm>
#include <cstdio>

#include "platform/sdl/sdl_local.h"

namespace thalvane::platform::sdl {

// The device opens on first use, so that a run which plays nothing neither
// waits for the sound server at its start nor for the device to drain at its end.
bool Audio::open() {
  if (state_ != State::untried) return state_ == State::open;
  state_ = State::failed;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "thalvane: no sound: %s\n", SDL_GetError());
    return false;
  }
  SDL_AudioSpec wanted{};
  wanted.freq = 44100;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 2;
  wanted.samples = 1024;  // about 23 ms: an effect starts with its event
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &spec_, SDL_AUDIO_ALLOW_ANY_CHANGE);
  if (device_ == 0) {
    std::fprintf(stderr, "thalvane: no sound: %s\n", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  SDL_PauseAudioDevice(device_, 0);
  state_ = State::open;
  return true;
}

Audio::~Audio() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Audio::load(const std::filesystem::path& file, std::vector<std::uint8_t>& pcm) const {
  SDL_AudioSpec wav{};
  Uint8* data = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(file.c_str(), &wav, &data, &length)) return false;
  SDL_AudioStream* stream =
      SDL_NewAudioStream(wav.format, wav.channels, wav.freq, spec_.format, spec_.channels, spec_.freq);
  bool converted = stream && SDL_AudioStreamPut(stream, data, static_cast<int>(length)) == 0 &&
                   SDL_AudioStreamFlush(stream) == 0;
  if (converted) {
    pcm.resize(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream)));
    converted = SDL_AudioStreamGet(stream, pcm.data(), static_cast<int>(pcm.size())) == static_cast<int>(pcm.size());
  }
  if (stream) SDL_FreeAudioStream(stream);
  SDL_FreeWAV(data);
  return converted;
}

std::vector<std::uint8_t> Audio::at_volume(const std::vector<std::uint8_t>& pcm) const {
  if (volume_ >= 100) return pcm;
  std::vector<std::uint8_t> mixed(pcm.size(), spec_.silence);
  SDL_MixAudioFormat(mixed.data(), pcm.data(), spec_.format, static_cast<Uint32>(pcm.size()),
                     volume_ * SDL_MIX_MAXVOLUME / 100);
  return mixed;
}

void Audio::play_wav(const std::filesystem::path& file) {
  if (device_ == 0 && (volume_ == 0 || !open())) return;
  std::vector<std::uint8_t> pcm;
  const bool loaded = volume_ > 0 && load(file, pcm);
  SDL_ClearQueuedAudio(device_);  // a new effect cuts off the old one, even when it cannot play itself
  if (!loaded || pcm.empty()) return;
  const std::vector<std::uint8_t> heard = at_volume(pcm);
  SDL_QueueAudio(device_, heard.data(), static_cast<Uint32>(heard.size()));
}

void Audio::set_volume(int percent) { volume_ = std::clamp(percent, 0, 100); }

void Audio::stop() {
  if (device_ != 0) SDL_ClearQueuedAudio(device_);
}

std::uint32_t Audio::queued_bytes() const { return device_ == 0 ? 0 : SDL_GetQueuedAudioSize(device_); }

}  // namespace thalvane::platform::sdl
