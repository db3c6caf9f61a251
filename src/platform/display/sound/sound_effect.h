#pragma once
// One sound loaded whole into memory, played on any free channel as often as asked.
// A file that is missing or cannot be decoded (or no audio device) gives a silent
// effect: play() then gives an empty channel. Missing files are traced once per path.
#include <memory>
#include <string>

#include "platform/display/sound/audio_device.h"

namespace vesk::platform {

class sound_effect {
 public:
  static std::shared_ptr<sound_effect> load(const std::string& in_path);
  ~sound_effect();
  sound_effect(const sound_effect&) = delete;
  sound_effect& operator=(const sound_effect&) = delete;

  // True when the file was decoded (audible once the device is open).
  bool loaded() const { return chunk_ != nullptr; }
  const std::string& path() const { return path_; }

  // Plays from the start at in_volume (0..1, clamped) in_loops times (0: endlessly).
  // An empty channel when silent or when no channel is free.
  sound_channel play(double in_volume = 1.0, int in_loops = 1);
  static void stop(sound_channel in_channel);

 private:
  explicit sound_effect(std::string in_path) : path_(std::move(in_path)) {}
  std::string path_;
  void* chunk_ = nullptr;  // the mixer's chunk
};

}  // namespace vesk::platform
