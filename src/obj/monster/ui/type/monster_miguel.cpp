/*
 * Runs the voice as a chain of cooltimes: reset arms the first, and each one that ends plays the
 * sound and arms the next with a fresh random delay.
 */
#include "obj/monster/ui/type/monster_miguel.h"

#include "obj/unit/cooltime/cooltime_enum.h"
#include "platform/core/clock.h"
#include "sound/sound_manager.h"

namespace vesk::obj::monster::ui::type {

using ::vesk::obj::unit::cooltime::cooltime_enum;

monster_miguel::monster_miguel(logic::data::monster_make_data in_make_data) : monster(std::move(in_make_data)) {}

bool monster_miguel::reset() {
  (void)monster::reset();
  arm_voice();
  return true;
}

void monster_miguel::arm_voice() {
  // A draw of 0.5 gives 6 + 0.5 * 4 = 8 s.
  const double sec = VOICE_MIN_SEC + platform::random() * (VOICE_MAX_SEC - VOICE_MIN_SEC);
  add_cooltime(cooltime_enum::TYPE_SOUND, sec, false, true, false, true);
}

bool monster_miguel::cooltime_end(int in_type, int in_id) {
  if (in_type != cooltime_enum::TYPE_SOUND) return monster::cooltime_end(in_type, in_id);
  ::vesk::sound::sound_manager::getInstance().play_effect(SOUND_VOICE, VOICE_VOLUME);
  // Without this the voice would be heard only once per reset.
  arm_voice();
  return true;
}

}  // namespace vesk::obj::monster::ui::type
