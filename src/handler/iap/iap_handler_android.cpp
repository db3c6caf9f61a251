/*
 * Carries one cash purchase through three callbacks: buy reserves the product and asks the payment
 * server for a payload, on_payload passes both to the store extension, and on_iap_buy reads the
 * store's answer and grants the goods. reserved_product_id_ links the first two steps and is
 * emptied as soon as the extension has the product, or when the request fails. The loading circle
 * goes up in buy, and every way out after that has to take it down. The ledger entry is written
 * before the grant and taken back only if the grant fails.
 */
#include "handler/iap/iap_handler_android.h"

#include <cmath>

#include "com/quill/googleiap/extensiongoogleiap.h"
#include "common_lib/event/common_event.h"
#include "common_lib/popup/popup_enums.h"
#include "conf.h"
#include "logic/enums.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/network/Session.h"
#include "logic/network/http_connect.h"
#include "logic/services/loading_service.h"
#include "logic/services/offline_mode_service.h"
#include "logic/services/popup_service.h"
#include "logic/services/registry.h"
#include "logic/services/shop_service.h"
#include "logic/user/user_data.h"
#include "logic/user/util/reserve_ledger.h"
#include "platform/core/clock.h"
#include "platform/core/native_extension.h"
#include "platform/core/trace.h"
#include "platform/core/weak_call.h"

