#pragma once
// The monster part of an enemy spawn reservation (and of a summoned dwarf's order):
// in-stage role, what a Drooby turns into, the dwarf's agro and side defence bonus, a
// carried-over hp and the make type and maker. Immutable; travels on as the extra
// information of the monster's build order.

namespace vesk::obj::unit::data {

class monster_reserve_data {
 public:
  monster_reserve_data(int in_ingame_type, int in_drooby_change_unit_type, int in_drooby_change_unit_index,
                       bool in_has_agro, double in_add_def_all_ratio, double in_hp, int in_make_type, int in_maker_id)
      : ingame_type_(in_ingame_type),
        drooby_change_unit_type_(in_drooby_change_unit_type),
        drooby_change_unit_index_(in_drooby_change_unit_index),
        has_agro_(in_has_agro),
        add_def_all_ratio_(in_add_def_all_ratio),
        hp_(in_hp),
        make_type_(in_make_type),
        maker_id_(in_maker_id) {}

  int ingame_type() const { return ingame_type_; }
  int drooby_change_unit_type() const { return drooby_change_unit_type_; }
  int drooby_change_unit_index() const { return drooby_change_unit_index_; }
  bool has_agro() const { return has_agro_; }
  double add_def_all_ratio() const { return add_def_all_ratio_; }
  double hp() const { return hp_; }
  int make_type() const { return make_type_; }
  int maker_id() const { return maker_id_; }

 private:
  int ingame_type_ = -1;
  int drooby_change_unit_type_ = -1;
  int drooby_change_unit_index_ = -1;
  bool has_agro_ = false;
  double add_def_all_ratio_ = 0;
  double hp_ = 0;
  int make_type_ = -1;
  int maker_id_ = -1;
};

}  // namespace vesk::obj::unit::data
