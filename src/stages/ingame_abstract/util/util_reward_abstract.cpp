/*
 * Pays or records a reward first and shows it afterwards, so a refused payment leaves no drop on
 * the ground. Gold goes straight into the run data, other rewards become records there, and both
 * end in make_drop(), which picks the landing point. Only make_reward_gold() and
 * make_reward_for_tuto() ask is_enable() themselves; a kind calling the other helpers has to ask
 * first. Coins are shown by timers that outlive the call, so they carry their own copies of what
 * they need.
 */
#include "stages/ingame_abstract/util/util_reward_abstract.h"

#include <algorithm>
#include <cmath>

#include "common_lib/stage/stage_manager.h"
#include "logic/battle/battle_manager.h"
#include "logic/game/game_etc_manager.h"
#include "logic/global_buff/global_buff_ability_manager.h"
#include "logic/services/material_service.h"
#include "logic/services/registry.h"
#include "obj/reward/logic/reward_data.h"
#include "obj/reward/ui/reward_list.h"
#include "obj/unit/unit_enum.h"
#include "obj/unit/unit_manager.h"
#include "platform/core/clock.h"
#include "platform/core/event_loop.h"
#include "stages/ingame_abstract/game_data_abstract.h"
#include "stages/ingame_abstract/stage_ingame_abstract.h"

