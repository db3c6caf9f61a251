#pragma once
// The build order of one monster unit, given whole to its constructor: list id,
// monster index, level, in-stage role, side, life time, how and by whom it was made,
// an optional prepared stat, the display flag, extra information for particular kinds
// (a monster_reserve_data, a number or an attacker id) and the maker's summon damage
// reduction. Immutable.
#include <any>
#include <memory>

namespace vesk::obj::unit::stat {
class unit_stat;
}

namespace vesk::obj::monster::logic::data {

class monster_make_data {
 public:
  monster_make_data(int in_id, int in_index, int in_level, int in_ingame_type, int in_team, double in_live_duration,
                    int in_make_type, int in_maker_id, std::shared_ptr<const unit::stat::unit_stat> in_stat,
                    bool in_is_for_ui, std::any in_additional_info, double in_attack_hurt_damage_reduce_summon)
      : id_(in_id),
        index_(in_index),
        level_(in_level),
        ingame_type_(in_ingame_type),
        team_(in_team),
        live_duration_(in_live_duration),
        make_type_(in_make_type),
        maker_id_(in_maker_id),
        stat_(std::move(in_stat)),
        is_for_ui_(in_is_for_ui),
        additional_info_(std::move(in_additional_info)),
        attack_hurt_damage_reduce_summon_(in_attack_hurt_damage_reduce_summon) {}

  int id() const { return id_; }
  int index() const { return index_; }
  int level() const { return level_; }
  int ingame_type() const { return ingame_type_; }
  int team() const { return team_; }
  double live_duration() const { return live_duration_; }
  int make_type() const { return make_type_; }
  int maker_id() const { return maker_id_; }
  const std::shared_ptr<const unit::stat::unit_stat>& stat() const { return stat_; }
  bool is_for_ui() const { return is_for_ui_; }
  const std::any& additional_info() const { return additional_info_; }
  double attack_hurt_damage_reduce_summon() const { return attack_hurt_damage_reduce_summon_; }

 private:
  int id_ = -1;
  int index_ = -1;
  int level_ = -1;
  int ingame_type_ = -1;
  int team_ = -1;
  double live_duration_ = -1;
  int make_type_ = -1;
  int maker_id_ = -1;
  std::shared_ptr<const unit::stat::unit_stat> stat_;
  bool is_for_ui_ = false;
  std::any additional_info_;
  double attack_hurt_damage_reduce_summon_ = 0;
};

}  // namespace vesk::obj::monster::logic::data
