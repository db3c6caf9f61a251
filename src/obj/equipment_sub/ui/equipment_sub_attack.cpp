/*
 * Fires the volley of an attacking companion when its model's attack animation ends. use_skill
 * finds targets on the owner's behalf and sends the bullet service one order for each living
 * target and shot. The companion stores only its extra damage ratio; attack values are read from
 * the owner's stat at the moment of firing, so stat changes since creation count.
 */
#include "obj/equipment_sub/ui/equipment_sub_attack.h"

#include "logic/battle/battle_manager.h"
#include "logic/services/bullet_service.h"
#include "logic/services/registry.h"
#include "logic/services/skill_target_service.h"
#include "obj/equipment_sub/logic/data/equipment_sub_data.h"
#include "obj/equipment_sub/ui/equipment_sub_list.h"
#include "obj/equipment_sub/ui/equipment_sub_model.h"
#include "obj/unit/attack/attack_shot.h"
#include "obj/unit/stat/unit_stat.h"
#include "obj/unit/unit.h"

namespace vesk::obj::equipment_sub::ui {

namespace {
constexpr int ACTION_TYPE_ATTACK = 0;
constexpr int TARGET_TYPE_ONE = 2;
constexpr int TARGET_TEAM_OTHER = 1;
}  // namespace

std::shared_ptr<equipment_sub_attack> equipment_sub_attack::create(equipment_sub_list* in_list, data_ptr in_data,
                                                                   double in_damage_add_ratio) {
  auto item = platform::make_node<equipment_sub_attack>(in_list, std::move(in_data), in_damage_add_ratio);
  // init takes a weak handle to the item through shared_from_this, so it cannot run inside the
  // constructor.
  item->init();
  return item;
}

equipment_sub_attack::equipment_sub_attack(equipment_sub_list* in_list, data_ptr in_data, double in_damage_add_ratio)
    : equipment_sub_item(in_list, std::move(in_data)), damage_add_ratio_(in_damage_add_ratio) {}

bool equipment_sub_attack::use_skill() {
  // list is null once the list has gone away or the item is disposed, and model is null when there
  // was no row.
  if (!list() || !data_ || !model()) return false;
  // The list holds its owner weakly; locking it here keeps the unit alive for the whole volley.
  auto owner = list()->owner();
  if (!owner || !owner->stat()) return false;
  const auto targets = ::vesk::logic::services::skill_targets().find_target(
      owner->team_for_find_target(), owner.get(), -1, ACTION_TYPE_ATTACK, TARGET_TYPE_ONE, TARGET_TEAM_OTHER, true);
  // The caller ignores this result, so a volley without a target still runs the after-attack and a
  // full new cooldown.
  if (targets.empty() || data_->bullet_info_vec().empty()) return false;
  double delay = 0;
  // Two delays grow side by side, one in seconds from 0 and one in milliseconds from one frame.
  // Three shots get 0, 0.05 and 0.1 s, with 1, 2 and 3 times FRAME_MS. Neither restarts for a
  // further target.
  double delay_frame = ::vesk::logic::battle::battle_manager::FRAME_MS;
  auto& bullets = ::vesk::logic::services::bullets();
  bool is_main = true;
  for (const auto& target : targets) {
    if (!target || target->is_dead()) {
      // The main mark belongs to the first entry alone; when that one is skipped, no later target
      // takes it over.
      is_main = false;
      continue;
    }
    for (const auto& shot : data_->bullet_info_vec()) {
      // Shot positions are relative to the model, so its position is added to each. The damage
      // ratios add up: a row's 0.5 and a given 0.2 make 0.7.
      bullets.make_bullet({.from = owner,
                           .target = target,
                           .attack = owner->stat()->attack(),
                           .attack_origin = owner->stat()->origin_attack_add_infinity(),
                           .bullet_type = shot.bullet_type(),
                           .start_offset_x = shot.attack_pos_x() + model()->x(),
                           .start_offset_y = shot.attack_pos_y() + model()->y(),
                           .delay = delay,
                           .damage_add_ratio = data_->ratio() + damage_add_ratio_,
                           .is_sub_attack = true,
                           .is_main_target = is_main,
                           .delay_ms = delay_frame});
      delay += SHOT_STEP_SECONDS;
      delay_frame += ::vesk::logic::battle::battle_manager::FRAME_MS;
    }
    is_main = false;
  }
  return true;
}

}  // namespace vesk::obj::equipment_sub::ui
