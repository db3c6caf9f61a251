#pragma once
// The stat ratios of a monster, game-object or animal table row: what share of their
// maker's stats summoned units take as their own origin stats.
#include <nlohmann/json_fwd.hpp>

namespace vesk::obj::unit::stat {

class unit_stat_ratio {
 public:
  // False for a value that is not a record; each missing or non-numeric key reads 0.
  bool load(const nlohmann::json& in_record);

  double attack_ratio() const { return attack_ratio_; }
  double skill_attack_ratio() const { return skill_attack_ratio_; }
  double defence_ratio() const { return defence_ratio_; }
  double skill_defence_ratio() const { return skill_defence_ratio_; }
  double hp_ratio() const { return hp_ratio_; }

 private:
  double attack_ratio_ = 0;
  double skill_attack_ratio_ = 0;
  double defence_ratio_ = 0;
  double skill_defence_ratio_ = 0;
  double hp_ratio_ = 0;
};

}  // namespace vesk::obj::unit::stat
