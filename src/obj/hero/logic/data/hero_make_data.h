#pragma once
// The build order of one heroine unit: id, table index, level, reinforcement level,
// side, how and by whom she was made, her life time, whether she is shown on a screen
// and her equipment set (-1: the active set). Immutable.

namespace vesk::obj::hero::logic::data {

class hero_make_data {
 public:
  hero_make_data(int in_id, int in_index, int in_level, int in_reinforcement_level, int in_team, int in_make_type,
                 int in_maker_id, double in_live_duration, bool in_is_for_ui, int in_equipment_set_index)
      : id_(in_id),
        index_(in_index),
        level_(in_level),
        reinforcement_level_(in_reinforcement_level),
        team_(in_team),
        make_type_(in_make_type),
        maker_id_(in_maker_id),
        live_duration_(in_live_duration),
        is_for_ui_(in_is_for_ui),
        equipment_set_index_(in_equipment_set_index) {}

  int id() const { return id_; }
  int index() const { return index_; }
  int level() const { return level_; }
  int reinforcement_level() const { return reinforcement_level_; }
  int team() const { return team_; }
  int make_type() const { return make_type_; }
  int maker_id() const { return maker_id_; }
  double live_duration() const { return live_duration_; }
  bool is_for_ui() const { return is_for_ui_; }
  int equipment_set_index() const { return equipment_set_index_; }

 private:
  int id_;
  int index_;
  int level_;
  int reinforcement_level_;
  int team_;
  int make_type_;
  int maker_id_;
  double live_duration_;
  bool is_for_ui_;
  int equipment_set_index_;
};

}  // namespace vesk::obj::hero::logic::data