namespace vesk::handler::iap {

using logic::user::util::reserve_ledger;

namespace {
// A cash purchase that cannot go on: one warning in the log says why, the player is
// asked to try again.
void retry_popup(const std::string& in_why) {
  platform::trace_warning("iap", "cash purchase failed: " + in_why);
  vesk::logic::services::loading().hide_circle();
  logic::network::Session::getInstance().show_error_popup();
}
}  // namespace

// The listeners are what drive this class: the shop starts a purchase, the game manager starts the
// extension, and the extension reports the result. The object must be owned by a shared_ptr by the
// time buy runs, because buy hands out weak_from_this().
iap_handler_android::iap_handler_android(ane_handler_abstract* in_owner)
    : wrapper_(std::make_unique<com::quill::googleiap::extensiongoogleiap>()), owner_(in_owner) {
  listeners_.push_back(platform::listen(vesk::logic::services::shop().events(), EVENT_BUY_CASH_GOODS,
                                        [this](const platform::common_event& in_e) {
                                          // The goods type is looked for as int32_t first and then
                                          // as int; an event that carries neither starts no
                                          // purchase.
                                          if (const auto* type = in_e.get<int32_t>())
                                            buy(*type);
                                          else if (const auto* t = in_e.get<int>())
                                            buy(*t);
                                        }));
  listeners_.push_back(platform::listen(logic::game::game_manager::getInstance(),
                                        logic::game::game_enum::EVENT_IAP_INIT,
                                        [this](const platform::common_event&) { init_iap(); }));
  listeners_.push_back(platform::listen(*wrapper_, "iap_buy", [this](const platform::common_event& in_e) {
    const auto* status = in_e.get<platform::extension_status>();
    // An event without a status becomes an empty level, which on_iap_buy treats as no answer from
    // the store.
    on_iap_buy(status == nullptr ? std::string() : status->level);
  }));
}

// Defined here because the header only forward-declares the extension, and unique_ptr needs the
// complete type to delete it.
iap_handler_android::~iap_handler_android() = default;

// An address that already starts with either scheme is returned unchanged, so a plain http address
// stays plain; PAY_SCHEME is put only before one that has neither.
std::string iap_handler_android::secure_url(const std::string& in_address) {
  if (in_address.rfind("https://", 0) == 0 || in_address.rfind("http://", 0) == 0) return in_address;
  return PAY_SCHEME + "://" + in_address;
}

// The script name is appended with no separator, so the configured pay address has to end with a
// slash.
std::string iap_handler_android::payload_url() { return secure_url(logic::enums::pay_url()) + "generate.php"; }
std::string iap_handler_android::verify_url() { return secure_url(logic::enums::pay_url_verify()); }

// False also means already started. Being offline or having no products yet leaves did_init_
// unset, so a later event or the next purchase tries again.
bool iap_handler_android::init_iap() {
  if (did_init_) return false;
  if (!logic::network::Session::getInstance().is_network_available()) return false;
  auto products = vesk::logic::services::shop().cash_goods_product_ids();
  if (products.empty()) return false;
  // Products are registered before init, which starts the extension with the list complete.
  for (const auto& id : products) wrapper_->product_add(id);
  wrapper_->init(logic::user::user_data::getInstance().uid(), logic::network::Session::getInstance().db_idx(),
                 conf::is_debug(), verify_url(), PUBLIC_KEY);
  did_init_ = true;
  return true;
}

void iap_handler_android::buy(int32_t in_goods_type) {
  // With no store to hand the purchase to, a loading circle would never be taken away;
  // and no reconnect would bring a store, so this is said before any network question.
  if (!wrapper_->has_context()) {
    platform::trace_warning(
        "iap", "cash purchase failed: no store on this device (goods type " + std::to_string(in_goods_type) + ")");
    (void)vesk::logic::services::popups().show_popup(common_lib::popup::popup_enums::POPUP_COMMON,
                                                     "PURCHASE_STORE_UNAVAILABLE", "", nullptr);
    return;
  }
  if (!logic::network::Session::getInstance().is_server_contents_enable(true)) return;
  // Covers a start that could not happen earlier, for instance because the game was offline when
  // EVENT_IAP_INIT came.
  if (!did_init_) init_iap();
  std::string product = vesk::logic::services::shop().cash_goods_product_id(in_goods_type);
  if (product.empty()) {
    platform::trace_warning("iap", "cash purchase failed: no product for goods type " + std::to_string(in_goods_type));
    return;
  }
  // Set before the request goes out, since on_payload takes the product from here and refuses an
  // answer when it is empty.
  reserved_product_id_ = product;
  logic::services::offline_mode().set_check_take_reward_when_comback_from_background(false);
  vesk::logic::services::loading().show_circle();
  bool queued = logic::network::http_connect::getInstance().send_with_url(
      payload_url(), logic::network::form_fields{},
      platform::weak_call(weak_from_this(), &iap_handler_android::on_payload), false);
  // A payload request that is not even queued would leave the circle up for good, and
  // so would one dropped unanswered when the game goes offline.
  if (!queued) {
    reserved_product_id_.clear();
    retry_popup("the payment request for " + product + " could not be sent");
    return;
  }
  // The drop callback is tied to the request by last_accepted_id(), so this has to follow the send
  // directly; another accepted request in between would get the callback instead.
  auto& http = logic::network::http_connect::getInstance();
  (void)http.set_on_drop(http.last_accepted_id(), [weak = weak_from_this(), product] {
    platform::trace_warning("iap",
                            "cash purchase failed: the payment request for " + product + " was dropped unanswered");
    // The callback may run after the handler is gone, so the reservation is cleared only if the
    // handler still exists. The circle belongs to a service and is hidden either way.
    if (auto self = weak.lock()) self->reserved_product_id_.clear();
    vesk::logic::services::loading().hide_circle();
  });
}

void iap_handler_android::on_payload(const std::vector<std::string>& in_answer) {
  if (reserved_product_id_.empty()) {
    retry_popup("the payment answer came for no reserved product");
    return;
  }
  std::string payload = in_answer.empty() ? std::string() : in_answer[0];
  // A draw of 0.25 gives request id 250000. The clamp keeps the id within 0 to 999999 even if the
  // draw were exactly 1.
  int32_t request_id = static_cast<int32_t>(std::floor(platform::random() * 1000000));
  request_id = std::min(std::max(request_id, 0), 999999);
  wrapper_->buy(reserved_product_id_, request_id, payload);
  // Emptied once handed over, so a second payload answer cannot buy the same product again; it
  // ends in the retry popup.
  reserved_product_id_.clear();
}

// Expects "ok|product": "ok|gems" grants the goods of "gems", while "ok" alone or any other first
// field ends in the retry popup. Every check comes before the ledger is touched, so a refused
// answer leaves no entry behind.
void iap_handler_android::on_iap_buy(const std::string& in_level) {
  vesk::logic::services::loading().hide_circle();
  if (in_level.empty()) return retry_popup("the store gave no answer");
  auto fields = logic::network::http_connect::split(in_level, '|');
  if (fields.size() < 2 || fields[0] != "ok") return retry_popup("the store answered \"" + in_level + "\"");
  if (!logic::network::Session::getInstance().is_network_available())
    return retry_popup("offline when the store answered for " + fields[1]);
  const std::string& product = fields[1];
  if (product.empty()) return retry_popup("the store answered with no product");
  auto& ledger = reserve_ledger::getInstance();
  // Recorded before the grant so that a crash in between cannot grant twice; dropped
  // again when the grant did not happen (the server's reserved copy then stays).
  uint64_t seq = ledger.record(reserve_ledger::KIND_PURCHASE, product,
                               logic::game::game_manager::getInstance().current_date_time());
  // On failure the entry just written is removed by its sequence number; left in place, it would
  // mark as granted a purchase the player never received.
  if (!vesk::logic::services::shop().buy_cash_item_complete(product, false)) {
    ledger.remove_seq(seq);
    return retry_popup("the goods of " + product + " could not be granted");
  }
  // Its reservation is removed once the upload that follows is answered.
  vesk::logic::services::shop().process_after_purchase_complete();
}

}  // namespace vesk::handler::iap
