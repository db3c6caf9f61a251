#pragma once
// A plain swing at one target: direct shots, or one shot per bullet info for each
// target. The base of the kinds that hit several units.
#include <vector>

#include "obj/unit/attack/unit_attack_abstract.h"

namespace vesk::obj::unit::stat {
class unit_bullet_info;
}

namespace vesk::obj::unit::skill_record {
class skill_effect_data;
}

namespace vesk::obj::unit::attack {

class unit_attack_normal : public unit_attack_abstract {
 public:
  static constexpr double BULLET_ATTACK_INTERVAL = 0.05;
  static constexpr double FRAME_MS = 1000.0 / 60.0;

  unit_attack_normal(unit* in_unit, double in_attack_interval = BULLET_ATTACK_INTERVAL);

  bool attack_ready(const unit_ptr& in_target) override;
  bool attack_using_skill(int in_skill_index, const std::vector<unit_ptr>& in_targets) override;
  bool attack_start(bool in_is_remove_targets, int in_skill_index) override;
  bool target_add(const unit_ptr& in_unit) override;
  bool target_add_using_vec(const std::vector<unit_ptr>& in_units) override;
  void dispose() override;

  double attack_interval() const { return attack_interval_; }

 protected:
  using bullet_vec = std::vector<stat::unit_bullet_info>;

  // Fills the target list for a swing at the target; false when no swing starts.
  virtual bool make_targets(const unit_ptr& in_target);
  bool attack_ani_start();
  bool attack_start_internal(const bullet_vec& in_bullets, bool in_is_remove_targets, int in_skill_index,
                             double in_attack_ratio);
  // How bullet shots land: one shot per bullet for each target, or one bullet each.
  virtual bool land_bullets(const bullet_vec& in_bullets, int in_skill_index, double in_attack, double in_origin);
  virtual double shot_delay(double in_delay) const { return in_delay; }
  bool attack_direct(int in_skill_index, double in_attack, double in_origin);
  bool attack_using_bullet(const bullet_vec& in_bullets, int in_skill_index, double in_attack, double in_origin);
  bool attack_using_bullet_each(const bullet_vec& in_bullets, int in_skill_index, double in_attack, double in_origin);
  // One bullet shot of the swing at the target, with the unit's hit values (knock-back,
  // hurt animation, splash, shake, critical ratio).
  bool shoot(const unit_ptr& in_target, const stat::unit_bullet_info& in_info, int in_skill_index,
             const std::shared_ptr<const ::vesk::obj::unit::skill_record::skill_effect_data>& in_effect,
             double in_attack, double in_origin, double in_delay, bool in_is_main_target, double in_dispatch_ms);
  static const stat::unit_bullet_info* get_bullet_info(size_t in_index, const bullet_vec* in_bullets);
  std::vector<unit_ptr> get_new_target_vec(const unit* in_except) const;
  void attack_sound() const;

  double attack_interval_;
  // The on-hit skill values of the swing being delivered (from the before-attack
  // abilities), null otherwise.
  std::shared_ptr<const ::vesk::obj::unit::skill_record::skill_effect_data> swing_effect_;
};

}  // namespace vesk::obj::unit::attack
