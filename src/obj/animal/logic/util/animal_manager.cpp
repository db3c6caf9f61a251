/*
 * Looks up animal records, sells animals for soul stones, raises levels for pieces, and prices and
 * charges piece offers. Buying and levelling up share one course inside a save transaction: check,
 * take the payment, change the owned state, send the event, then show a notice. Ownership and
 * levels live in animal_info_manager; what this object holds itself is the helper that rebuilds
 * the global buffs. make_piece_cost and sub_cost handle the same four pay types, so a new currency
 * needs a case in both.
 */
#include "obj/animal/logic/util/animal_manager.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>

#include "common_lib/popup/popup_enums.h"
#include "common_lib/save_data/save_transaction.h"
#include "common_lib/stage/stage_enum.h"
#include "conf.h"
#include "contents/soul_stone/api/soul_stone_wallet.h"
#include "logic/game/UserCurrency.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/notice/notice_manager.h"
#include "logic/services/dungeon_service.h"
#include "logic/services/popup_service.h"
#include "logic/services/registry.h"
#include "logic/user/user_data.h"
#include "obj/animal/logic/data/animal_data.h"
#include "obj/animal/logic/data/animal_enum.h"
#include "obj/animal/logic/data/animal_make_data.h"
#include "obj/animal/logic/data/local_data.h"
#include "obj/animal/logic/info/animal_info.h"
#include "obj/animal/logic/info/animal_info_manager.h"
#include "obj/animal/logic/info/animal_shop_info.h"
#include "obj/animal/logic/util/util_buff.h"

