#include "contents/shop/logic/util/util_cash_item.h"

#include <any>
#include <memory>
#include <vector>

#include "com/quill/googleiap/extensiongoogleiap.h"
#include "common_lib/popup/popup_enums.h"
#include "common_lib/save_data/save_transaction.h"
#include "conf.h"
#include "contents/shop/logic/cash_goods/cash_goods_info_manager.h"
#include "contents/shop/logic/cash_goods/cash_goods_manager.h"
#include "contents/shop/logic/package_goods/package_goods_data.h"
#include "contents/shop/logic/package_goods/package_goods_manager.h"
#include "contents/shop/logic/shop_connect_manager.h"
#include "contents/shop/logic/shop_enum.h"
#include "contents/shop/logic/shop_item_data/shop_item_data.h"
#include "contents/shop/logic/shop_manager.h"
#include "logic/game/game_manager.h"
#include "logic/game/save_data.h"
#include "logic/lang/lang_manager.h"
#include "logic/network/Session.h"
#include "logic/save_data/save_data_manager.h"
#include "logic/services/buff_doll_service.h"
#include "logic/services/loading_service.h"
#include "logic/services/popup_service.h"
#include "logic/services/registry.h"
#include "logic/services/reward_service.h"
#include "logic/user/user_data.h"
#include "logic/user/util/reserve_ledger.h"
#include "obj/reward/logic/reward_data.h"
#include "obj/reward/logic/reward_enum.h"
#include "platform/core/clock.h"
#include "platform/core/native_extension.h"
#include "platform/core/trace.h"
#include "ui/popup/gpu/popup_manager.h"

