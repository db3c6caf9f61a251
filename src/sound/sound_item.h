#pragma once
// One sound file: starts loading when it is made, plays on as many channels as are asked
// for, sets their level, fades and stops them. Levels are clamped to 0..10. A play asked
// for while loading is held (the last request wins) and happens when the load completes.
// Owned by its sound list. It keeps the output it was loaded through: its channels are
// stopped and its sound released there, even when the current output has changed or
// the process-wide objects are being torn down at exit.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/owner_token.h"
#include "sound/sound_output.h"

namespace vesk::platform {
class tween;
}

namespace vesk::sound {

class sound_item {
 public:
  static constexpr int STATE_NOT_LOADED = 0;
  static constexpr int STATE_LOADING = 1;
  static constexpr int STATE_READY = 2;
  static constexpr double MAX_VOLUMN = 10;

  sound_item(int in_type, std::string in_path);
  ~sound_item();
  sound_item(const sound_item&) = delete;
  sound_item& operator=(const sound_item&) = delete;

  bool play(double in_level, int in_loop_count);
  bool stop();
  bool set_volumn(double in_level);
  double volumn() const { return volumn_; }
  bool fade_in(double in_duration, double in_target, std::function<void()> in_callback);
  bool fade_out(double in_duration, std::function<void()> in_callback);
  bool clear();

  int type() const { return type_; }
  int state() const { return state_; }
  const std::string& path() const { return path_; }
  bool is_play_reserved() const { return is_play_reserved_; }
  int loop_count() const { return loop_count_; }
  std::size_t channel_count() const { return vec_sound_channel_.size(); }
  bool is_fading() const;

 private:
  void on_loaded(bool in_ok, const std::string& in_error);
  bool start_channel(bool in_fresh);
  void on_channel_end(sound_output::channel_id in_channel);
  void cancel_fade();
  void apply_volumn();
  static double clamp(double in_level);

  int type_;
  std::string path_;
  int state_ = STATE_NOT_LOADED;
  std::shared_ptr<sound_output> output_;
  sound_output::sound_id sound_ = 0;
  bool is_play_reserved_ = false;
  double volumn_ = 1;
  double tween_target_volumn_ = 1;
  int loop_count_ = 1;
  std::vector<sound_output::channel_id> vec_sound_channel_;
  std::shared_ptr<platform::tween> fade_;
  // Callbacks of loads, channels and fades check it: the item may be gone.
  platform::owner_token alive_;
};

}  // namespace vesk::sound
