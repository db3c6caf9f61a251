/*
 * Starts all bolts, sounds and the shake at the cast, then deals the damage through a timer that
 * re-arms itself. The sounds keep real time while the hits follow game time, so the two drift
 * apart when the game speed changes.
 */
#include "obj/skill_obj/item/type_etc/skill_obj_thunder_black_trial.h"

#include "logic/battle/battle_manager.h"
#include "logic/game/game_manager.h"
#include "obj/skill_obj/skill_obj_manager.h"
#include "platform/core/event_loop.h"
#include "sound/sound_manager.h"

namespace vesk::obj::skill_obj::item::type_etc {

bool skill_obj_thunder_black_trial::do_process() {
  if (!obj_data_) return false;
  rain(TYPE_THUNDER_BLACK, rect_b(), HURT_COUNT, STEP, layer_type());
  // The sounds are plain timers: they still come when the object has gone.
  for (int i = 0; i < HURT_COUNT; ++i)
    platform::event_loop::getInstance().set_timeout(
        [] { sound::sound_manager::getInstance().play_effect(SOUND_SKILL_THUNDER); }, STEP * (i + 1) * 1000);
  ::vesk::logic::battle::battle_manager::getInstance().shake(DURATION);
  count_ = 0;
  timeout_obj_.set_timeout([this] { hurt(); }, scaled(HURT_MS));
  return true;
}

// Counts after each hit: the 49th re-arms the timer, the 50th announces the end and completes. The
// first hit comes 100 ms after the cast, so the last falls at about 5 s of game time.
void skill_obj_thunder_black_trial::hurt() {
  skill_obj_manager::getInstance().do_effect(obj_data_, false);
  ++count_;
  if (count_ < HURT_COUNT) {
    timeout_obj_.set_timeout([this] { hurt(); }, scaled(HURT_MS));
    return;
  }
  ::vesk::logic::game::game_manager::getInstance().dispatch_event(EVENT_THUNDER_BLACK_TRIAL_END);
  dispatch_complete();
}

}  // namespace vesk::obj::skill_obj::item::type_etc
