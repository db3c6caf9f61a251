/*
 * Plays one streamed track at a time through the mixer's single music channel. play() drops the
 * old track, then loads and starts the new one; fade_out() only silences it, so the track and its
 * path stay held until stop(), clear() or the next play(). Mixer calls are made only while
 * audio_device is open, but the volume is kept regardless and applied by the next play().
 */
#include "platform/display/sound/music_player.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <filesystem>

#include "platform/core/reset_registry.h"
#include "platform/core/trace.h"
#include "platform/display/placeholder.h"
#include "platform/display/sound/audio_device.h"

namespace vesk::platform {

struct music_player::impl {
  Mix_Music* music = nullptr;
  void free() {
    if (music && audio_device::getInstance().available()) {
      // Halting first matters after fade_out(): Mix_FreeMusic would otherwise block until the fade
      // ends.
      Mix_HaltMusic();
      Mix_FreeMusic(music);
    }
    music = nullptr;
  }
};

music_player& music_player::getInstance() {
  static music_player instance;
  static const bool joined = reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

music_player::music_player() : impl_(std::make_unique<impl>()) {}
// Defined here because unique_ptr needs the complete impl to delete it.
music_player::~music_player() = default;

bool music_player::play(const std::string& in_path, int in_fade_in_ms, int in_loops) {
  stop();
  // Set before any check, so path() names the requested track even when play() returns false.
  path_ = in_path;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(in_path, ec)) {
    placeholder::report_missing("music", in_path);
    return false;
  }
  if (!audio_device::getInstance().available()) return false;
  impl_->music = Mix_LoadMUS(in_path.c_str());
  if (!impl_->music) {
    trace("sound", "cannot decode " + in_path + ": " + Mix_GetError());
    return false;
  }
  // The mixer takes -1 as endless: 0 becomes -1, 3 stays 3 plays.
  int loops = in_loops <= 0 ? -1 : in_loops;
  Mix_VolumeMusic(static_cast<int>(volume_ * MIX_MAX_VOLUME + 0.5));
  if (Mix_FadeInMusic(impl_->music, loops, std::max(0, in_fade_in_ms)) != 0) {
    trace("sound", "cannot play " + in_path + ": " + Mix_GetError());
    impl_->free();
    return false;
  }
  return true;
}

void music_player::fade_out(int in_ms) {
  if (!impl_->music || !audio_device::getInstance().available()) return;
  if (in_ms <= 0)
    Mix_HaltMusic();
  else
    Mix_FadeOutMusic(in_ms);
}

void music_player::stop() {
  impl_->free();
  path_.clear();
}

void music_player::set_volume(double in_volume) {
  volume_ = std::clamp(in_volume, 0.0, 1.0);
  // Rounds to the nearest mixer step: 0.3 of 128 is 38.4, giving 38.
  if (audio_device::getInstance().available()) Mix_VolumeMusic(static_cast<int>(volume_ * MIX_MAX_VOLUME + 0.5));
}

bool music_player::is_playing() const {
  return impl_->music && audio_device::getInstance().available() && Mix_PlayingMusic() != 0;
}

void music_player::clear() {
  stop();
  volume_ = 1;
}

}  // namespace vesk::platform
