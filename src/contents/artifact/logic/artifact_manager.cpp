/*
 * Applies the rules for buying, levelling and resetting artifacts and turns the owned ones into
 * global buffs. Each of the three actions checks its conditions first, then opens a save
 * transaction, moves the currency, changes the owned artifacts, and finally sends an event and
 * shows a notice. Prices come from the table row and the item's level. The two buff methods empty
 * the artifact part before refilling it, so repeated calls do not pile up.
 */
#include "contents/artifact/logic/artifact_manager.h"

#include <any>
#include <cmath>
#include <cstdio>

#include "common_lib/save_data/save_transaction.h"
#include "common_lib/stage/stage_enum.h"
#include "contents/artifact/logic/artifact_enum.h"
#include "contents/artifact/logic/data/artifact_data.h"
#include "contents/artifact/logic/data/local_data.h"
#include "contents/artifact/logic/info/artifact_info_manager.h"
#include "logic/ability/ability_manager.h"
#include "logic/global_buff/global_buff_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/network/Session.h"
#include "logic/notice/notice_manager.h"
#include "logic/save_data/save_data_manager.h"
#include "logic/services/shop_service.h"
#include "logic/services/tutorial_service.h"
#include "logic/user/user_data.h"
#include "obj/unit/unit_manager.h"

