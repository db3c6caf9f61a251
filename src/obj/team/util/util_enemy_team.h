#pragma once
// The enemy side's utility (team 2): its home x is the screen's middle and its start x
// 100 px past the right edge, its rear is to the right. A big boss stands in its
// vectors as its parts; without a side object it has no units. Process-wide.
#include "obj/team/util/util_team_abstract.h"

namespace vesk::obj::team {
class enemy_team;
}

namespace vesk::obj::team::util {

class util_enemy_team : public util_team_abstract {
 public:
  static util_enemy_team& getInstance();

  int dir() const override { return 1; }
  team_abstract* team() const override;
  unit_ptr hero() const override;
  unit_ptr get_unit(int in_unit_type, int in_index, bool in_is_remove, bool in_is_only_dead) const override;
  unit_ptr get_unit_using_id(int in_id) const override;
  std::unique_ptr<unit_vec> get_unit_vec(bool in_is_all, const unit::unit* in_except_unit, bool in_is_find_from_list,
                                         bool in_is_find_dead_unit = false) const override;
  std::unique_ptr<unit_vec> get_unit_vec_using_pos_type_and_range(int in_pos_type, int in_range_type) const override;

  bool has_boss() const;
  bool add_monster_big_pos_x(double in_dx) const;
  bool move_monster_big(double in_dx) const;
  bool show_monster_big() const;
  // The formation around in_start_x, then one file to its right, bosses first.
  bool refresh_pos_when_appear_state(double in_start_x) const;
  void reinit() { init(); }

 protected:
  void init() override;
  std::vector<list_ptr> lists() const override;
  bool expand_alive_unit(const unit_ptr& in_unit, const unit::unit* in_except_unit, unit_vec& io_out) const override;
  void push_extra_list_units(const unit::unit* in_except_unit, bool in_is_find_dead_unit,
                             unit_vec& io_out) const override;

 private:
  util_enemy_team() { init(); }
  enemy_team* side() const;
};

}  // namespace vesk::obj::team::util
