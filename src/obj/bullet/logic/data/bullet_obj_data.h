#pragma once
// One shot as it travels from the shooter's attack through the projectile to the
// damage service. Set once when made and read-only afterwards. It holds its shooter
// and target weakly: a shot outlives neither, and every reader checks them.
#include <cstdint>
#include <memory>

namespace vesk::obj::unit {
class unit;
}
namespace vesk::obj::unit::skill_record {
class skill_effect_data;
}

namespace vesk::obj::bullet::logic::data {

class bullet_obj_data {
 public:
  using unit_ptr = std::shared_ptr<unit::unit>;
  using skill_effect_ptr = std::shared_ptr<const ::vesk::obj::unit::skill_record::skill_effect_data>;

  // What make_bullet is given, in its order (the wait before sending is not kept).
  struct fields {
    std::weak_ptr<unit::unit> from;
    std::weak_ptr<unit::unit> target;
    double attack = 0;
    double attack_origin = 0;
    double critical_ratio = 0;
    int32_t bullet_type = -1;
    double start_pos_offset_x = 0;
    double start_pos_offset_y = 0;
    int32_t skill_index = -1;
    skill_effect_ptr skill_effect_data;
    double delay = 0;
    double damage_add_ratio = 0;
    int32_t knock_back_distance = 0;
    bool use_hurt_ani = false;
    double splash_ratio = 0;
    double shake_time = 0;
    bool is_sub_attack = false;
    bool is_main_target = false;
    bool is_skill_attack = false;
  };

  explicit bullet_obj_data(fields in_fields) : f_(std::move(in_fields)) {}

  // Null once the unit is gone.
  unit_ptr from() const { return f_.from.lock(); }
  unit_ptr target() const { return f_.target.lock(); }
  double attack() const { return f_.attack; }
  double attack_origin() const { return f_.attack_origin; }
  double critical_ratio() const { return f_.critical_ratio; }
  int32_t bullet_type() const { return f_.bullet_type; }
  double start_pos_offset_x() const { return f_.start_pos_offset_x; }
  double start_pos_offset_y() const { return f_.start_pos_offset_y; }
  int32_t skill_index() const { return f_.skill_index; }
  const skill_effect_ptr& skill_effect_data() const { return f_.skill_effect_data; }
  double delay() const { return f_.delay; }
  double damage_add_ratio() const { return f_.damage_add_ratio; }
  int32_t knock_back_distance() const { return f_.knock_back_distance; }
  bool use_hurt_ani() const { return f_.use_hurt_ani; }
  double splash_ratio() const { return f_.splash_ratio; }
  double shake_time() const { return f_.shake_time; }
  bool is_sub_attack() const { return f_.is_sub_attack; }
  bool is_main_target() const { return f_.is_main_target; }
  bool is_skill_attack() const { return f_.is_skill_attack; }

 private:
  fields f_;
};

using bullet_obj_ptr = std::shared_ptr<const bullet_obj_data>;

}  // namespace vesk::obj::bullet::logic::data
