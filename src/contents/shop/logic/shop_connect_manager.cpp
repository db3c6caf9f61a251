#include "contents/shop/logic/shop_connect_manager.h"

#include <map>
#include <utility>

#include "common_lib/save_data/save_transaction.h"
#include "conf.h"
#include "contents/shop/logic/cash_goods/cash_goods_info_manager.h"
#include "contents/shop/logic/cash_goods/cash_goods_manager.h"
#include "contents/shop/logic/shop_manager.h"
#include "logic/game/game_connect_manager.h"
#include "logic/game/game_manager.h"
#include "logic/network/PacketIDManager.h"
#include "logic/network/Session.h"
#include "logic/network/http_connect.h"
#include "logic/save_data/save_data_manager.h"
#include "logic/services/loading_service.h"
#include "logic/services/registry.h"
#include "logic/user/handed_once.h"
#include "logic/user/user_connect_manager.h"
#include "logic/user/user_data.h"
#include "logic/user/util/answer_reader.h"
#include "logic/user/util/reserve_ledger.h"
#include "platform/core/reset_registry.h"
#include "platform/core/trace.h"

namespace vesk::contents::shop::logic {

namespace {

using vesk::logic::network::form_fields;
using vesk::logic::network::http_connect;
using vesk::logic::network::PacketIDManager;
using vesk::logic::network::Session;
using vesk::logic::user::util::answer_reader;
using vesk::logic::user::util::reserve_ledger;
using answer = std::vector<std::string>;

form_fields uid_db_idx() {
  return {{"uid", vesk::logic::user::user_data::getInstance().uid()},
          {"db_idx", std::to_string(Session::getInstance().db_idx())}};
}

bool send(const char* in_name, form_fields in_fields, http_connect::answer_fn in_fn) {
  return http_connect::getInstance().send(in_name, std::move(in_fields), std::move(in_fn), true);
}

int32_t int_field(const answer& in_answer, std::size_t in_index) {
  return answer_reader::int_at(in_answer, in_index).value_or(0);
}

// How many copies of each product id a list answer names (empty fields skipped).
std::map<std::string, int> count_listed(const answer& in_answer) {
  std::map<std::string, int> out;
  for (std::size_t i = 1; i < in_answer.size(); ++i)
    if (!in_answer[i].empty()) ++out[in_answer[i]];
  return out;
}

// The drop of a held list answered after the records were reset: the warning of what it
// leaves on the server (the products it names; the servers' "-1" is none). An answer that is
// no list tells nothing and leaves the trace only.
auto warn_when_dropped(const char* in_request, const char* in_goods) {
  return [in_request, in_goods](const answer& in_answer) {
    if (!answer_reader::is_list(in_answer, in_request)) return;
    std::size_t held = 0;
    for (const auto& [product, copies] : count_listed(in_answer))
      if (product != cash_goods::cash_goods_manager::PRODUCT_ID_NONE) held += static_cast<std::size_t>(copies);
    vesk::logic::user::user_data::warn_held_list_dropped(in_request, in_goods, held);
  };
}

}  // namespace

shop_connect_manager& shop_connect_manager::getInstance() {
  static shop_connect_manager instance;
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

void shop_connect_manager::reset() { did_request_purchase_goods_ = false; }

void shop_connect_manager::clear() {
  did_request_purchase_goods_ = false;
  providing_product_id_.clear();
}

bool shop_connect_manager::purchase_provide_req(const std::string& in_product_id, const std::string& in_payload,
                                                const std::string& in_signature) {
  if (conf::is_mobile()) return false;
  auto fields = form_fields{{"uid", vesk::logic::user::user_data::getInstance().uid()},
                            {"pid", in_product_id},
                            {"payload", in_payload},
                            {"signature", in_signature},
                            {"db_idx", std::to_string(Session::getInstance().db_idx())}};
  if (!send(PacketIDManager::PACKET_PURCHASE_PROVIDE_REQ, std::move(fields),
            [](const answer& in_answer) { getInstance().on_purchase_provide(in_answer); }))
    return false;
  providing_product_id_ = in_product_id;
  // Without an answer (the game went offline) nothing else would take the loading
  // circle away, and it blocks every touch.
  auto& http = http_connect::getInstance();
  (void)http.set_on_drop(http.last_accepted_id(), [] {
    getInstance().providing_product_id_.clear();
    vesk::logic::services::loading().hide_circle();
  });
  return true;
}

void shop_connect_manager::on_purchase_provide(const answer& in_answer) {
  vesk::logic::services::loading().hide_circle();
  const std::string asked = std::exchange(providing_product_id_, std::string());
  if (int_field(in_answer, 1) != 1) {
    Session::getInstance().show_error_popup();
    return;
  }
  // Only the product this client asked for is granted, whatever id the answer names.
  const std::string product = in_answer.size() > 2 ? in_answer[2] : std::string();
  if (asked.empty() || product != asked) {
    Session::getInstance().show_error_popup();
    return;
  }
  (void)shop_manager::getInstance().buy_cash_item_complete(product, true);
}

bool shop_connect_manager::purchase_goods_get() {
  if (did_request_purchase_goods_) return false;
  if (!Session::getInstance().did_login()) return false;
  auto& batch = vesk::logic::game::game_connect_manager::getInstance();
  (void)batch.add_send_basic_packet_count();
  did_request_purchase_goods_ = true;
  if (send(PacketIDManager::PACKET_PURCHASE_GOODS_GET_REQ, uid_db_idx(),
           [](const answer& in_answer) { getInstance().on_purchase_goods_get(in_answer); }))
    return true;
  // Nothing was sent: the batch must not wait for an answer that cannot come.
  (void)batch.sub_send_basic_packet_count();
  return false;
}

void shop_connect_manager::on_purchase_goods_get(const answer& in_answer) {
  (void)vesk::logic::game::game_connect_manager::getInstance().sub_send_basic_packet_count();
  (void)cash_goods::cash_goods_info_manager::getInstance().load_info_from_server(&in_answer);
}

// The held purchases, refunds and rewards a list names belong to the account whose uid it
// was asked with. After a reset of the records (the account reset) that account is no
// longer this player's: its list grants nothing into the new records, takes nothing from
// them and removes nothing, so the server keeps every row for the account it was bought by.
// Answered before a reset, it settles the ledger entries of that account only.
bool shop_connect_manager::purchase_goods_reserved_get() {
  auto& user = vesk::logic::user::user_data::getInstance();
  return send(PacketIDManager::PACKET_PURCHASE_GOODS_RESERVED_GET_REQ, uid_db_idx(),
              user.for_these_records(
                  PacketIDManager::PACKET_PURCHASE_GOODS_RESERVED_GET_REQ,
                  [account = user.uid()](const answer& in_answer) {
                    getInstance().on_purchase_goods_reserved_get(in_answer, account);
                  },
                  warn_when_dropped(PacketIDManager::PACKET_PURCHASE_GOODS_RESERVED_GET_REQ, "held purchases")));
}

bool shop_connect_manager::purchase_goods_reserved_get_then(std::function<void(bool)> in_then,
                                                            std::function<void()> in_on_drop) {
  auto& http = http_connect::getInstance();
  auto& user = vesk::logic::user::user_data::getInstance();
  auto settle = user.for_these_records(
      PacketIDManager::PACKET_PURCHASE_GOODS_RESERVED_GET_REQ,
      [then = std::move(in_then), account = user.uid()](const answer& in_answer) {
        const bool settled = getInstance().on_purchase_goods_reserved_get(in_answer, account);
        if (then) then(settled);
      },
      warn_when_dropped(PacketIDManager::PACKET_PURCHASE_GOODS_RESERVED_GET_REQ, "held purchases"));
  // A list answered after a reset ends the wait as a dropped one does: the purchase it
  // waited for was asked in the records that are gone.
  if (!send(PacketIDManager::PACKET_PURCHASE_GOODS_RESERVED_GET_REQ, uid_db_idx(),
            [settle = std::move(settle), on_drop = in_on_drop](const answer& in_answer) mutable {
              if (!settle(in_answer) && on_drop) on_drop();
            }))
    return false;
  if (in_on_drop) (void)http.set_on_drop(http.last_accepted_id(), std::move(in_on_drop));
  return true;
}

bool shop_connect_manager::on_purchase_goods_reserved_get(const answer& in_answer, const std::string& in_account) {
  // Only a list settles the ledger: an empty list (the bare header) says the server holds
  // nothing, while an empty body, an error header or garbage says nothing at all, and
  // taken for a list it would end every entry and grant their copies a second time.
  if (!answer_reader::is_list(in_answer, PacketIDManager::PACKET_PURCHASE_GOODS_RESERVED_GET_REQ)) return false;
  auto& ledger = reserve_ledger::getInstance();
  auto& users = vesk::logic::user::user_connect_manager::getInstance();
  // Purchases granted here to this account whose removal went unheard are settled against
  // the list: one the server no longer lists was removed there, and its entry ends; one it
  // lists is not granted again, and its removal is sent now. Copies beyond those are new
  // purchases of the same product, granted below. A list the transport delivered whole
  // is the server's state, whatever ids it names: an id this build does not know is not
  // granted (and stays held there for a build that knows it) and says nothing of the
  // other entries. The entries of another account (one reset away) say nothing of this
  // account's list and wait for their own.
  // The removal of a purchase goes out once the records holding its grant are in the
  // account's copy: removed before, a reset of the records here would lose it. A grant still
  // waiting for its upload is removed when that upload is answered.
  const std::map<std::string, int> listed = count_listed(in_answer);
  std::map<std::string, int> already_granted;
  bool waits = false;
  const auto on_its_way = [&users](const reserve_ledger::entry& in_e) { return users.is_removing(in_e.seq); };
  for (const auto& e : users.settle_list(reserve_ledger::KIND_PURCHASE, in_account, listed, true, on_its_way)) {
    ++already_granted[e.key];
    if (reserve_ledger::waits_for_copy(e))
      waits = true;
    else
      (void)purchase_goods_reserved_remove(e.key, e.seq, in_account);
  }
  auto& shop = shop_manager::getInstance();
  auto& catalogue = cash_goods::cash_goods_manager::getInstance();
  bool any_granted = false;
  std::string unknown;
  for (std::size_t i = 1; i < in_answer.size(); ++i) {
    const std::string& product = in_answer[i];
    if (product.empty()) continue;
    if (product == cash_goods::cash_goods_manager::PRODUCT_ID_NONE) {
      // No product: it completes (answering true) with no ledger entry and no removal.
      if (shop.buy_cash_item_complete(product, false)) any_granted = true;
      continue;
    }
    if (catalogue.get_goods_type(product) < 0) {
      // A product of another build is not granted and is left on the server for a build
      // that sells it.
      unknown += (unknown.empty() ? "" : ", ") + product;
      continue;
    }
    auto found = already_granted.find(product);
    if (found != already_granted.end() && found->second > 0) {
      --found->second;
      continue;
    }
    uint64_t seq = 0;
    {
      // The entry and the grant are stored in one transaction: after a crash either the
      // purchase is granted and on the ledger, or neither and the server lists it again.
      common_lib::save_data::save_transaction transaction;
      seq = ledger.record(reserve_ledger::KIND_PURCHASE, product,
                          vesk::logic::game::game_manager::getInstance().current_date_time());
      if (!shop.buy_cash_item_complete(product, false)) {
        // Not granted (offline, refused): the server keeps it for a later pass.
        ledger.remove_seq(seq);
        continue;
      }
    }
    // Each granted purchase is removed on its own, once its upload is answered (at once on a
    // row that keeps no copy, before the sync); a reset of the whole list would also drop the
    // ones that could not be granted.
    if (!reserve_ledger::row_keeps_copy()) (void)purchase_goods_reserved_remove(product, seq, in_account);
    any_granted = true;
  }
  if (!unknown.empty())
    vesk::platform::trace_warning("shop_connect_manager",
                                  std::string(PacketIDManager::PACKET_PURCHASE_GOODS_RESERVED_GET_REQ) +
                                      " lists products this build does not sell: " + unknown +
                                      "; not granted, left on the server");
  if (any_granted)
    (void)shop.process_after_purchase_complete();
  else if (waits)
    (void)vesk::logic::save_data::save_data_manager::getInstance().sync(-1, true);
  return true;
}

bool shop_connect_manager::purchase_goods_reserved_remove(const std::string& in_product_id, uint64_t in_seq,
                                                          const std::string& in_account) {
  if (in_product_id.empty()) return false;
  return vesk::logic::user::user_connect_manager::getInstance().purchase_reserve_remove(in_product_id, in_seq,
                                                                                        in_account);
}

bool shop_connect_manager::purchase_goods_sub_reserved_get() {
  auto& user = vesk::logic::user::user_data::getInstance();
  const std::string account = user.uid();
  return send(
      PacketIDManager::PACKET_PURCHASE_GOODS_SUB_RESERVED_GET_REQ, uid_db_idx(),
      user.for_these_records(
          PacketIDManager::PACKET_PURCHASE_GOODS_SUB_RESERVED_GET_REQ,
          [account](const answer& in_answer) { getInstance().on_purchase_goods_sub_reserved_get(in_answer, account); },
          [account, warn = warn_when_dropped(PacketIDManager::PACKET_PURCHASE_GOODS_SUB_RESERVED_GET_REQ,
                                             "held refunds")](const answer& in_answer) {
            vesk::logic::user::user_connect_manager::getInstance().list_answered(reserve_ledger::KIND_REFUND, account);
            warn(in_answer);
          }));
}

void shop_connect_manager::on_purchase_goods_sub_reserved_get(const answer& in_answer, const std::string& in_account) {
  vesk::logic::user::user_connect_manager::getInstance().list_answered(reserve_ledger::KIND_REFUND, in_account);
  // As with the held purchases, only a list settles the refunds taken here.
  if (!answer_reader::is_list(in_answer, PacketIDManager::PACKET_PURCHASE_GOODS_SUB_RESERVED_GET_REQ)) return;
  auto& ledger = reserve_ledger::getInstance();
  // Refunds taken back here from this account whose reset went unheard: one the server no
  // longer lists was reset there, and its entry ends; one it lists again is not taken back a
  // second time.
  std::map<std::string, int> already_applied;
  for (const auto& e : vesk::logic::user::user_connect_manager::getInstance().settle_list(
           reserve_ledger::KIND_REFUND, in_account, count_listed(in_answer), true))
    ++already_applied[e.key];
  if (in_answer.size() < 2) return;
  bool any = false;
  for (std::size_t i = 1; i < in_answer.size(); ++i) {
    const std::string& product = in_answer[i];
    if (product.empty()) continue;
    auto found = already_applied.find(product);
    if (found != already_applied.end() && found->second > 0) {
      --found->second;
      continue;
    }
    if (cash_goods::cash_goods_manager::getInstance().get_goods_type(product) < 0) {
      // An id of no goods takes nothing back: there is nothing to take twice, so no entry.
      if (shop_manager::getInstance().sub_cash_item(product)) any = true;
      continue;
    }
    // The entry and the refund are stored in one transaction, as a grant is.
    common_lib::save_data::save_transaction transaction;
    const uint64_t seq = ledger.record(reserve_ledger::KIND_REFUND, product,
                                       vesk::logic::game::game_manager::getInstance().current_date_time());
    if (shop_manager::getInstance().sub_cash_item(product))
      any = true;
    else
      ledger.remove_seq(seq);
  }
  // The list is reset once the records its refunds were taken from are in the account's
  // copy; until then the upload settles it.
  const bool waits = ledger.has_outside_copy(reserve_ledger::KIND_REFUND, in_account);
  if (!waits) (void)vesk::logic::user::user_connect_manager::getInstance().send_refund_reserve_reset(in_account);
  if (any || waits) (void)vesk::logic::save_data::save_data_manager::getInstance().sync(-1, true);
}

bool shop_connect_manager::goods_period_add() {
  return send(PacketIDManager::PACKET_GOODS_PERIOD_ADD_REQ, uid_db_idx(),
              [](const answer& in_answer) { getInstance().on_goods_period_add(in_answer); });
}

void shop_connect_manager::on_goods_period_add(const answer& in_answer) {
  if (int_field(in_answer, 1) == 1) (void)goods_period_refresh();
}

bool shop_connect_manager::goods_period_refresh() {
  // The day's pay of a period product is handed out once: taken into records that the awaited
  // copy then replaces, it would be lost. The lobby asks again at each show.
  if (vesk::logic::user::handed_once::waits()) return false;
  return send(PacketIDManager::PACKET_GOODS_PERIOD_REFRESH_REQ, uid_db_idx(),
              [](const answer& in_answer) { getInstance().on_goods_period_refresh(in_answer); });
}

void shop_connect_manager::on_goods_period_refresh(const answer& in_answer) {
  if (in_answer.size() < 3) return;
  auto& shop = shop_manager::getInstance();
  const int32_t day = int_field(in_answer, 2);
  shop.set_goods_period_day(day);
  if (int_field(in_answer, 1) != 1) return;
  namespace handed_once = vesk::logic::user::handed_once;
  {
    // The day's rewards and their hold are stored together.
    common_lib::save_data::save_transaction transaction;
    const handed_once::granted_rewards granted;
    if (!shop.take_reward_goods_period(day)) {
      Session::getInstance().show_error_popup();
      return;
    }
    handed_once::taken(handed_once::good{"period product", "day " + std::to_string(day), {}, granted.rewards()});
  }
  (void)shop.show_goods_period_reward_popup();
}

}  // namespace vesk::contents::shop::logic
