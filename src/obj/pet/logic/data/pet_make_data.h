#pragma once
// The build order of one pet unit: id, pet index, level, reinforcement and
// transcendence levels, star, side, how and by whom it was made, its life time and
// whether it is shown on a screen. Immutable.

namespace vesk::obj::pet::logic::data {

class pet_make_data {
 public:
  pet_make_data(int in_id, int in_index, int in_lv, int in_reinforcement_lv, int in_transcedence_lv, int in_star,
                int in_team, int in_make_type, int in_maker_id, double in_live_duration, bool in_is_for_ui)
      : id_(in_id),
        index_(in_index),
        lv_(in_lv),
        reinforcement_lv_(in_reinforcement_lv),
        transcedence_lv_(in_transcedence_lv),
        star_(in_star),
        team_(in_team),
        make_type_(in_make_type),
        maker_id_(in_maker_id),
        live_duration_(in_live_duration),
        is_for_ui_(in_is_for_ui) {}

  int id() const { return id_; }
  int index() const { return index_; }
  int lv() const { return lv_; }
  int reinforcement_lv() const { return reinforcement_lv_; }
  int transcedence_lv() const { return transcedence_lv_; }
  int star() const { return star_; }
  int team() const { return team_; }
  int make_type() const { return make_type_; }
  int maker_id() const { return maker_id_; }
  double live_duration() const { return live_duration_; }
  bool is_for_ui() const { return is_for_ui_; }

 private:
  int id_;
  int index_;
  int lv_;
  int reinforcement_lv_;
  int transcedence_lv_;
  int star_;
  int team_;
  int make_type_;
  int maker_id_;
  double live_duration_;
  bool is_for_ui_;
};

}  // namespace vesk::obj::pet::logic::data
