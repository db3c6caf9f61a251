#pragma once
// The build order of one field object, given whole to its constructor: list id, row,
// maker, the levels used for row stats, whether the stats are a share of the maker's
// (and the maker's stats at summon time), the permanent buff ratios, side, life time,
// the display flag, kind-specific input (a record for the ghost, a number for the Pobi
// ghost) and the summon damage reduction. Immutable.
#include <any>

#include "logic/services/game_obj_service.h"

namespace vesk::obj::game_obj::logic::data {

class game_obj_make_data {
 public:
  using stats = ::vesk::logic::services::game_obj_stats;

  game_obj_make_data(int in_id, int in_index, int in_maker_id, int in_lv, int in_reinforcement_lv,
                     int in_transcedence_lv, int in_star, bool in_use_stat_ratio, stats in_unit_stats,
                     stats in_buff_ratios, int in_team, double in_live_duration, bool in_is_for_ui,
                     std::any in_additional_info, double in_attack_hurt_damage_reduce_summon)
      : id_(in_id),
        index_(in_index),
        maker_id_(in_maker_id),
        lv_(in_lv),
        reinforcement_lv_(in_reinforcement_lv),
        transcedence_lv_(in_transcedence_lv),
        star_(in_star),
        use_stat_ratio_(in_use_stat_ratio),
        unit_stats_(in_unit_stats),
        buff_ratios_(in_buff_ratios),
        team_(in_team),
        live_duration_(in_live_duration),
        is_for_ui_(in_is_for_ui),
        additional_info_(std::move(in_additional_info)),
        attack_hurt_damage_reduce_summon_(in_attack_hurt_damage_reduce_summon) {}

  int id() const { return id_; }
  int index() const { return index_; }
  int maker_id() const { return maker_id_; }
  int lv() const { return lv_; }
  int reinforcement_lv() const { return reinforcement_lv_; }
  int transcedence_lv() const { return transcedence_lv_; }
  int star() const { return star_; }
  bool use_stat_ratio() const { return use_stat_ratio_; }
  double unit_attack() const { return unit_stats_.attack; }
  double unit_skill_attack() const { return unit_stats_.skill_attack; }
  double unit_defence() const { return unit_stats_.defence; }
  double unit_skill_defence() const { return unit_stats_.skill_defence; }
  double unit_hp() const { return unit_stats_.hp; }
  double unit_attack_buff_ratio() const { return buff_ratios_.attack; }
  double unit_skill_attack_buff_ratio() const { return buff_ratios_.skill_attack; }
  double unit_defence_buff_ratio() const { return buff_ratios_.defence; }
  double unit_skill_defence_buff_ratio() const { return buff_ratios_.skill_defence; }
  double unit_hp_buff_ratio() const { return buff_ratios_.hp; }
  int team() const { return team_; }
  double live_duration() const { return live_duration_; }
  bool is_for_ui() const { return is_for_ui_; }
  const std::any& additional_info() const { return additional_info_; }
  double attack_hurt_damage_reduce_summon() const { return attack_hurt_damage_reduce_summon_; }

 private:
  int id_ = -1;
  int index_ = -1;
  int maker_id_ = -1;
  int lv_ = -1;
  int reinforcement_lv_ = -1;
  int transcedence_lv_ = -1;
  int star_ = -1;
  bool use_stat_ratio_ = false;
  stats unit_stats_;
  stats buff_ratios_;
  int team_ = -1;
  double live_duration_ = -1;
  bool is_for_ui_ = false;
  std::any additional_info_;
  double attack_hurt_damage_reduce_summon_ = 0;
};

}  // namespace vesk::obj::game_obj::logic::data
