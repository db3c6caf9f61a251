/*
 * Carries out the heroine's growth steps and answers questions about her. A step up opens a save
 * transaction, fetches the record from hero_info_manager, checks the cap, takes the price where
 * one is due and only then changes the level; level_up and reinforcement go on to rebuild the
 * stats, save and dispatch the refresh event. Resets run the other way, lowering the reinforcement
 * level and saving before the points are paid back. Stat building passes through here from
 * hero_info::refresh_stat to util_stat, while name and pictures come from the local_data row.
 */
#include "obj/hero/logic/hero_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "common_lib/popup/popup_enums.h"
#include "common_lib/save_data/save_transaction.h"
#include "conf.h"
#include "logic/enums.h"
#include "logic/formula/formula_manager.h"
#include "logic/game/UserCurrency.h"
#include "logic/game/game_etc_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/notice/notice_manager.h"
#include "logic/services/registry.h"
#include "logic/services/skill_service.h"
#include "logic/services/tutorial_service.h"
#include "logic/user/user_data.h"
#include "logic/util/util_lang.h"
#include "obj/hero/logic/data/hero_data.h"
#include "obj/hero/logic/data/hero_make_data.h"
#include "obj/hero/logic/data/local_data.h"
#include "obj/hero/logic/data/save_data.h"
#include "obj/hero/logic/info/hero_info.h"
#include "obj/hero/logic/info/hero_info_manager.h"
#include "obj/hero/logic/util/util_stat.h"
#include "obj/unit/skill_record/skill_enum.h"
#include "obj/unit/stat/unit_stat.h"
#include "obj/unit/util/unit_level_up_data.h"
#include "ui/popup/gpu/popup_manager.h"

