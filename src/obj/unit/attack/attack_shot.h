#pragma once
// One shot of a swing as the bullet service takes it: who shoots whom, the attack and
// origin attack, the critical outcome, the bullet (or -1 for a direct hit) with its
// start offsets, the on-hit skill, the hit properties and the two delays.
#include <memory>

namespace vesk::obj::unit {
class unit;
}
namespace vesk::obj::unit::skill_record {
class skill_effect_data;
}

namespace vesk::obj::unit::attack {

struct attack_shot {
  std::weak_ptr<unit> from;
  std::weak_ptr<unit> target;
  double attack = 0;
  double attack_origin = 0;
  double critical_ratio = 0;
  int bullet_type = -1;
  double start_offset_x = 0;
  double start_offset_y = 0;
  int skill_index = -1;
  // The on-hit skill's values (a swing's shock), or null.
  std::shared_ptr<const ::vesk::obj::unit::skill_record::skill_effect_data> skill_effect_data = nullptr;
  double delay = 0;  // seconds
  double damage_add_ratio = 0;
  int knock_back_distance = 0;
  bool use_hurt_ani = false;
  double splash_ratio = 0;
  double shake_time = 0;
  bool is_sub_attack = false;
  bool is_main_target = false;
  double delay_ms = 0;  // real time before the record is sent out
  bool is_skill_attack = false;
};

}  // namespace vesk::obj::unit::attack