namespace vesk::contents::shop::logic::util {

namespace {

using obj::reward::logic::reward_enum;
using vesk::logic::services::registry;
using vesk::logic::user::util::reserve_ledger;

std::string text(const char* in_key) {
  return vesk::logic::lang::lang_manager::getInstance().get_text_using_str(in_key);
}

bool server_contents(bool in_show_connect_popup) {
  return vesk::logic::network::Session::getInstance().is_server_contents_enable(in_show_connect_popup);
}

// Whether anything can take a cash purchase: a phone row needs its store extension; on the
// desktop only the developer rows buy through the game server without one.
bool cash_store_available() {
  if (conf::is_mobile())
    return platform::extension_registry::getInstance()
        .get_or_create(com::quill::googleiap::extensiongoogleiap::ID)
        ->available();
  return conf::is_debug() && conf::is_test();
}

// A purchase refused for want of a store: the player is told, and the log keeps one
// warning that says why, as every other refused purchase leaves.
void refuse_without_store(uint32_t in_goods_type, const std::string& in_why) {
  platform::trace_warning("util_cash_item",
                          "cash purchase refused: " + in_why + " (goods type " + std::to_string(in_goods_type) + ")");
  (void)::vesk::logic::services::popups().show_popup(common_lib::popup::popup_enums::POPUP_COMMON,
                                                     util_cash_item::TEXT_STORE_UNAVAILABLE, "", nullptr);
}

std::string reward_text(unsigned in_type, double in_value) {
  return ::vesk::logic::services::rewards().str_reward(static_cast<int32_t>(in_type), 0, in_value);
}

}  // namespace

bool util_cash_item::buy(uint32_t in_goods_type) const {
  // No reconnect would bring a store: that is said first, and no network question follows.
  if (!cash_store_available()) {
    refuse_without_store(in_goods_type, conf::is_mobile() ? "no store on this device" : "no store in this mode");
    return false;
  }
  if (!server_contents(true)) return false;
  auto& shop = shop_manager::getInstance();
  if (in_goods_type == shop_enum::TYPE_GOODS_PERIOD_30DAY && shop.goods_period_day() > 0) return false;
  const std::string product_id = cash_goods::cash_goods_manager::getInstance().get_product_id(in_goods_type);
  if (!product_id.empty() && has_unsettled_purchase(product_id)) return settle_then_buy(in_goods_type, product_id);
  return start_purchase(in_goods_type);
}

bool util_cash_item::has_unsettled_purchase(const std::string& in_product_id) {
  // Only this account's list settles its own entries; another account's entry covers
  // nothing this account's list holds.
  for (const auto& e : reserve_ledger::getInstance().pending(reserve_ledger::KIND_PURCHASE,
                                                             vesk::logic::user::user_data::getInstance().uid()))
    if (e.key == in_product_id) return true;
  return false;
}

bool util_cash_item::start_purchase(uint32_t in_goods_type) const {
  if (conf::is_mobile())
    return shop_manager::getInstance().dispatch_buy_cash_goods(static_cast<int32_t>(in_goods_type));
  return buy_cash_item_server(in_goods_type);
}

bool util_cash_item::settle_then_buy(uint32_t in_goods_type, const std::string& in_product_id) const {
  // The removal of an earlier purchase of this product went unheard. The removal names
  // only the product, so once a new copy is held the list could not tell it from the old
  // one, and the old entry would cover the new purchase (and its removal delete it
  // unpaid). The list is asked first and settles the entry; the purchase starts (and is
  // charged) only after that answer.
  platform::trace_warning(
      "util_cash_item",
      "purchase of " + in_product_id + " waits for the held purchases list: an earlier removal of it went unheard");
  auto& loading = ::vesk::logic::services::loading();
  loading.show_circle();
  const bool sent = shop_connect_manager::getInstance().purchase_goods_reserved_get_then(
      [in_goods_type](bool in_settled) {
        ::vesk::logic::services::loading().hide_circle();
        if (!in_settled) {
          vesk::logic::network::Session::getInstance().show_error_popup();
          return;
        }
        if (!server_contents(true)) return;
        (void)util_cash_item().start_purchase(in_goods_type);
      },
      [] { ::vesk::logic::services::loading().hide_circle(); });
  if (!sent) loading.hide_circle();
  return sent;
}

bool util_cash_item::buy_cash_item_server(uint32_t in_goods_type) const {
  if (conf::is_mobile()) return false;
  const std::string product_id = cash_goods::cash_goods_manager::getInstance().get_product_id(in_goods_type);
  if (product_id.empty()) return false;
  // This road asks the game server to grant without a store receipt: only the
  // developer rows (debug and test) may take it. The release rows have no store on the
  // desktop to sell through.
  if (!conf::is_debug() || !conf::is_test()) {
    refuse_without_store(in_goods_type, "no store in this mode");
    return false;
  }
  ::vesk::logic::services::loading().show_circle();
  const std::string payload = std::to_string(platform::random_int(1, 10000));
  const std::string signature = std::to_string(platform::random_int(1, 10000));
  if (shop_connect_manager::getInstance().purchase_provide_req(product_id, payload, signature)) return true;
  // Nothing was sent, so no answer will hide the circle.
  ::vesk::logic::services::loading().hide_circle();
  return false;
}

bool util_cash_item::buy_complete(const std::string& in_product_id, bool in_need_do_after_process) const {
  if (in_product_id.empty()) return false;
  if (!server_contents(false)) return false;
  const int32_t goods_type = cash_goods::cash_goods_manager::getInstance().get_goods_type(in_product_id);
  if (goods_type < 0) {
    // An id of a product this build does not know grants nothing and answers false:
    // answering true would let the server drop a purchase that was never granted. The
    // servers' "-1" is no product at all: nothing is granted or marked, it answers true,
    // and its after-process runs (there is no copy on the server to remove).
    if (in_product_id != cash_goods::cash_goods_manager::PRODUCT_ID_NONE) return false;
    if (in_need_do_after_process) (void)shop_manager::getInstance().process_after_purchase_complete();
    return true;
  }
  const int32_t category = shop_manager::getInstance().get_category(goods_type);
  auto& ledger = reserve_ledger::getInstance();
  uint64_t seq = 0;
  {
    // The ledger entry, the wallet, the goods' groups and the bought mark are stored in
    // one transaction: a crash leaves either the granted purchase with its entry (not
    // granted again, its removal sent again) or neither (the server lists it again).
    common_lib::save_data::save_transaction transaction;
    // The entry keeps a removal that never reaches the server from granting the
    // purchase a second time at the next login.
    if (in_need_do_after_process)
      seq = ledger.record(reserve_ledger::KIND_PURCHASE, in_product_id,
                          vesk::logic::game::game_manager::getInstance().current_date_time());
    if (!grant(goods_type, category)) {
      if (in_need_do_after_process) ledger.remove_seq(seq);
      return false;
    }
    (void)cash_goods::cash_goods_info_manager::getInstance().set_purchase(goods_type);
  }
  // The reservation is removed once the upload that follows is answered as stored: the
  // records holding the grant are then in the account's copy. A row that keeps no copy
  // removes it at once, before the sync.
  if (in_need_do_after_process && !reserve_ledger::row_keeps_copy())
    (void)shop_connect_manager::getInstance().purchase_goods_reserved_remove(in_product_id, seq);
  if (in_need_do_after_process) (void)shop_manager::getInstance().process_after_purchase_complete();
  return true;
}

bool util_cash_item::grant(int32_t in_goods_type, int32_t in_category) const {
  auto& shop = shop_manager::getInstance();
  auto& wallet = vesk::logic::user::user_data::getInstance();
  auto data = shop.get_item_data(in_goods_type);
  const double value = data ? data->value() : 0;
  switch (in_category) {
    case static_cast<int32_t>(shop_enum::CATEGORY_STAR_STONE): {
      if (!data || value < 1) return false;
      (void)wallet.star_stone_add(value, "star stone buy", true);
      const double bonus = shop.get_bonus_ruby_using_data(data.get());
      if (bonus > 0) (void)wallet.ruby_add(bonus, "star stone buy", true);
      show_buy_complete_popup(reward_text(reward_enum::TYPE_STAR_STONE, value));
      return true;
    }
    case static_cast<int32_t>(shop_enum::CATEGORY_BLOOD_TEAR):
      if (!data || value < 1) return false;
      (void)wallet.blood_tear_add(value, "blood_tear buy", true);
      show_buy_complete_popup(reward_text(reward_enum::TYPE_BLOOD_TEAR, value));
      return true;
    case static_cast<int32_t>(shop_enum::CATEGORY_STAR_ADD_ITEM):
      if (!data || value < 1) return false;
      (void)wallet.star_add_item_add(value, "star add item buy", true);
      show_buy_complete_popup(reward_text(reward_enum::TYPE_STAR_ADD_ITEM, value));
      return true;
    case static_cast<int32_t>(shop_enum::CATEGORY_PACKAGE): {
      auto package = package_goods::package_goods_manager::getInstance().get_item(static_cast<uint32_t>(in_goods_type));
      if (!package || package->reward_size() == 0) return false;
      // A reward that cannot be granted does not stop the others.
      for (const auto& r : package->reward_vec())
        (void)::vesk::logic::services::rewards().take(r->type(), r->index(), r->value(), true);
      show_buy_complete_popup(shop.str_package_name(package.get()));
      return true;
    }
    case static_cast<int32_t>(shop_enum::CATEGORY_GAME_SPEED): {
      int32_t seconds = 0;
      const char* title = nullptr;
      if (in_goods_type == static_cast<int32_t>(shop_enum::TYPE_GAME_SPEED_3X_1DAY)) {
        seconds = GAME_SPEED_1DAY_SECONDS;
        title = "SPEED_3X_1D_TITLE";
      } else if (in_goods_type == static_cast<int32_t>(shop_enum::TYPE_GAME_SPEED_3X_1MONTH)) {
        seconds = GAME_SPEED_1MONTH_SECONDS;
        title = "SPEED_3X_1M_TITLE";
      } else {
        return false;
      }
      if (!vesk::logic::game::save_data::getInstance().game_speed_buff(2, seconds)) return false;
      show_buy_complete_popup(text(title));
      return true;
    }
    case static_cast<int32_t>(shop_enum::CATEGORY_BUFF_DOLL):
      if (in_goods_type != static_cast<int32_t>(shop_enum::TYPE_BUFF_DOLL_30DAY)) return false;
      if (!::vesk::logic::services::buff_dolls().buy_period(BUFF_DOLL_PERIOD_SECONDS)) return false;
      (void)vesk::ui::popup::gpu::popup_manager::getInstance().show(
          common_lib::popup::popup_enums::POPUP_BUFF_DOLL_SELECT, std::any(1));
      show_buy_complete_popup(text("BUFF_DOLL_1M_TITLE"), text("BUFF_DOLL_ABILITY_CHANGE"));
      return true;
    case static_cast<int32_t>(shop_enum::CATEGORY_GOODS_PERIOD):
      if (in_goods_type != static_cast<int32_t>(shop_enum::TYPE_GOODS_PERIOD_30DAY)) return false;
      (void)shop_connect_manager::getInstance().goods_period_add();
      show_buy_complete_popup(text("GOODS_PERIOD_30DAY"));
      return true;
    default:
      return true;
  }
}

void util_cash_item::show_buy_complete_popup(const std::string& in_goods_text, const std::string& in_extra_text) const {
  std::string message = text("BUY_COMPLETE");
  const std::string goods = "<font color='#" + std::string("00FF00") + "'>" + in_goods_text + "</font>";
  if (auto at = message.find("{0}"); at != std::string::npos) message.replace(at, 3, goods);
  if (!in_extra_text.empty()) message += "\n\n" + in_extra_text;
  (void)::vesk::logic::services::popups().show_popup(common_lib::popup::popup_enums::POPUP_COMMON, "", message,
                                                     nullptr);
}

bool util_cash_item::sub_cash_item(const std::string& in_product_id) const {
  if (in_product_id.empty()) return false;
  if (!server_contents(false)) return false;
  const int32_t goods_type = cash_goods::cash_goods_manager::getInstance().get_goods_type(in_product_id);
  // An id of no goods of this build takes nothing back; the list that names it is still
  // reset and uploaded (its caller records no ledger entry for it).
  if (goods_type < 0) return true;
  const int32_t category = shop_manager::getInstance().get_category(goods_type);
  if (category != static_cast<int32_t>(shop_enum::CATEGORY_BUFF_DOLL)) return true;
  if (goods_type != static_cast<int32_t>(shop_enum::TYPE_BUFF_DOLL_30DAY)) return false;
  return ::vesk::logic::services::buff_dolls().sub_remain_time_all(BUFF_DOLL_PERIOD_SECONDS);
}

bool util_cash_item::take_reward_goods_period(int32_t in_day) const {
  if (in_day < 1) return false;
  auto package = package_goods::package_goods_manager::getInstance().get_item(shop_enum::TYPE_GOODS_PERIOD_30DAY);
  if (!package) return false;
  std::vector<package_goods::package_goods_data::reward_ptr> list;
  if (in_day == 1) {
    list = package->reward_vec();
  } else {
    for (unsigned type : {reward_enum::TYPE_STAR_STONE, reward_enum::TYPE_RUBY})
      if (auto r = package->get_reward_using_type(static_cast<int32_t>(type))) list.push_back(r);
  }
  if (list.empty()) return false;
  for (const auto& r : list) (void)::vesk::logic::services::rewards().take(r->type(), r->index(), r->value(), true);
  (void)vesk::logic::save_data::save_data_manager::getInstance().sync(-1, true);
  return true;
}

}  // namespace vesk::contents::shop::logic::util