namespace vesk::obj::animal::logic::util {

namespace {

using common_lib::popup::popup_enums;
using ::vesk::logic::lang::lang_enum;
using ::vesk::logic::lang::lang_manager;
using ::vesk::logic::services::registry;
constexpr int ANIMAL_HOME_TAB_SHOP = 1;

std::string text(std::uint32_t in_id) { return lang_manager::getInstance().get_text(in_id); }

void toast(const std::string& in_text) { ::vesk::logic::notice::notice_manager::getInstance().show_notice(in_text); }

}  // namespace

const unit::stat::unit_stat* animal_manager::hero_stat() { return joined_hero_stat_reader().hero_stat(); }

animal_manager& animal_manager::getInstance() {
  static animal_manager instance;
  return instance;
}

animal_manager::animal_manager() : util_buff_(std::make_unique<util_buff>()) {}
// Defined here because the header only declares util_buff, and unique_ptr needs the full type to
// delete it.
animal_manager::~animal_manager() = default;

std::shared_ptr<data::animal_data> animal_manager::get_data(int in_index) const {
  if (in_index < 0) return nullptr;
  return data::local_data::getInstance().get_data(in_index);
}

std::unique_ptr<data::animal_make_data> animal_manager::make_default_make_data(int in_index) const {
  if (in_index < 0) return nullptr;
  return std::make_unique<data::animal_make_data>(-1, in_index, 1, 0);
}

bool animal_manager::buy(int in_index) {
  // The soul stones and the animal in one transaction.
  common_lib::save_data::save_transaction transaction;
  auto record = get_data(in_index);
  auto& owned = info::animal_info_manager::getInstance();
  // An unknown animal or one already owned is turned down without a message, before any soul
  // stones are taken.
  if (!record || owned.get_item(in_index)) return false;
  // A required stage of 0 or less means no stage condition. With 50 required, a best stage of 49
  // is refused and 50 passes.
  if (record->buy_enable_stage() > 0 &&
      ::vesk::logic::services::dungeons().get_max_stage_all_time(common_lib::stage::stage_enum::ID_DUNGEON_INFINITY) <
          record->buy_enable_stage()) {
    toast(lang_manager::fill(text(lang_enum::ANIMAL_BUY_ENABLE_STAGE_NOTICE),
                             {std::to_string(record->buy_enable_stage())}));
    return false;
  }
  // The payment comes last among the steps that can refuse, so no earlier refusal has to give
  // anything back.
  if (!::vesk::contents::soul_stone::api::wallet().sub(SOUL_STONE_TYPE, record->buy_cost())) {
    toast(text(lang_enum::ANIMAL_PIECE_BUY_FAIL_GOODS));
    return false;
  }
  owned.add_item(in_index, true, true);
  dispatch_select(in_index);
  toast(text(lang_enum::BUY_COMPLETE2));
  return true;
}

bool animal_manager::dispatch_select(int in_index) {
  if (in_index < 0) return false;
  dispatch_event_with(EVENT_SELECT, in_index);
  return true;
}

bool animal_manager::level_up(int in_index) {
  common_lib::save_data::save_transaction transaction;
  auto info = info::animal_info_manager::getInstance().get_item(in_index);
  auto record = get_data(in_index);
  if (!info || !record) return false;
  // Priced at the level before the raise: going from 3 to 4 costs 3 pieces.
  const int cost = get_level_up_cost_using_data(record.get(), info->lv());
  // A negative cost means the animal is at its top level. It must stop here, or sub_piece would be
  // asked to take -1 pieces.
  if (cost < 0) return false;
  if (!conf::is_test() && !info->sub_piece(cost)) {
    show_piece_short(in_index);
    return false;
  }
  info->set_lv(info->lv() + 1);
  info::animal_info_manager::getInstance().save();
  // Has to follow set_lv, because the rebuild compares the level with each special ability's
  // enable level. Passing false resets the units' refresh mark instead of dispatching a stat
  // refresh.
  if (record->type() == data::animal_enum::TYPE_BUFF) refresh_global_buff(false);
  dispatch_event_with(EVENT_LEVEL_UP, in_index);
  const int lv = info->lv();
  const int last = lv % 10;
  // The Korean subject particle depends on how the last digit is read: 2, 4, 5 and 9 end in a
  // vowel and take "ga". Level 14 has last digit 4 and uses NAME_SUB_4; level 20 has 0 and uses
  // NAME_SUB_3.
  const bool ga = last == 2 || last == 4 || last == 5 || last == 9;
  ::vesk::logic::notice::notice_manager::getInstance().show_notice_with_talk_img(
      lang_manager::fill(text(lang_enum::LEVEL_UP_RESULT),
                         {record->name(), ::vesk::logic::game::UserCurrency::thousandsSeperate(lv),
                          text(ga ? lang_enum::NAME_SUB_4 : lang_enum::NAME_SUB_3)}),
      record->profile_path());
  return true;
}

// The popup's callback opens the animal home at its shop tab, where pieces are sold. It captures
// nothing, so it does not depend on this call's locals when it runs later.
void animal_manager::show_piece_short(int in_index) const {
  auto record = get_data(in_index);
  if (!record || record->name().empty()) return;
  ::vesk::logic::services::popups().show_popup(
      popup_enums::POPUP_COMMON, "", lang_manager::fill(text(lang_enum::ANIMAL_PIECE_NOT_ENOUGH), {record->name()}),
      [] {
        ::vesk::logic::services::popups().show(popup_enums::POPUP_ANIMAL_HOME,
                                               nlohmann::json{{"tab", ANIMAL_HOME_TAB_SHOP}});
      });
}

int animal_manager::get_level_up_cost(int in_index, int in_lv) const {
  auto record = get_data(in_index);
  return record ? get_level_up_cost_using_data(record.get(), in_lv) : -1;
}

// The cost equals the current level, and -1 means no further level. With a maximum of 10, level 9
// costs 9, while level 10 gives -1 because 11 is above the maximum.
int animal_manager::get_level_up_cost_using_data(const data::animal_data* in_data, int in_lv) {
  if (!in_data || in_lv + 1 > in_data->max_level()) return -1;
  return in_lv;
}

int animal_manager::make_piece_cost(int in_index, int in_pay_type) const {
  auto record = get_data(in_index);
  if (!record) return -1;
  // Held as a double so that the divisions below keep their fraction, and rounding up then keeps a
  // positive price at 1 or more. For a piece cost of 100, pay type 1 gives 200, type 4 gives 25,
  // type 5 gives 100, and type 6 gives 4, from 3.33.
  const double cost = record->piece_cost();
  switch (in_pay_type) {
    case 1:
      return static_cast<int>(std::ceil(cost * 2));
    case 4:
      return static_cast<int>(std::ceil(cost / 4));
    case 5:
      return record->piece_cost();
    case 6:
      return static_cast<int>(std::ceil(cost / 30));
    default:
      return -1;
  }
}

bool animal_manager::sub_cost(const info::animal_shop_info* in_offer) const {
  if (!in_offer) return false;
  auto& wallet = ::vesk::logic::user::user_data::getInstance();
  // Charges the price stored in the offer instead of working it out again, so the amount taken is
  // the one cost() reports.
  const int cost = in_offer->cost();
  switch (in_offer->cost_type()) {
    case 1:
      return wallet.star_stone_sub(cost, PIECE_REASON);
    case 4:
      return wallet.ruby_sub(cost, PIECE_REASON);
    case 5:
      return ::vesk::contents::soul_stone::api::wallet().sub(SOUL_STONE_TYPE, cost);
    case 6:
      return wallet.star_add_item_sub(cost, PIECE_REASON);
    // An unknown currency counts as a refused payment, so such an offer is never given away free.
    default:
      return false;
  }
}

bool animal_manager::refresh_global_buff(bool in_need_dispatch) const {
  return util_buff_ && util_buff_->refresh_global_buff(in_need_dispatch);
}

bool animal_manager::refresh_global_buff_enemy() const { return util_buff_ && util_buff_->refresh_global_buff_enemy(); }

}  // namespace vesk::obj::animal::logic::util
