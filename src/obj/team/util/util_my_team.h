#pragma once
// The player side's utility (team 1): its lines are the screen half minus 200 (home)
// and -100 (start), its rear is to the left. Without a side object (the lobby) it works
// on the heroine and lists registered in battle_manager. Process-wide.
#include "obj/team/util/util_team_abstract.h"

namespace vesk::obj::team::util {

class util_my_team : public util_team_abstract {
 public:
  static util_my_team& getInstance();

  int dir() const override { return -1; }
  team_abstract* team() const override;
  unit_ptr hero() const override;

  // Revives the heroine at full hp, or refills her hp when she is alive; false without her.
  bool revival_all_hero(const unit_ptr& in_hero, bool in_is_show_notice) const;
  // The start-line file of every unit but the heroine, from in_first_x.
  bool refresh_start_pos_except_hero(bool in_is_in_battle, double in_first_x, bool in_change_y = true,
                                     bool in_set_as_home = false) const;
  // The lines again from the present screen width (tests change it).
  void reinit() { init(); }

 protected:
  void init() override;
  std::vector<list_ptr> lists() const override;

 private:
  util_my_team() { init(); }
};

}  // namespace vesk::obj::team::util
