#include "platform/display/sound/sound_effect.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <filesystem>

#include "platform/core/trace.h"
#include "platform/display/placeholder.h"

namespace vesk::platform {

std::shared_ptr<sound_effect> sound_effect::load(const std::string& in_path) {
  auto effect = std::shared_ptr<sound_effect>(new sound_effect(in_path));
  std::error_code ec;
  if (!std::filesystem::is_regular_file(in_path, ec)) {
    placeholder::report_missing("sound", in_path);
    return effect;
  }
  if (!audio_device::getInstance().available()) return effect;
  effect->chunk_ = Mix_LoadWAV(in_path.c_str());
  if (!effect->chunk_) trace("sound", "cannot decode " + in_path + ": " + Mix_GetError());
  return effect;
}

sound_effect::~sound_effect() {
  // The mixer stops the chunk's channels itself when it is freed, and freeing is safe
  // after the output was closed (an effect may outlive the device's shutdown at exit).
  if (chunk_) Mix_FreeChunk(static_cast<Mix_Chunk*>(chunk_));
}

sound_channel sound_effect::play(double in_volume, int in_loops) {
  auto& device = audio_device::getInstance();
  if (!chunk_ || !device.available()) return {};
  int extra = in_loops <= 0 ? -1 : in_loops - 1;
  int index = Mix_PlayChannel(-1, static_cast<Mix_Chunk*>(chunk_), extra);
  if (index < 0) return {};
  auto channel = device.register_play(index);
  device.set_channel_volume(channel, in_volume);
  return channel;
}

void sound_effect::stop(sound_channel in_channel) { audio_device::getInstance().stop_channel(in_channel); }

}  // namespace vesk::platform
