#pragma once
// The one entry of every shot: make_bullet packs an attack into a shot record and
// announces it ("event_make_bullet", payload bullet_obj_ptr, sent on this manager) at
// once or after a real-time wait; attack resolves a shot's impact (damage type, the
// damage service's hit, the on-hit skill, the screen shake). Process-wide.
#include <cstdint>
#include <memory>

#include "obj/bullet/logic/data/bullet_obj_data.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::obj::unit::attack {
struct attack_shot;
}

namespace vesk::obj::bullet::logic {

namespace data {
class bullet_data;
}
namespace util {
class util_bullet;
}

class bullet_manager : public platform::event_dispatcher {
 public:
  using unit_ptr = std::shared_ptr<unit::unit>;
  static constexpr const char* EVENT_MAKE_BULLET = "event_make_bullet";

  static bullet_manager& getInstance();
  ~bullet_manager() override;

  // Refused (false, nothing sent) for an attack below 1, a missing shooter or target,
  // or a shooter aiming at itself. A delay_frame above 0 (real ms) sends later.
  bool make_bullet(const unit_ptr& in_from, const unit_ptr& in_target, double in_attack, double in_attack_origin,
                   double in_critical_ratio, int32_t in_bullet_type, double in_start_pos_offset_x,
                   double in_start_pos_offset_y, int32_t in_skill_index,
                   data::bullet_obj_data::skill_effect_ptr in_skill_effect_data, double in_delay,
                   double in_damage_add_ratio, int32_t in_knock_back_distance, bool in_use_hurt_ani,
                   double in_splash_ratio, double in_shake_time, bool in_is_sub_attack, bool in_is_main_target,
                   double in_delay_frame, bool in_is_skill_attack);
  // The same from a unit attack's shot.
  bool make_bullet(const unit::attack::attack_shot& in_shot);
  // False without a record, without a target or on a dead target (nothing happens).
  bool attack(const data::bullet_obj_ptr& in_data);
  // The bullet table row; none below 0 or without a row.
  std::shared_ptr<data::bullet_data> get_data(int32_t in_bullet_type) const;
  const util::util_bullet& util() const { return *util_; }

 private:
  bullet_manager();
  bool send(data::bullet_obj_data::fields in_fields, double in_delay_frame);

  std::unique_ptr<util::util_bullet> util_;
};

}  // namespace vesk::obj::bullet::logic