namespace vesk::obj::hero::logic {

namespace {

// Fetched anew in each method, because hero_info_manager::reset replaces the record and a pointer
// kept across it would dangle; callers check for null.
info::hero_info* record() { return info::hero_info_manager::getInstance().info(); }

}  // namespace

hero_manager& hero_manager::getInstance() {
  static hero_manager instance;
  return instance;
}

hero_manager::hero_manager() : util_stat_(std::make_unique<util::util_stat>()) {}
hero_manager::~hero_manager() = default;

double hero_manager::level_up_cost() const {
  const auto* info = record();
  if (!info || info->is_lv_max()) return 0;
  return ::vesk::logic::formula::formula_manager::getInstance().get_level_up_cost(info->level(),
                                                                                  STAR_FOR_LEVEL_UP_COST);
}

bool hero_manager::level_up(bool in_is_continuity, bool in_need_show_notice) {
  // Each growth step stores its price and the heroine in one transaction.
  common_lib::save_data::save_transaction transaction;
  auto* info = record();
  if (!info || info->is_lv_max()) return false;
  if (!conf::is_balancing_test_auto_level_up()) {
    const double cost = level_up_cost();
    // level_up_cost gives 0 for a missing or maxed record, and a price below 1 refuses the step
    // rather than granting it free.
    if (cost < 1) return false;
    if (!::vesk::logic::user::user_data::getInstance().sub_cost(0, cost, REASON_LEVEL_UP, in_is_continuity))
      return false;
  }
  info->set_level(info->level() + 1);
  if (in_need_show_notice) show_result_notice(::vesk::logic::lang::lang_enum::LEVEL_UP_RESULT, info->level());
  // A step in a run stops here, with stats, save and event left to the caller. The cache is not
  // marked stale, so the run must end in a forced refresh_stat, or the old level's stats stay in
  // use.
  if (in_is_continuity) return true;
  info->refresh_stat(true, -1, 1, -1);
  save();
  dispatch_refresh();
  return true;
}

// Jumps straight to the level in in_data for its single price, so going from 10 to 25 is one
// payment and one set_level. The price is taken as given, not worked out here, and save and
// dispatch_refresh are left to the caller.
bool hero_manager::level_up_auto(const unit::util::unit_level_up_data* in_data) {
  common_lib::save_data::save_transaction transaction;
  auto* info = record();
  if (!in_data || !info || info->is_lv_max() || in_data->lv() <= info->level()) return false;
  if (!::vesk::logic::user::user_data::getInstance().gold_sub(in_data->cost(), REASON_LEVEL_UP)) return false;
  info->set_level(in_data->lv());
  info->refresh_stat(false, -1, 1, -1);
  return true;
}

bool hero_manager::reinforcement() {
  common_lib::save_data::save_transaction transaction;
  auto* info = record();
  if (!info || info->is_reinforcement_lv_max()) return false;
  auto& tuto = ::vesk::logic::services::tutorial();
  // Read once before anything changes, so that the waived price and the tutorial step at the end
  // rest on the same answer.
  const bool in_tutorial = tuto.is_playing(TUTORIAL_REINFORCEMENT);
  if (!in_tutorial) {
    const double cost = ::vesk::logic::formula::formula_manager::getInstance().get_reinforment_cost(
        info->reinforcement_lv(), STAR_FOR_LEVEL_UP_COST);
    if (cost < 1) return false;
    if (!::vesk::logic::user::user_data::getInstance().sub_cost(3, cost, REASON_REINFORCEMENT, false)) return false;
  }
  info->set_reinforcement_lv(info->reinforcement_lv() + 1);
  info->refresh_stat(true, -1, 1, -1);
  show_result_notice(::vesk::logic::lang::lang_enum::UNIT_REINFORCEMENT_RESULT, info->reinforcement_lv());
  save();
  dispatch_refresh();
  if (in_tutorial) tuto.next_step_if_playing(TUTORIAL_REINFORCEMENT, TUTORIAL_REINFORCEMENT);
  return true;
}

bool hero_manager::reinforcement_lv_reset() {
  // The heroine and the refund in one transaction.
  common_lib::save_data::save_transaction transaction;
  auto* info = record();
  if (!info || info->reinforcement_lv() < 1) return false;
  // Worked out while the record still holds the old level; after set_reinforcement_lv(0) there
  // would be no level left to price.
  const double refund = ::vesk::logic::formula::formula_manager::getInstance().get_total_rebirth_point(
      info->reinforcement_lv(), STAR_FOR_LEVEL_UP_COST);
  if (refund < 1) return false;
  info->set_reinforcement_lv(0);
  save();
  ::vesk::logic::user::user_data::getInstance().rebirth_point_add(refund, "");
  ::vesk::ui::popup::gpu::popup_manager::getInstance().show(
      common_lib::popup::popup_enums::POPUP_HERO_REINFORCEMENT_LV_RESET, refund);
  return true;
}

bool hero_manager::reinforcement_lv_reset_again(int64_t in_level_seen) {
  common_lib::save_data::save_transaction transaction;
  auto* info = record();
  if (!info || info->reinforcement_lv() < 1) return false;
  const int32_t level = info->reinforcement_lv();
  // Past this line in_level_seen is below level, and max raises a negative one to 0, so the
  // narrowing cast below loses nothing.
  if (in_level_seen >= level) return reinforcement_lv_reset();
  // Levels 1 to kept stay; the refund is what the levels above them cost, so the copy keeps
  // the worth of every level it held, raised since or not.
  const int32_t kept = level - static_cast<int32_t>(std::max<int64_t>(0, in_level_seen));
  // With level 30 and 20 seen, kept is 10 and the refund is the total for 30 minus the total for
  // 10. A seen level of 0 or less takes nothing away, so kept equals level and the call is
  // refused.
  if (kept == level) return false;
  auto& formula = ::vesk::logic::formula::formula_manager::getInstance();
  const double refund = formula.get_total_rebirth_point(level, STAR_FOR_LEVEL_UP_COST) -
                        formula.get_total_rebirth_point(kept, STAR_FOR_LEVEL_UP_COST);
  info->set_reinforcement_lv(kept);
  save();
  // Unlike in the whole reset, a refund under 1 does not stop the levels from going; only the
  // payment and the popup are left out.
  if (refund >= 1) {
    ::vesk::logic::user::user_data::getInstance().rebirth_point_add(refund, "");
    ::vesk::ui::popup::gpu::popup_manager::getInstance().show(
        common_lib::popup::popup_enums::POPUP_HERO_REINFORCEMENT_LV_RESET, refund);
  }
  return true;
}

void hero_manager::dispatch_refresh() { dispatch_event_with(EVENT_REFRESH); }

void hero_manager::save() { data::save_data::getInstance().save(); }

const data::hero_data* hero_manager::get_data() const { return data::local_data::getInstance().get_data(); }

double hero_manager::get_dps(int32_t in_dungeon_index) {
  auto* info = record();
  if (!info || !info->stat()) return 0;
  // The real figure, also while a battle tutorial fights at level 1; the build it leaves
  // is marked stale so that the next unforced build applies the tutorial's rule again.
  info->refresh_stat(true, in_dungeon_index, 1, -1, false);
  info->reset_did_refresh_stat();
  const double speed = info->stat()->attack_speed();
  // The value is a divisor, so it acts as the time per attack: attack 300 at 1.5 gives 200, and a
  // larger value means less damage. Zero or below cannot be divided by and yields 0.
  if (speed <= 0) return 0;
  return std::round(info->stat()->attack() / speed);
}

double hero_manager::reset_pos_x() const { return ::vesk::logic::enums::WIDTH * 0.74; }

std::pair<double, double> hero_manager::get_reset_pos() const {
  return {reset_pos_x(), ::vesk::logic::game::game_etc_manager::getInstance().ground_pos_y_mid()};
}

bool hero_manager::refresh_stat(unit::stat::unit_stat* in_stat, ::vesk::logic::ability::ability_container* in_ability,
                                int32_t in_lv, int32_t in_reinforcement_lv, int32_t in_team, int32_t in_set_index,
                                bool in_tutorial_rule) const {
  return util_stat_->refresh_stat(in_stat, in_ability, in_lv, in_reinforcement_lv, in_team, in_set_index,
                                  in_tutorial_rule);
}

// Without a table row the name is empty, as are both pictures below, so callers need no null
// check.
std::string hero_manager::get_name() const {
  const auto* row = get_data();
  return row ? row->name() : std::string();
}

std::string hero_manager::get_pic_big() const {
  const auto* row = get_data();
  return row ? row->pic_big() : std::string();
}

std::string hero_manager::get_pic() const {
  const auto* row = get_data();
  return row ? row->pic() : std::string();
}

int32_t hero_manager::calc_range_type_priority(int32_t, int32_t, int32_t, int32_t in_dest_pos_type,
                                               int32_t in_dest_range) {
  const bool sky = in_dest_pos_type == 1;
  const bool short_range = in_dest_range == 0;
  // Position outweighs range: type 1 gives 0 for a long range and 1 for a short one, other types
  // give 2 and 3. The first three parameters have no effect on the result.
  return (sky ? 0 : 2) + (short_range ? 1 : 0);
}

// Inverse of convert_skill_slot_to_cooltime_type. The number 100 is valid on both sides with
// different meanings: cooltime type 100 is slot 0, while slot 100 is cooltime type 102, so a 100
// passed to the wrong function converts without an error.
int32_t hero_manager::convert_cooltime_type_to_skill_slot(int32_t in_cooltime_type) {
  switch (in_cooltime_type) {
    case 100:
      return 0;
    case 101:
      return 1;
    case 102:
      return 100;
    default:
      return -1;
  }
}

int32_t hero_manager::convert_skill_slot_to_cooltime_type(int32_t in_skill_slot) {
  switch (in_skill_slot) {
    case 0:
      return 100;
    case 1:
      return 101;
    case 100:
      return 102;
    default:
      return -1;
  }
}

bool hero_manager::show_manage_pvp(int32_t in_set_index) {
  if (in_set_index < 0) return false;
  return ::vesk::ui::popup::gpu::popup_manager::getInstance().show(
      common_lib::popup::popup_enums::POPUP_HERO_MANAGE_PVP, in_set_index);
}

data::hero_make_data hero_manager::make_default_make_data(bool in_is_for_ui, int32_t in_set_index) const {
  constexpr int32_t TEAM_MY = 1;
  constexpr int32_t MAKE_TYPE_NORMAL = 0;
  // These are positional numbers, so a swapped pair would still compile; the two -1 values go to
  // maker_id and live_duration.
  return data::hero_make_data(ID, TABLE_INDEX, 1, 0, TEAM_MY, MAKE_TYPE_NORMAL, -1, -1, in_is_for_ui, in_set_index);
}

int32_t hero_manager::monster_skill_index() const {
  using ::vesk::obj::unit::skill_record::skill_enum;
  return ::vesk::logic::services::skills().get_equipped_skill_index(false, -1, skill_enum::SLOT_MONSTER_SKILL);
}

int32_t hero_manager::level() const {
  const auto* info = record();
  // Falls back to 1, the level a new record starts with.
  return info ? info->level() : 1;
}

std::string hero_manager::make_result_text(std::uint32_t in_text_key, int64_t in_value) const {
  namespace lu = ::vesk::logic::util;
  auto& lang = ::vesk::logic::lang::lang_manager::getInstance();
  const std::string name = get_name();
  const std::string number = ::vesk::logic::game::UserCurrency::thousandsSeperate(static_cast<double>(in_value));
  const std::string particle = lu::util_lang::str_name_sub_type2(lu::util_lang::get_name_sub_type_using_num(in_value));
  return lang.fill(lang.get_text(in_text_key), {name, number, particle});
}

void hero_manager::show_result_notice(std::uint32_t in_text_key, int64_t in_value) const {
  ::vesk::logic::notice::notice_manager::getInstance().show_notice_with_talk_img(
      make_result_text(in_text_key, in_value), get_pic_big());
}

}  // namespace vesk::obj::hero::logic
