#pragma once
// The one music channel: one track at a time, streamed from its file, with fade in and
// fade out. Silent without an audio device or for a file that cannot be played (one
// trace per path). One per process; clear() stops and forgets (tests).
#include <memory>
#include <string>

namespace vesk::platform {

class music_player {
 public:
  static music_player& getInstance();

  // Replaces any track. in_loops: 0 plays endlessly, n plays n times. False when silent.
  bool play(const std::string& in_path, int in_fade_in_ms = 0, int in_loops = 0);
  void fade_out(int in_ms);
  void stop();
  // 0..1 (clamped).
  void set_volume(double in_volume);
  double volume() const { return volume_; }
  bool is_playing() const;
  const std::string& path() const { return path_; }
  void clear();

 private:
  music_player();
  ~music_player();
  struct impl;
  std::unique_ptr<impl> impl_;
  std::string path_;
  double volume_ = 1;
};

}  // namespace vesk::platform
