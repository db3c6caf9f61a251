#pragma once
// The ghost: a black copy of another unit (the heroine, a pet or a monster) that takes
// that unit's look and placement, never casts, runs at 72 frames per second and takes
// the maker's attack at the maker's chosen share. With share 0 it is a decoy whose row
// ability (aggro) draws the enemies.
#include "obj/game_obj/ui/game_obj.h"

namespace vesk::obj::game_obj::ui::type {

class game_obj_ghost : public game_obj {
 public:
  static constexpr double FPS = 72;
  static constexpr int DEFAULT_PET = 15;
  static constexpr int DEFAULT_MONSTER = 0;

  explicit game_obj_ghost(logic::data::game_obj_make_data in_make_data);

  bool set_fps(double in_fps) override;
  void dispose() override;

  int copied_unit_type() const { return copied_unit_type_; }
  int copied_unit_index() const { return copied_unit_index_; }
  double attack_ratio() const { return attack_ratio_; }

 protected:
  bool init() override;
  void init_model(double in_origin_scale) override;
  void onLoadedArmatureSet(const platform::common_event& in_event) override;
  bool init_armature_set(const ::vesk::obj::unit::stat::unit_base_stat& in_base_stat) override;
  bool set_stat_using_stat_ratio(const logic::data::game_obj_data& in_row) override;

 private:
  int copied_unit_type_ = -1;
  int copied_unit_index_ = -1;
  double attack_ratio_ = 0;
};

}  // namespace vesk::obj::game_obj::ui::type
