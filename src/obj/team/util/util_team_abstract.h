#pragma once
// The utility of one battle side: builds the side's target vectors, finds its units
// by type, index, skill and id, sums its hp, passes commands to the whole side and to
// its heroine and lists, and lays the side out (lines, six-row formation, start-line
// file, free home positions, edge units). It owns no unit and keeps nothing between
// calls but the side's home and start x, fixed from the screen width at its first use.
// util_my_team and util_enemy_team are its two process-wide instances.
#include <memory>
#include <string>
#include <vector>

#include "logic/util/position.h"

namespace vesk::obj::unit {
class unit;
class unit_list;
}  // namespace vesk::obj::unit

namespace vesk::obj::team {
class team_abstract;
namespace data {
class team_unit_dist_data;
}
}  // namespace vesk::obj::team

namespace vesk::obj::team::util {

class util_team_abstract {
 public:
  using unit_ptr = std::shared_ptr<unit::unit>;
  using list_ptr = std::shared_ptr<unit::unit_list>;
  using unit_vec = std::vector<unit_ptr>;

  static constexpr double FRAME_MS = 1000.0 / 60.0;
  static constexpr double REFRESH_BOTH_SIDE_POS_X_RATIO = 0.3;

  virtual ~util_team_abstract() = default;
  util_team_abstract(const util_team_abstract&) = delete;
  util_team_abstract& operator=(const util_team_abstract&) = delete;

  double home_pos_x() const { return home_pos_x_; }
  double start_pos_x() const { return start_pos_x_; }
  // Toward the side's own rear: -1 for the player side, +1 for the enemy side.
  virtual int dir() const = 0;

  // --- target vectors and lookups ---
  // A fresh vector of the side's units; null when the side has none to offer (the
  // enemy side without its side object).
  virtual std::unique_ptr<unit_vec> get_unit_vec(bool in_is_all, const unit::unit* in_except_unit,
                                                 bool in_is_find_from_list, bool in_is_find_dead_unit = false) const;
  virtual unit_ptr get_unit(int in_unit_type, int in_index, bool in_is_remove, bool in_is_only_dead) const;
  unit_ptr get_unit_using_skill_index(int in_skill_index) const;
  virtual unit_ptr get_unit_using_id(int in_id) const;
  bool is_unit_exist(int in_unit_type, int in_range_type, int in_sub_type) const;
  bool is_unit_exist_using_armature_name(const std::string& in_name) const;
  double total_remain_hp() const;
  virtual team_abstract* team() const = 0;
  virtual unit_ptr hero() const = 0;

  // --- whole-side commands ---
  bool show_bubble(int in_bubble_type, int in_unit_type, int in_index) const;
  bool set_move_state() const;
  // Kills every living unit with its dying animation, one frame apart.
  bool dead_all() const;

  // --- forwarders ---
  static bool reset_unit(const unit_ptr& in_unit);
  static bool reset_unit_list(const list_ptr& in_list);
  static bool battle_start_unit(const unit_ptr& in_unit);
  static bool battle_start_unit_list(const list_ptr& in_list);
  static bool set_hurt_unit(const unit_ptr& in_unit, bool in_is_force);
  static bool set_hurt_unit_list(const list_ptr& in_list, bool in_is_force);
  static bool set_skill_state_unit(const unit_ptr& in_unit, bool in_is_force);
  static bool set_skill_state_unit_list(const list_ptr& in_list, bool in_is_force);
  static bool ani_attack_start_unit(const unit_ptr& in_unit);
  static bool ani_attack_start_unit_list(const list_ptr& in_list);
  static bool set_idle_unit(const unit_ptr& in_unit);
  static bool set_idle_unit_list(const list_ptr& in_list);
  static bool move_unit(const unit_ptr& in_unit, double in_dx);
  static bool move_unit_list(const list_ptr& in_list, double in_dx);
  static bool move_home_unit(const unit_ptr& in_unit, double in_elapsed, bool in_move_x, bool in_move_y,
                             bool in_change_dir);
  static bool move_home_unit_list(const list_ptr& in_list, double in_elapsed, bool in_move_x, bool in_move_y,
                                  bool in_change_dir);
  static bool reset_buff_all_unit(const unit_ptr& in_unit);
  static bool reset_buff_all_unit_list(const list_ptr& in_list);
  static bool revival_all_unit_list(const list_ptr& in_list, bool in_is_show_notice);
  static bool refresh_hp_gauge_pos_list(const list_ptr& in_list);

  // --- formation and positions ---
  // The six-row formation around the base x (0: the home x); false without units.
  bool refresh_pos(bool in_change_pos_now, double in_base_x = 0, double in_y_offset = 0) const;
  bool refresh_pos_both_side() const;
  bool refresh_start_pos(bool in_is_in_battle, double in_hero_x = -1, bool in_change_y = true,
                         bool in_set_as_home = false) const;
  logic::util::position find_home_pos(int in_pos_type, int in_range_type, double in_range_offset, double in_x = -1,
                                      double in_y = -1, int in_y_dir = -1) const;
  static double find_home_pos_x(double in_x, double in_offset);
  double find_home_pos_y(int in_pos_type, int in_range_type, double in_y, int in_y_dir) const;
  // Partners of the free-row search; null on the player side.
  virtual std::unique_ptr<unit_vec> get_unit_vec_using_pos_type_and_range(int in_pos_type, int in_range_type) const;
  std::shared_ptr<data::team_unit_dist_data> find_dist_unit() const;

  // A boss first, then short range before long range.
  static void sort_using_range(unit_vec& in_vec);

 protected:
  util_team_abstract() = default;
  // Sets the home x and start x; called once by the instance.
  virtual void init() = 0;
  // The lists the side lays out and searches, in order: pets, game objects, monsters.
  virtual std::vector<list_ptr> lists() const = 0;
  // Units that stand in for an alive-vector unit (a big boss's parts); the base has none.
  virtual bool expand_alive_unit(const unit_ptr& in_unit, const unit::unit* in_except_unit, unit_vec& io_out) const;
  // Units offered after the lists in a from-list vector (the enemy big boss's parts).
  virtual void push_extra_list_units(const unit::unit* in_except_unit, bool in_is_find_dead_unit,
                                     unit_vec& io_out) const;
  static bool push_target_vec(const unit_ptr& in_unit, const unit::unit* in_except_unit, bool in_is_find_dead_unit,
                              unit_vec& io_out);
  // The start-line file of the units other than the heroine from in_cursor (steps 4 to 6).
  bool place_start_file(const unit_ptr& in_hero, double in_cursor, bool in_is_in_battle, bool in_change_y,
                        bool in_set_as_home) const;

  double home_pos_x_ = 0;
  double start_pos_x_ = 0;
};

}  // namespace vesk::obj::team::util