namespace vesk::contents::artifact::logic {

namespace {

using vesk::logic::lang::lang_enum;
using vesk::logic::lang::lang_manager;

info::artifact_info_manager& owned() { return info::artifact_info_manager::getInstance(); }
vesk::logic::user::user_data& wallet() { return vesk::logic::user::user_data::getInstance(); }

void notice(uint32_t in_key, const std::string& in_name) {
  vesk::logic::notice::notice_manager::getInstance().show_notice(
      lang_manager::fill(lang_manager::getInstance().get_text(in_key), {in_name}), false);
}

// Goods row 50: the price of an artifact reset, as the goods table gives it.
constexpr int32_t GOODS_ARTIFACT_RESET = 50;

}  // namespace

artifact_manager& artifact_manager::getInstance() {
  static artifact_manager instance;
  return instance;
}

// Null for a negative index, so callers test the row before using it.
std::shared_ptr<data::artifact_data> artifact_manager::get_data(int32_t in_index) const {
  if (in_index < 0) return nullptr;
  return data::local_data::getInstance().get_data_using_index(in_index);
}

std::string artifact_manager::str_name(int32_t in_index) const { return str_name_using_data(get_data(in_index).get()); }

// An owned artifact carries its level in front, such as +3 'Name'; one not owned shows just
// 'Name', and a null row gives an empty string.
std::string artifact_manager::str_name_using_data(const data::artifact_data* in_data) const {
  if (!in_data) return "";
  const auto item = owned().get_item(in_data->index());
  if (item) return "+" + std::to_string(item->lv()) + " '" + in_data->name() + "'";
  return "'" + in_data->name() + "'";
}

// Grows linearly from the base cost and rounds to the nearest whole number, halves upward. With
// cost 100 and cost_inc 15.5, level 2 costs 115.5, rounded to 116, and level 3 costs 131.
double artifact_manager::level_cost(const data::artifact_data& in_data, int32_t in_lv) {
  if (in_lv < 2) return 0;
  return std::floor(in_data.cost() + in_data.cost_inc() * (in_lv - 1) + 0.5);
}

// Prices the step to the next level, so an item at level 1 pays level_cost for 2. The maximum
// level is not considered here; reinforcement checks it before asking for the price.
double artifact_manager::get_reinforcement_cost(const info::artifact_info* in_info,
                                                const data::artifact_data* in_data) const {
  if (!in_info || !in_data) return 0;
  return level_cost(*in_data, in_info->lv() + 1);
}

// Sums the purchase and every level reached so far, which is the amount reset refunds. With cost
// 100 and cost_inc 50, an item at level 3 gives 100 + 150 + 200 = 450.
double artifact_manager::get_total_cost(const info::artifact_info* in_info, const data::artifact_data* in_data) const {
  if (!in_info || !in_data) return 0;
  double total = in_data->cost();
  for (int32_t lv = 2; lv <= in_info->lv(); ++lv) total += level_cost(*in_data, lv);
  return total;
}

std::string artifact_manager::str_level_up_inc(const data::artifact_ability_data* in_data) const {
  if (!in_data) return "";
  char text[64];
  const bool is_percent = vesk::logic::ability::ability_manager::is_percent_ratio(in_data->index());
  const double value = is_percent ? in_data->level_up_inc_value() * 100 : in_data->level_up_inc_value();
  // Rounded to one decimal, and %g drops a trailing zero: a percent ability with 0.015 shows 1.5%,
  // a plain value of 2.25 shows 2.3 and 2.0 shows 2.
  std::snprintf(text, sizeof text, "%g", std::round(value * 10) / 10);
  return lang_manager::fill(lang_manager::getInstance().get_text(lang_enum::ARTIFACT_LVUP_DESC),
                            {std::string(text) + (is_percent ? "%" : "")});
}

bool artifact_manager::buy(int32_t in_index) {
  const auto row = get_data(in_index);
  // Each artifact can be owned once, so a second purchase is refused before any payment.
  if (!row || owned().get_item(in_index)) return false;
  auto& tutorial = vesk::logic::services::tutorial();
  const bool is_tuto = in_index == artifact_enum::INDEX_FOR_TUTO && tutorial.is_playing(artifact_enum::TUTORIAL_TYPE);
  // The price and the artifact are stored in one transaction.
  common_lib::save_data::save_transaction transaction;
  // The tutorial purchase short-circuits past sub_cost, so nothing is charged for it.
  if (!is_tuto && !wallet().sub_cost(row->cost_type(), row->cost(), "artifact_buy")) return false;
  if (!owned().add_item(in_index)) return false;
  dispatch_event_with(EVENT_BUY, std::any(in_index));
  notice(lang_enum::ARTIFACT_BUY, row->name());
  // Asked apart from is_tuto, since buying any artifact during this tutorial moves it on, not just
  // the free one.
  if (tutorial.is_playing(artifact_enum::TUTORIAL_TYPE)) tutorial.next_step(0, {});
  return true;
}

bool artifact_manager::reinforcement(int32_t in_index) {
  const auto row = get_data(in_index);
  const auto item = owned().get_item(in_index);
  if (!row || !item) return false;
  if (item->lv() >= row->max_level()) return false;
  common_lib::save_data::save_transaction transaction;
  // The price must be taken before the level goes up, because it is worked out from the item's
  // current level.
  if (!wallet().sub_cost(row->cost_type(), get_reinforcement_cost(item.get(), row.get()), "artifact_reinforcement"))
    return false;
  if (!owned().reinforcement(in_index)) return false;
  // The buffs are rebuilt before the event goes out, so listeners to EVENT_REFRESH already find
  // the new values.
  refresh_global_buff(false);
  dispatch_event_with(EVENT_REFRESH, std::any(in_index));
  notice(lang_enum::ARTIFACT_LEVELUP_RESULT_NOTICE, row->name());
  return true;
}

bool artifact_manager::reset(int32_t in_index) {
  if (in_index < 0) return false;
  if (!vesk::logic::network::Session::getInstance().is_server_contents_enable(true)) return false;
  const auto row = get_data(in_index);
  const auto item = owned().get_item(in_index);
  const auto price = vesk::logic::services::shop().get_item_data(GOODS_ARTIFACT_RESET);
  if (!row || !item || !price) return false;
  // Worked out while the item is still owned at its level. A refund below 1 ends the reset before
  // the fee is charged.
  const double refund = get_total_cost(item.get(), row.get());
  if (refund < 1) return false;
  // The fee, the removal and the refund are stored in one transaction.
  common_lib::save_data::save_transaction transaction;
  // The fee goes first and in the goods row's own pay type, so the player must hold it beforehand;
  // the refund, paid in the artifact's cost type, cannot cover it.
  if (!wallet().sub_cost(price->pay_type, price->price, "artifact_reset_out")) return false;
  if (!owned().remove(in_index)) return false;
  wallet().add_goods(row->cost_type(), refund, "artifact_reset_in", true);
  vesk::logic::save_data::save_data_manager::getInstance().sync(-1, true);
  refresh_global_buff(false);
  dispatch_event_with(EVENT_REFRESH, std::any(in_index));
  notice(lang_enum::RESET_RESULT_NOTICE, row->name());
  return true;
}

// Rebuilds the player's artifact part in every dungeon with an index of 0 or more. False means
// that there are no dungeons or that no artifact is owned; in the second case the part has still
// been emptied.
bool artifact_manager::refresh_global_buff(bool in_need_dispatch) {
  auto& buffs = vesk::logic::global_buff::global_buff_manager::getInstance();
  const auto dungeons = buffs.dungeon_index_vec();
  if (dungeons.empty()) return false;
  for (int32_t dungeon : dungeons)
    if (dungeon >= 0) buffs.reset_part(TEAM_PLAYER, dungeon, BUFF_PART);
  const auto& units = obj::unit::unit_manager::getInstance();
  if (owned().size() == 0) {
    // The part was just emptied: the units must drop what they took from it, so their
    // stats are marked stale even though nothing is added.
    units.reset_did_refresh_stat();
    return false;
  }
  for (int32_t index : owned().index_vec()) {
    // The item is used without a null test, so index_vec must list only indices that get_item can
    // find.
    const auto item = owned().get_item(index);
    for (int32_t dungeon : dungeons)
      if (dungeon >= 0) buffs.add_using_vec(TEAM_PLAYER, dungeon, BUFF_PART, &item->ability_vec());
  }
  // With the flag set, the units are told at once; otherwise their stats are just marked stale, as
  // buy-and-level actions that send their own event prefer.
  if (in_need_dispatch)
    units.dispatch_refresh_stat(-1);
  else
    units.reset_did_refresh_stat();
  return true;
}

bool artifact_manager::refresh_global_buff_enemy() {
  auto& buffs = vesk::logic::global_buff::global_buff_manager::getInstance();
  // Emptied before looking at the opponent, so one without artifacts does not keep the buffs of
  // the previous one.
  buffs.reset_part(TEAM_ENEMY, common_lib::stage::stage_enum::ID_DUNGEON_PVP, BUFF_PART);
  const auto* enemy = owned().data_enemy();
  if (!enemy || enemy->index_vec.empty()) return false;
  // Every index in index_vec needs an entry in items, because at throws for a missing one.
  for (int32_t index : enemy->index_vec)
    buffs.add_using_vec(TEAM_ENEMY, common_lib::stage::stage_enum::ID_DUNGEON_PVP, BUFF_PART,
                        &enemy->items.at(index)->ability_vec());
  return true;
}

}  // namespace vesk::contents::artifact::logic
