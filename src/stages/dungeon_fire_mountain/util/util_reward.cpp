/*
 * Turns an act's last kill into one ingredient drop: the act and a random roll pick the kind and
 * range, the run's gathered total decides whether it fits, and only a drop that was made is
 * counted in the HUD slot.
 */
#include "stages/dungeon_fire_mountain/util/util_reward.h"

#include <cstdint>
#include <memory>

#include "contents/ingredient/ui/reward_slot/reward_slot_group.h"
#include "logic/util/util.h"
#include "obj/reward/logic/reward_data.h"
#include "obj/reward/logic/reward_enum.h"
#include "platform/core/clock.h"
#include "stages/dungeon_fire_mountain/scene/ui_scene.h"
#include "stages/dungeon_fire_mountain/stage_dungeon_fire_mountain.h"
#include "stages/dungeon_fire_mountain/util/act_rule.h"
#include "stages/ingame_abstract/game_data_abstract.h"

namespace vesk::stages::dungeon_fire_mountain::util {

bool util_reward::make_kill_reward(ingame_abstract::stage_ingame_abstract* in_stage, double in_x, double in_y,
                                   bool in_is_last_monster) {
  auto* stage = dynamic_cast<stage_dungeon_fire_mountain*>(in_stage);
  auto* data = stage ? stage->game_data_abstract() : nullptr;
  if (!data || !in_is_last_monster || !is_enable()) return false;
  const int act = data->act();
  if (act < 1 || act > data->max_act()) return false;
  const double roll = platform::random();
  const auto drop = act_rule::drop_of(act, roll);
  if (!drop) return false;
  // The upper bound goes first in this call.
  const int amount = logic::util::util::rand_int(drop->max, drop->min);
  // The drops are ingredients, kinds 0 (lowest grade) to 3.
  const auto probe = std::make_shared<obj::reward::logic::reward_data>(obj::reward::logic::reward_enum::TYPE_INGREDIENT,
                                                                       drop->kind, 0, 1);
  // The probe carries the type and kind to look up; no match in the run's list counts as 0
  // gathered.
  const auto same = data->get_same_reward(probe);
  const auto gathered = same ? static_cast<int64_t>(same->value()) : 0;
  // An amount over the cap is refused whole, not trimmed: 5 gathered and 4 rolled make 9, so
  // nothing drops, while 5 and 3 make 8 and pass.
  if (!act_rule::fits_cap(gathered, amount)) return false;
  if (!make_reward(stage, obj::reward::logic::reward_enum::TYPE_INGREDIENT, drop->kind, amount, in_x, in_y))
    return false;
  if (auto* ui = stage->ui_scene(); ui && ui->reward_slot()) (void)ui->reward_slot()->add_count(drop->kind, amount);
  return true;
}

}  // namespace vesk::stages::dungeon_fire_mountain::util
