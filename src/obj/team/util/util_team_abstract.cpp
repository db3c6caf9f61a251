/*
 * Collects the units of one battle side and acts on them as a group: lookups, commands and layout.
 * Most group work starts from get_unit_vec(), which reads either the heroine and the lists or the
 * team's alive vector, and the derived sides steer it through team(), hero(), lists() and two
 * hooks. Layout code works along dir(), so one set of formulas serves both sides: adding a
 * multiple of dir() moves toward the rear, subtracting it moves toward the front. Vertical places
 * come from the sky and ground bands, which are read from game_etc_manager on each use.
 */
#include "obj/team/util/util_team_abstract.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "logic/enums.h"
#include "logic/game/game_etc_manager.h"
#include "logic/services/registry.h"
#include "logic/services/unit_record_service.h"
#include "logic/util/util.h"
#include "obj/team/data/team_unit_dist_compare_data.h"
#include "obj/team/data/team_unit_dist_data.h"
#include "obj/team/team_abstract.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_enum.h"
#include "obj/unit/unit_list.h"
#include "obj/unit/unit_manager.h"
#include "platform/core/event_loop.h"

namespace vesk::obj::team::util {

namespace {

using unit::unit_enum;
using unit::unit_manager;

// Halves go up for negative values too: 2.5 gives 3 and -2.5 gives -2, where std::round would give
// -3.
double round_half_up(double in_v) { return std::floor(in_v + 0.5); }

// A vertical range that units may stand in, with its middle as the default row.
struct band {
  double min, max, mid;
};

band sky_band() {
  const auto& g = logic::game::game_etc_manager::getInstance();
  return {g.sky_pos_y_min(), g.sky_pos_y_max(), g.sky_pos_y_mid()};
}

band ground_band() {
  const auto& g = logic::game::game_etc_manager::getInstance();
  return {g.ground_pos_y_min(), g.ground_pos_y_max(), g.ground_pos_y_mid()};
}

bool is_monster_big_kind(const unit::unit& in_u) { return unit_manager::is_monster_big_kind(in_u.unit_type()); }

}  // namespace

// --- target vectors ----------------------------------------------------------------------

bool util_team_abstract::push_target_vec(const unit_ptr& in_unit, const unit::unit* in_except_unit,
                                         bool in_is_find_dead_unit, unit_vec& io_out) {
  // The exception is matched by address, so a null in_except_unit leaves nobody out. Units that
  // are not yet initialised or are hidden are refused even when dead ones are wanted.
  if (!in_unit || in_unit.get() == in_except_unit || !in_unit->did_init() || !in_unit->visible()) return false;
  if (!in_is_find_dead_unit && in_unit->is_dead()) return false;
  io_out.push_back(in_unit);
  return true;
}

// Answering true tells get_unit_vec() that the unit has been dealt with, so the unit itself is not
// added. The base answers false and each alive unit stands for itself.
bool util_team_abstract::expand_alive_unit(const unit_ptr&, const unit::unit*, unit_vec&) const { return false; }

void util_team_abstract::push_extra_list_units(const unit::unit*, bool, unit_vec&) const {}

// Two sources with different filters. The list path goes through push_target_vec(), so it drops
// hidden units and honours in_is_find_dead_unit. The alive path trusts the team's alive vector,
// ignores that flag and tests only for null and the exception. Without a side object the list path
// is used whatever the caller asked for.
std::unique_ptr<util_team_abstract::unit_vec> util_team_abstract::get_unit_vec(bool /*in_is_all*/,
                                                                               const unit::unit* in_except_unit,
                                                                               bool in_is_find_from_list,
                                                                               bool in_is_find_dead_unit) const {
  auto out = std::make_unique<unit_vec>();
  team_abstract* side = team();
  if (in_is_find_from_list || !side) {
    // The heroine goes in first, then the lists in their fixed order; layouts that do not sort,
    // such as the start-line file, keep this order.
    push_target_vec(hero(), in_except_unit, in_is_find_dead_unit, *out);
    for (const auto& list : lists()) {
      if (!list) continue;
      for (const auto& u : list->data()) push_target_vec(u, in_except_unit, in_is_find_dead_unit, *out);
    }
    push_extra_list_units(in_except_unit, in_is_find_dead_unit, *out);
    return out;
  }
  for (const auto& u : side->unit_items_alive()) {
    if (!u || u.get() == in_except_unit) continue;
    // A unit replaced by its parts must not be pushed as well, or group commands would reach both.
    if (expand_alive_unit(u, in_except_unit, *out)) continue;
    out->push_back(u);
  }
  return out;
}

util_team_abstract::unit_ptr util_team_abstract::get_unit(int in_unit_type, int in_index, bool in_is_remove,
                                                          bool in_is_only_dead) const {
  if (!team()) return nullptr;
  // The positions 0, 1 and 2 below depend on the order that lists() promises.
  const auto all = lists();  // pets, game objects, monsters
  list_ptr list;
  switch (in_unit_type) {
    case unit_enum::UNIT_TYPE_HERO:
      // There is one heroine, so the index and both flags are ignored here.
      return hero();
    case unit_enum::UNIT_TYPE_PET:
      list = all[0];
      break;
    case unit_enum::UNIT_TYPE_MONSTER:
      list = all[2];
      break;
    case unit_enum::UNIT_TYPE_GAME_OBJ:
      list = all[1];
      break;
    default:
      return nullptr;
  }
  return list ? list->get_unit_using_index(in_index, in_is_remove, in_is_only_dead) : nullptr;
}

// The first match in list order wins; the heroine is not searched.
util_team_abstract::unit_ptr util_team_abstract::get_unit_using_skill_index(int in_skill_index) const {
  if (!team()) return nullptr;
  for (const auto& list : lists())
    if (list)
      if (auto u = list->get_unit_using_skill_index(in_skill_index)) return u;
  return nullptr;
}

util_team_abstract::unit_ptr util_team_abstract::get_unit_using_id(int in_id) const {
  team_abstract* side = team();
  if (!side || in_id < 0) return nullptr;
  for (const auto& u : side->unit_items_alive())
    if (u && u->id() == in_id) return u;
  return nullptr;
}

// -1 for the range or the sub type matches any value, while the unit type must match exactly.
bool util_team_abstract::is_unit_exist(int in_unit_type, int in_range_type, int in_sub_type) const {
  team_abstract* side = team();
  if (!side) return false;
  for (const auto& u : side->unit_items_alive()) {
    if (!u || u->is_dead() || u->unit_type() != in_unit_type) continue;
    if (in_range_type != -1 && u->range() != in_range_type) continue;
    if (in_sub_type != -1 && unit_manager::getInstance().get_unit_sub_type(u.get()) != in_sub_type) continue;
    return true;
  }
  return false;
}

bool util_team_abstract::is_unit_exist_using_armature_name(const std::string& in_name) const {
  team_abstract* side = team();
  if (!side || in_name.empty()) return false;
  for (const auto& u : side->unit_items_alive())
    if (u && u->armature_name() == in_name) return true;
  return false;
}

double util_team_abstract::total_remain_hp() const {
  auto vec = get_unit_vec(true, nullptr, false);
  double total = 0;
  if (!vec) return 0;
  // Remains below 1 hp count as nothing: units with 120, 0.4 and 30 hp give 150.
  for (const auto& u : *vec)
    if (u->hp() >= 1) total += u->hp();
  return total;
}

// --- whole-side commands -----------------------------------------------------------------

bool util_team_abstract::show_bubble(int in_bubble_type, int in_unit_type, int in_index) const {
  // Type -1 addresses the whole side and answers true even if there was no unit to speak.
  if (in_unit_type == -1) {
    if (auto vec = get_unit_vec(true, nullptr, false))
      for (const auto& u : *vec) u->show_bubble_msg(in_bubble_type);
    return true;
  }
  auto u = get_unit(in_unit_type, in_index, false, false);
  return u && u->show_bubble_msg(in_bubble_type);
}

bool util_team_abstract::set_move_state() const {
  auto vec = get_unit_vec(true, nullptr, false);
  if (!vec || vec->empty()) return false;
  for (const auto& u : *vec) u->set_move();
  return true;
}

bool util_team_abstract::dead_all() const {
  auto vec = get_unit_vec(true, nullptr, false);
  if (!vec || vec->empty()) return false;
  // Counts living units only, so dead ones leave no gap in the sequence: three living units get
  // delays of about 17, 33 and 50 ms.
  int k = 0;
  for (const auto& u : *vec) {
    if (u->is_dead()) continue;
    ++k;
    // The timer holds a weak pointer, so a unit released before its turn is skipped and not kept
    // alive by the wait.
    std::weak_ptr<unit::unit> weak = u;
    platform::event_loop::getInstance().set_timeout(
        [weak] {
          if (auto live = weak.lock()) live->dead(false);
        },
        FRAME_MS * k);
  }
  return true;
}

// --- forwarders ----------------------------------------------------------------------------

bool util_team_abstract::reset_unit(const unit_ptr& in_u) { return in_u && in_u->reset(); }
bool util_team_abstract::reset_unit_list(const list_ptr& in_l) { return in_l && in_l->reset(); }
bool util_team_abstract::battle_start_unit(const unit_ptr& in_u) { return in_u && in_u->battle_start(); }
bool util_team_abstract::battle_start_unit_list(const list_ptr& in_l) { return in_l && in_l->battle_start(); }
bool util_team_abstract::set_hurt_unit(const unit_ptr& in_u, bool in_f) { return in_u && in_u->set_hurt(in_f); }
bool util_team_abstract::set_hurt_unit_list(const list_ptr& in_l, bool in_f) { return in_l && in_l->set_hurt(in_f); }
bool util_team_abstract::set_skill_state_unit(const unit_ptr& in_u, bool in_f) {
  return in_u && in_u->set_skill_state(in_f);
}
bool util_team_abstract::set_skill_state_unit_list(const list_ptr& in_l, bool in_f) {
  return in_l && in_l->set_skill_state(in_f);
}
bool util_team_abstract::ani_attack_start_unit(const unit_ptr& in_u) { return in_u && in_u->ani_attack_start(); }
bool util_team_abstract::ani_attack_start_unit_list(const list_ptr& in_l) { return in_l && in_l->ani_attack_start(); }
bool util_team_abstract::set_idle_unit(const unit_ptr& in_u) { return in_u && in_u->set_idle(); }
bool util_team_abstract::set_idle_unit_list(const list_ptr& in_l) { return in_l && in_l->set_idle(); }

bool util_team_abstract::move_unit(const unit_ptr& in_u, double in_dx) {
  if (!in_u) return false;
  in_u->set_x(static_cast<float>(in_u->x() + in_dx));
  return true;
}

bool util_team_abstract::move_unit_list(const list_ptr& in_l, double in_dx) { return in_l && in_l->move(in_dx); }

bool util_team_abstract::move_home_unit(const unit_ptr& in_u, double in_elapsed, bool in_mx, bool in_my, bool in_cd) {
  return in_u && in_u->move_home(in_elapsed, in_mx, in_my, in_cd);
}

bool util_team_abstract::move_home_unit_list(const list_ptr& in_l, double in_elapsed, bool in_mx, bool in_my,
                                             bool in_cd) {
  return in_l && in_l->move_home(in_elapsed, in_mx, in_my, in_cd);
}

bool util_team_abstract::reset_buff_all_unit(const unit_ptr& in_u) { return in_u && in_u->reset_buff_all(); }
bool util_team_abstract::reset_buff_all_unit_list(const list_ptr& in_l) { return in_l && in_l->reset_buff_all(); }
bool util_team_abstract::revival_all_unit_list(const list_ptr& in_l, bool in_n) {
  return in_l && in_l->revival_all(in_n);
}
bool util_team_abstract::refresh_hp_gauge_pos_list(const list_ptr& in_l) {
  return in_l && in_l->refresh_hp_gauge_pos();
}

// --- formation ------------------------------------------------------------------------------

void util_team_abstract::sort_using_range(unit_vec& in_vec) {
  // The stable sort keeps units of equal rank in the order they were collected.
  std::stable_sort(in_vec.begin(), in_vec.end(), [](const unit_ptr& in_a, const unit_ptr& in_b) {
    if (in_a->is_boss() != in_b->is_boss()) return in_a->is_boss();
    return in_a->range() == 0 && in_b->range() == 1;
  });
}

// Sorts the units into rows by obstacle, range and sky or ground, then spreads each row evenly
// over its band. The home position is always set; the unit itself moves only with
// in_change_pos_now.
bool util_team_abstract::refresh_pos(bool in_change_pos_now, double in_base_x, double in_y_offset) const {
  auto vec = get_unit_vec(true, nullptr, true, false);
  if (!vec || vec->empty()) return false;
  const int d = dir();
  std::array<unit_vec, unit_enum::REFRESH_POS_TYPE_MAX> rows;
  for (const auto& u : *vec) {
    // Big monsters take no row and keep their position and home.
    if (is_monster_big_kind(*u)) continue;
    const bool sky = unit_manager::is_sky_type(unit_manager::getInstance().get_unit_pos_type(u.get()));
    int row;
    // The obstacle test comes before the range test, so an obstacle lands in an obstacle row
    // whatever its range.
    if (::vesk::logic::services::unit_records().is_obstacle_obj(u->unit_type(), u->index()))
      row = sky ? unit_enum::REFRESH_POS_TYPE_OBSTACLE_SKY : unit_enum::REFRESH_POS_TYPE_OBSTACLE_GROUND;
    else if (u->range() == unit_enum::RANGE_TYPE_SHORT)
      row = sky ? unit_enum::REFRESH_POS_TYPE_SHORT_SKY : unit_enum::REFRESH_POS_TYPE_SHORT_GROUND;
    else
      row = sky ? unit_enum::REFRESH_POS_TYPE_LONG_SKY : unit_enum::REFRESH_POS_TYPE_LONG_GROUND;
    rows[row].push_back(u);
  }
  // 0 stands for the home line, so x 0 itself cannot be asked for.
  const double base_x = in_base_x == 0 ? home_pos_x_ : in_base_x;
  for (int r = 0; r < unit_enum::REFRESH_POS_TYPE_MAX; ++r) {
    auto& row = rows[r];
    const int n = static_cast<int>(row.size());
    if (n == 0) continue;
    if (n >= 2) {
      // The heroine comes first and then the shorter units; the first in the row gets the largest
      // y.
      std::stable_sort(row.begin(), row.end(), [](const unit_ptr& in_a, const unit_ptr& in_b) {
        const bool a_hero = in_a->unit_type() == unit_enum::UNIT_TYPE_HERO;
        const bool b_hero = in_b->unit_type() == unit_enum::UNIT_TYPE_HERO;
        if (a_hero != b_hero) return a_hero;
        return in_a->height() < in_b->height();
      });
      auto boss = std::find_if(row.begin(), row.end(), [](const unit_ptr& in_u) { return in_u->is_boss(); });
      if (boss != row.end()) {
        unit_ptr b = *boss;
        row.erase(boss);
        // Puts the boss near the middle of the row. The index uses n from before the erase: 5
        // units give 5 / 2 - 1 = 1, so the boss stands second, and 2 units give 0.
        row.insert(row.begin() + std::max(n / 2 - 1, 0), b);
      }
    }
    // Relies on the row constants alternating, with sky rows even and ground rows odd, and on the
    // obstacle rows coming first.
    const bool is_sky_row = r % 2 == 0;
    const band bd = is_sky_row ? sky_band() : ground_band();
    const bool is_obstacle_row = r <= unit_enum::REFRESH_POS_TYPE_OBSTACLE_GROUND;
    // Obstacles stand 300 px ahead of the base line, on the side away from the rear.
    const double row_x = is_obstacle_row ? base_x - 300.0 * d : base_x;
    // Dividing by n + 1 leaves a gap at both band edges. With a band of 400 to 700 and two units
    // the step is 300 / 3 = 100, so they stand at 600 and 500.
    const double step = round_half_up(std::abs(bd.max - bd.min) / (n + 1));
    double y = std::trunc(in_y_offset + bd.max) - step;
    for (const auto& u : row) {
      // The random shift keeps a row from forming a straight line, and multiplying by d makes a
      // positive range offset point to the rear on both sides.
      const double x = row_x + logic::util::util::rand_int(50, -50) + std::trunc(u->range_offset() * d);
      if (in_change_pos_now) {
        u->set_position(static_cast<float>(x), static_cast<float>(y));
        u->refresh_hp_gauge_pos();
      }
      u->set_home_pos(x, y, true);
      y -= step;
    }
  }
  return true;
}

// Splits the side into two groups that stand at the left and right and face inward. The formation
// runs first because it supplies the y values and homes; after it only x and the facing change.
bool util_team_abstract::refresh_pos_both_side() const {
  refresh_pos(true, home_pos_x_);
  auto vec = get_unit_vec(true, nullptr, false);
  if (!vec) return false;
  sort_using_range(*vec);
  double left = logic::enums::WIDTH * REFRESH_BOTH_SIDE_POS_X_RATIO;
  double right = logic::enums::WIDTH * (1 - REFRESH_BOTH_SIDE_POS_X_RATIO);
  for (std::size_t i = 0; i < vec->size(); ++i) {
    const auto& u = (*vec)[i];
    if (is_monster_big_kind(*u)) continue;
    const double half = u->width() * 0.5;
    // Sorted units alternate left and right, so the foremost ranks stand nearest the middle. On a
    // screen 1000 wide with units 100 wide, the first goes to 300 - 100 = 200 and leaves the left
    // cursor at 150, and the second goes to 700 + 100 = 800.
    if (i % 2 == 0) {
      left -= half + 50;
      u->set_x(static_cast<float>(left));
      u->set_dir(unit_enum::DIR_RIGHT);
      left -= half;
    } else {
      right += half + 50;
      u->set_x(static_cast<float>(right));
      u->set_dir(unit_enum::DIR_LEFT);
      right += half;
    }
  }
  return true;
}

bool util_team_abstract::refresh_start_pos(bool in_is_in_battle, double in_hero_x, bool in_change_y,
                                           bool in_set_as_home) const {
  unit_ptr h = hero();
  if (!h) return false;
  // The heroine's reset position: 74 % of the screen width, the ground band's middle.
  const double reset_x = logic::enums::WIDTH * 0.74;
  const double reset_y = ground_band().mid;
  // -1 asks for the reset position.
  const double x = in_hero_x == -1 ? reset_x : in_hero_x;
  double anchor_left_x = x;
  if (in_set_as_home) {
    // Only her home changes in this branch; she stays where she is, which is why her edges are
    // worked out from x below and not read from her.
    h->set_home_pos(x, in_change_y ? reset_y : h->home_y(), true);
  } else {
    h->set_x(static_cast<float>(x));
    if (in_change_y) h->set_y(static_cast<float>(reset_y));
    h->refresh_hp_gauge_pos();
  }
  // Her edges as if she stood at x: the box starts at x plus her origin offset.
  const double offset = h->left() - h->x();
  anchor_left_x = x + offset;
  // The file begins at her rear edge. With x 740, a left edge 60 px before it and a width of 120,
  // that is 680 on the player side and 800 on the enemy side.
  const double anchor = dir() < 0 ? anchor_left_x : anchor_left_x + h->width();
  return place_start_file(h, anchor, in_is_in_battle, in_change_y, in_set_as_home);
}

// Lines the units up toward the rear with 50 px between their boxes, the cursor being the rear
// edge of the last one placed. From 680 with dir -1 and units 100 wide, the centres fall at 580
// and 430.
bool util_team_abstract::place_start_file(const unit_ptr& in_hero, double in_cursor, bool in_is_in_battle,
                                          bool in_change_y, bool in_set_as_home) const {
  // Taken from the lists with dead units left out; a null heroine excludes nobody.
  auto vec = get_unit_vec(true, in_hero.get(), true, false);
  if (!vec) return false;
  const int d = dir();
  double cursor = in_cursor;
  for (const auto& u : *vec) {
    const bool sky = unit_manager::is_sky_type(unit_manager::getInstance().get_unit_pos_type(u.get()));
    const double half = u->width() * 0.5;
    cursor += d * (half + 50);
    // Sky units line up on the largest y of their band, ground units on the middle of theirs.
    const double y_target = sky ? sky_band().max : ground_band().mid;
    if (in_set_as_home) {
      u->set_home_pos(cursor, in_change_y ? y_target : u->home_y(), true);
    } else {
      u->set_x(static_cast<float>(cursor));
      if (in_change_y) u->set_y(static_cast<float>(y_target));
      u->refresh_hp_gauge_pos();
    }
    cursor += d * half;
    // Outside battle the units become touchable, face right and show no hp gauge. Hiding comes
    // after the gauge refresh above.
    if (!in_is_in_battle) {
      u->make_touch_img();
      u->hide_hp_gauge();
      u->set_dir(unit_enum::DIR_RIGHT);
      u->set_touchable(true);
    }
  }
  return true;
}

// -1 for x means the home line, and -1 for y means the middle of the band. The offset is turned by
// dir(): on the player side an offset of 30 from x 440 gives 410 before the random shift.
logic::util::position util_team_abstract::find_home_pos(int in_pos_type, int in_range_type, double in_range_offset,
                                                        double in_x, double in_y, int in_y_dir) const {
  const double x0 = std::trunc(in_x == -1 ? home_pos_x_ : in_x);
  const double x = x0 + logic::util::util::rand_int(50, -50) + std::trunc(in_range_offset * dir());
  return {x, find_home_pos_y(in_pos_type, in_range_type, in_y, in_y_dir)};
}

// Adds the offset as given; with no dir() here, the caller must supply the sign.
double util_team_abstract::find_home_pos_x(double in_x, double in_offset) {
  return std::trunc(in_x) + logic::util::util::rand_int(50, -50) + std::trunc(in_offset);
}

// Null makes find_home_pos_y() return its start row without a search.
std::unique_ptr<util_team_abstract::unit_vec> util_team_abstract::get_unit_vec_using_pos_type_and_range(int,
                                                                                                        int) const {
  return nullptr;
}

// Looks for a free row in steps of 10 px from the start, upward or downward in value by in_y_dir,
// where 0 counts as positive. With partners at 550 and 540, a start of 550 and a negative
// direction, it returns 530.
double util_team_abstract::find_home_pos_y(int in_pos_type, int in_range_type, double in_y, int in_y_dir) const {
  const band bd = in_pos_type == unit_enum::POS_TYPE_SKY ? sky_band() : ground_band();
  const double start = in_y == -1 ? bd.mid : in_y;
  auto partners = get_unit_vec_using_pos_type_and_range(in_pos_type, in_range_type);
  if (!partners || partners->empty()) return start;
  const int step_dir = in_y_dir < 0 ? -1 : 1;
  for (double y = start;; y += 10.0 * step_dir) {
    // Ends the search when the band has no free row left in that direction; the edge is returned
    // even if a partner stands on it.
    if (y < bd.min || y > bd.max) return step_dir < 0 ? bd.min : bd.max;
    // Only an exactly equal y blocks a row, so a partner at 545 does not block 540 or 550.
    const bool taken =
        std::any_of(partners->begin(), partners->end(), [y](const unit_ptr& in_u) { return in_u->y() == y; });
    if (!taken) return y;
  }
}

// Finds the outermost units of the side at the left and right, separately for sky and ground.
std::shared_ptr<data::team_unit_dist_data> util_team_abstract::find_dist_unit() const {
  auto vec = get_unit_vec(true, nullptr, false);
  if (!vec) return nullptr;
  data::team_unit_dist_compare_data sky_left, sky_right, ground_left, ground_right;
  for (const auto& u : *vec) {
    if (!u->did_init() || !u->visible() || !u->stat()) continue;
    // Units that cannot move are left out, except monsters with these three indexes.
    if (u->move_vel() == 0) {
      const bool dwarf =
          u->unit_type() == unit_enum::UNIT_TYPE_MONSTER && (u->index() == 33 || u->index() == 34 || u->index() == 72);
      if (!dwarf) continue;
    }
    const int pos = u->pos_type();
    // The two tests are not exclusive: a unit whose position type is neither sky nor ground
    // competes for both pairs of edges.
    if (pos != unit_enum::POS_TYPE_GROUND) {
      sky_left.compare_min(u, u->left());
      sky_right.compare_max(u, u->right());
    }
    if (pos != unit_enum::POS_TYPE_SKY) {
      ground_left.compare_min(u, u->left());
      ground_right.compare_max(u, u->right());
    }
  }
  auto out = std::make_shared<data::team_unit_dist_data>();
  out->set_unit_left_sky(sky_left.unit());
  out->set_unit_right_sky(sky_right.unit());
  out->set_unit_left_ground(ground_left.unit());
  out->set_unit_right_ground(ground_right.unit());
  out->find_proper_unit();
  return out;
}

}  // namespace vesk::obj::team::util
