#pragma once
// The source of a damage-over-time buff: the caster's skill attack, the ratio and the
// caster's kind, stored in the hurt unit's runtime data while the buff lasts.
namespace vesk::obj::unit::data {

class hurt_dps_data {
 public:
  hurt_dps_data(double in_skill_attack, double in_skill_attack_origin, double in_ratio, int in_unit_type,
                int in_unit_index)
      : skill_attack_(in_skill_attack),
        skill_attack_origin_(in_skill_attack_origin),
        ratio_(in_ratio),
        unit_type_(in_unit_type),
        unit_index_(in_unit_index) {}

  double skill_attack() const { return skill_attack_; }
  double skill_attack_origin() const { return skill_attack_origin_; }
  double ratio() const { return ratio_; }
  int unit_type() const { return unit_type_; }
  int unit_index() const { return unit_index_; }

 private:
  double skill_attack_;
  double skill_attack_origin_;
  double ratio_;
  int unit_type_;
  int unit_index_;
};

}  // namespace vesk::obj::unit::data