namespace vesk::stages::ingame_abstract::util {

using logic::battle::battle_manager;

namespace {

constexpr int ABILITY_MATERIAL_BOSS_PROB_ADD = 5;
constexpr double LAND_MARGIN = 30;
constexpr double LAND_SPREAD = 30;
constexpr double DEST_X_SPREAD = 50;
constexpr double SOUL_STONE_RAISE = 50;

int current_stage_id() { return static_cast<int>(common_lib::stage::stage_manager::getInstance().current_stage_id()); }

double uniform(double in_min, double in_max) { return in_min + platform::random() * (in_max - in_min); }

}  // namespace

// Binds the utility to whatever stage is current at construction, so it must be built after the
// stage has become current.
util_reward_abstract::util_reward_abstract() : stage_id_(current_stage_id()) {}

util_reward_abstract::~util_reward_abstract() = default;

void util_reward_abstract::clear() {
  // The id of -1 makes is_enable() false for good, since nothing here binds the utility again.
  stage_id_ = -1;
  timer_token_.renew();
}

// The test against -1 comes first, so a cleared utility stays off even if the current id were -1
// too.
bool util_reward_abstract::is_enable() const { return stage_id_ != -1 && current_stage_id() == stage_id_; }

int util_reward_abstract::random_gold_count() const {
  // Rounding makes the outer counts rarer: a draw of 0.2 gives 2.4 and so 2, 0.5 gives 3, and 0.8
  // gives 3.6 and so 4.
  return static_cast<int>(std::lround(platform::random() * (MAX_GOLD_COUNT - MIN_GOLD_COUNT) + MIN_GOLD_COUNT));
}

bool util_reward_abstract::make_reward_gold(stage_ingame_abstract* in_stage, double in_src_x, double in_src_y,
                                            int in_count, double in_offset, bool in_use_delay, bool in_is_add_real) {
  (void)in_offset, (void)in_use_delay;
  if (in_count < 1 || !in_stage || !is_enable()) return false;
  auto* data = in_stage->game_data_abstract();
  if (!data) return false;
  // One kill's gold is taken whatever in_count says; the count only sets how many coins are seen.
  if (in_is_add_real && !data->take_a_gold()) return false;
  const auto& list = in_stage->reward_list();
  // Without a list there is nothing to show, but the payment above stands, hence true.
  if (!list) return true;
  // The coins show the gold only: each is worth 1 and pays nothing when touched.
  std::weak_ptr<obj::reward::ui::reward_list> weak_list = list;
  // Copied so that the callback needs no pointer to this utility; the list is held weakly for the
  // same reason.
  const int stage_id = stage_id_;
  for (int i = 0; i < in_count; ++i) {
    platform::event_loop::getInstance().set_timeout(timer_token_.guard([weak_list, stage_id, in_src_x, in_src_y] {
      auto live = weak_list.lock();
      // The stage may have changed while the coin waited; a late coin must not appear in another
      // one.
      if (!live || current_stage_id() != stage_id) return;
      make_drop(*live, TYPE_GOLD, 1, 1, in_src_x, in_src_y, -1, -1, false, 0, {});
    }),
                                                    battle_manager::FRAME_MS * (i + 1));
  }
  return true;
}

bool util_reward_abstract::make_reward_for_tuto(stage_ingame_abstract* in_stage, int in_reward_type,
                                                int in_reward_index, double in_x, double in_y) {
  if (!is_enable()) return false;
  return make_reward_obj(in_stage, in_reward_type, in_reward_index, 1, in_x, in_y, -1, -1, false, 0);
}

bool util_reward_abstract::check_make_boss_material(stage_ingame_abstract* in_stage, int in_unit_type,
                                                    int in_unit_index, double in_x, double in_y, bool in_is_force) {
  // A negative index or an index without data means that this unit has no material to give.
  const int material = obj::unit::unit_manager::getInstance().get_material_index(in_unit_type, in_unit_index);
  auto& materials = logic::services::materials();
  if (material < 0 || !materials.has_data(material)) return false;
  if (!in_is_force) {
    const double chance =
        BOSS_MATERIAL_PROB + logic::global_buff::global_buff_ability_manager::getInstance().get_ratio(
                                 ABILITY_MATERIAL_BOSS_PROB_ADD, current_stage_id(), obj::unit::unit_enum::TEAM_MY,
                                 obj::unit::unit_enum::UNIT_TYPE_TEAM, 1, -1, -1);
    // The chance is 0.35 plus the ability's ratio, so a ratio of 0.1 gives 0.45. A draw equal to
    // the chance still drops.
    if (platform::random() > chance) return false;
  }
  if (!make_reward(in_stage, TYPE_MATERIAL, material, 1, in_x, in_y)) return false;
  // Announced only after the reward was recorded and dropped, with the same count of 1.
  materials.dispatch_slot_count_add(material, 1);
  return true;
}

bool util_reward_abstract::add_reward(game_data_abstract* in_data, int in_reward_type, int in_reward_index,
                                      double in_value) {
  // Only the type and the value are checked; the index goes into the record as given.
  if (!in_data || in_reward_type < 0 || in_value <= 0) return false;
  return in_data->add_reawrd_during_game(
      std::make_shared<obj::reward::logic::reward_data>(in_reward_type, in_reward_index, in_value, 1));
}

bool util_reward_abstract::add_reward_using_data(game_data_abstract* in_data,
                                                 const std::shared_ptr<obj::reward::logic::reward_data>& in_record) {
  if (!in_data || !in_record || in_record->type() < 0 || in_record->value() <= 0) return false;
  // Hands over the caller's own record instead of building a new one.
  return in_data->add_reawrd_during_game(in_record);
}

bool util_reward_abstract::make_reward_gold_value(stage_ingame_abstract* in_stage, double in_x, double in_y,
                                                  double in_kills) {
  auto* data = in_stage ? in_stage->game_data_abstract() : nullptr;
  if (!data) return false;
  // With 10 gold per unit a pack is worth 30 and a box 50. Values under 1 pay nothing: 0.3 per
  // unit gives a pack of 0.9, which is refused.
  const double value = data->gold_per_unit() * in_kills;
  if (value < 1 || !data->add_gain_gold(value)) return false;
  // The box shows the pack's picture too.
  return make_reward_obj(in_stage, TYPE_GOLD_PACK, 1, value, in_x, in_y, -1, -1, false, 0);
}

bool util_reward_abstract::make_reward_gold_pack(stage_ingame_abstract* in_stage, double in_x, double in_y) {
  return make_reward_gold_value(in_stage, in_x, in_y, 3);
}

bool util_reward_abstract::make_reward_gold_box(stage_ingame_abstract* in_stage, double in_x, double in_y) {
  return make_reward_gold_value(in_stage, in_x, in_y, 5);
}

bool util_reward_abstract::make_reward(stage_ingame_abstract* in_stage, int in_reward_type, int in_reward_index,
                                       double in_value, double in_x, double in_y) {
  // The record comes first: if the run data refuses it, the player sees no drop that would never
  // be paid.
  if (!in_stage || !add_reward(in_stage->game_data_abstract(), in_reward_type, in_reward_index, in_value)) return false;
  return make_reward_obj(in_stage, in_reward_type, in_reward_index, in_value, in_x, in_y, -1, -1, false, 0);
}

bool util_reward_abstract::make_reward_obj(stage_ingame_abstract* in_stage, int in_reward_type, int in_reward_index,
                                           double in_value, double in_src_x, double in_src_y, double in_dest_x,
                                           double in_dest_y, bool in_is_fade_in_place, double in_delay,
                                           const std::any& in_additional_info) {
  if (!in_stage || !in_stage->reward_list()) return false;
  return make_drop(*in_stage->reward_list(), in_reward_type, in_reward_index, in_value, in_src_x, in_src_y, in_dest_x,
                   in_dest_y, in_is_fade_in_place, in_delay, in_additional_info);
}

// Static, so that waiting coins can call it without the utility. Each destination axis is tested
// for -1 by itself, so a caller can fix one and leave the other to chance.
bool util_reward_abstract::make_drop(obj::reward::ui::reward_list& io_list, int in_reward_type, int in_reward_index,
                                     double in_value, double in_src_x, double in_src_y, double in_dest_x,
                                     double in_dest_y, bool in_is_fade_in_place, double in_delay,
                                     const std::any& in_additional_info) {
  double dest_x = in_dest_x;
  double dest_y = in_dest_y;
  // Drawn around 0, not around the source, so drops gather in the middle wherever the unit fell.
  if (dest_x == -1) dest_x = uniform(-DEST_X_SPREAD, DEST_X_SPREAD);
  if (dest_y == -1) {
    const auto& etc = logic::game::game_etc_manager::getInstance();
    const double top = etc.ground_pos_y_min() + LAND_MARGIN;
    // std::clamp needs its lower bound not above its upper one. In a band from 400 to 440 the top
    // is 430 and the bottom would be 410, so it is lifted to 430.
    const double bottom = std::max(top, etc.ground_pos_y_max() - LAND_MARGIN);
    // In a band from 400 to 700 a source at 300 is pulled to 430 and lands between 400 and 460;
    // the margin equals the spread, which keeps the result inside the band.
    dest_y = std::clamp(in_src_y, top, bottom) + uniform(-LAND_SPREAD, LAND_SPREAD);
    // Applied after the clamp, so a soul stone may come to rest above the band.
    if (in_reward_type == TYPE_SOUL_STONE) dest_y -= SOUL_STONE_RAISE;
  }
  // A drop that fades in place starts at its destination; the source then only influenced the
  // chosen y.
  const double start_x = in_is_fade_in_place ? dest_x : in_src_x;
  const double start_y = in_is_fade_in_place ? dest_y : in_src_y;
  return io_list.make(in_reward_type, in_reward_index, in_value, start_x, start_y, dest_x, dest_y, false, in_delay,
                      in_additional_info);
}

}  // namespace vesk::stages::ingame_abstract::util
