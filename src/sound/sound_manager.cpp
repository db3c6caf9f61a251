/*
 * Stands between the game and two lists, one for music and one for effects. A play reaches its
 * list only with a level above zero, a running display and the player's switch on; stops,
 * additions and removals pass straight through. The lists hold the items, so the manager itself
 * keeps no playing state.
 */
#include "sound/sound_manager.h"

#include "conf.h"
#include "logic/game/save_data.h"
#include "logic/services/app_state_service.h"
#include "logic/services/registry.h"
#include "platform/core/reset_registry.h"
#include "sound/sound_enum.h"

namespace vesk::sound {

sound_manager& sound_manager::getInstance() {
  static sound_manager instance;
  // A function-local static joins the reset hook once, on the first call, and only after instance
  // has been constructed.
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

sound_manager::sound_manager() { clear(); }

bool sound_manager::is_gpu_started() { return logic::services::app_state().is_gpu_started(); }

bool sound_manager::use_bgm() const { return logic::game::save_data::getInstance().use_bgm(); }
bool sound_manager::use_effect() const { return logic::game::save_data::getInstance().use_effect(); }

// True means the items were asked for, not that they can be heard yet: each new item loads on its
// own and completes later.
bool sound_manager::load() {
  const std::string base = conf::cdnurl();
  for (int i : sound_enum::EFFECT_INDICES) effect_list_.add(i, base + "sound/effect/" + sound_enum::effect_file(i));
  for (unsigned i : sound_enum::BGM_INDICES)
    bgm_list_.add(static_cast<int>(i), base + "sound/bgm/" + sound_enum::bgm_file(i));
  return true;
}

bool sound_manager::play_bgm(unsigned in_index, double in_level, bool in_fade_current) {
  // A refused request returns before the list is touched, so music that is already playing goes on
  // unchanged.
  if (in_level <= 0 || !is_gpu_started() || !use_bgm()) return false;
  return bgm_list_.play(in_index, in_level, in_fade_current);
}

bool sound_manager::stop_bgm(bool in_fade, double in_duration) { return bgm_list_.stop(in_fade, in_duration); }

bool sound_manager::play_effect(int in_index, double in_level, int in_loop_count) {
  if (in_level <= 0 || !is_gpu_started() || !use_effect()) return false;
  return effect_list_.play(in_index, in_level, in_loop_count);
}

bool sound_manager::stop_effect(int in_index, bool in_fade) { return effect_list_.stop(in_index, in_fade); }

bool sound_manager::load_effect(int in_index, const std::string& in_path) {
  return effect_list_.add(in_index, in_path);
}
bool sound_manager::load_bgm(int in_index, const std::string& in_path) { return bgm_list_.add(in_index, in_path); }
bool sound_manager::remove_effect(int in_index) { return effect_list_.remove(in_index); }
bool sound_manager::remove_bgm(int in_index) { return bgm_list_.remove(in_index); }

void sound_manager::clear() {
  bgm_list_.clear();
  effect_list_.clear();
}

}  // namespace vesk::sound
