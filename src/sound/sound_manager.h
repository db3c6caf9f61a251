#pragma once
// The one entry point of sound: loads the music and effect lists and plays them, and
// refuses while the display tree is stopped (the app is in the background) or while the
// player has switched music or effects off. load() can run at every boot: it keeps the
// items it already has. Process-wide; clear() for tests.
#include "sound/sound_bgm_list.h"
#include "sound/sound_effect_list.h"

namespace vesk::sound {

class sound_manager {
 public:
  static sound_manager& getInstance();

  bool load();
  bool play_bgm(unsigned in_index, double in_level = 1, bool in_fade_current = true);
  bool stop_bgm(bool in_fade = true, double in_duration = 2);
  bool play_effect(int in_index, double in_level = 0.7, int in_loop_count = 1);
  bool stop_effect(int in_index, bool in_fade = true);
  bool load_effect(int in_index, const std::string& in_path);
  bool load_bgm(int in_index, const std::string& in_path);
  bool remove_effect(int in_index);
  bool remove_bgm(int in_index);

  sound_bgm_list& bgm_list() { return bgm_list_; }
  sound_effect_list& effect_list() { return effect_list_; }

  // Whether the display tree runs: the application's active flag, from the app state
  // service. Without a provider sound is allowed.
  static bool is_gpu_started();
  // Whether music may start now: the display runs and the player wants music.
  bool can_play_bgm() const { return is_gpu_started() && use_bgm(); }

  void clear();

 private:
  sound_manager();
  bool use_bgm() const;
  bool use_effect() const;

  sound_bgm_list bgm_list_;
  sound_effect_list effect_list_;
};

}  // namespace vesk::sound
