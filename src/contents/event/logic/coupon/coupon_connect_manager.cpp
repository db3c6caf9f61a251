/*
 * Carries a coupon redemption through two chained server requests. The entered code is first
 * resolved to a coupon type and id; only a type this client can pay goes on to the use request,
 * whose answer either grants the reward or picks an error text. Replies are string lists read by
 * position, with the useful fields at 1 and 2, so both handlers check for three entries before
 * reading. The popup stays locked between the two requests, and each path that ends the chain
 * after an accepted send has to release it through the refresh event.
 */
#include "contents/event/logic/coupon/coupon_connect_manager.h"

#include <string>

#include "common_lib/save_data/save_transaction.h"
#include "contents/event/logic/coupon/coupon_enum.h"
#include "contents/event/logic/coupon/coupon_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/network/PacketIDManager.h"
#include "logic/network/Session.h"
#include "logic/network/http_connect.h"
#include "logic/user/handed_once.h"
#include "logic/user/user_data.h"
#include "logic/user/util/answer_reader.h"
#include "ui/popup/gpu/common_popup_btn_data.h"
#include "ui/popup/gpu/popup_manager.h"

namespace vesk::contents::event::logic::coupon {

using vesk::logic::network::PacketIDManager;
using reader = vesk::logic::user::util::answer_reader;

namespace {
void unlock() {
  (void)vesk::logic::game::game_manager::getInstance().dispatch_event(
      vesk::logic::game::game_enum::EVENT_COUPON_REFRESH);
}

void show_result(const char* in_key) {
  auto& lang = vesk::logic::lang::lang_manager::getInstance();
  using btn = vesk::ui::popup::gpu::common_popup_btn_data;
  (void)vesk::ui::popup::gpu::popup_manager::getInstance().show_common_popup(lang.get_text_using_str("COUPON_RESULT"),
                                                                             lang.get_text_using_str(in_key),
                                                                             {btn{btn::INDEX_CONFIRM, nullptr, ""}});
}

// Applied both to the code the player enters and to the id the server sends back. The size counts
// bytes, not letters: 64 passes, 65 is refused.
bool is_sendable_id(const std::string& in_id) {
  return !in_id.empty() && in_id.size() <= coupon_enum::COUPON_ID_MAX_LEN;
}

// Sends a request whose loss ends the redemption.
bool send(const char* in_packet, vesk::logic::network::form_fields in_fields,
          void (coupon_connect_manager::*in_on_answer)(const std::vector<std::string>&)) {
  auto& http = vesk::logic::network::http_connect::getInstance();
  // The answer is delivered to the process-wide instance through the member pointer, so the
  // closure holds no object that could be gone when the reply arrives.
  const bool sent = http.send(
      in_packet, std::move(in_fields),
      [in_on_answer](const std::vector<std::string>& in_answer) {
        (coupon_connect_manager::getInstance().*in_on_answer)(in_answer);
      },
      true);
  // The id is read straight after the accepted send, so that the drop handler belongs to this
  // request. A refused send gets no handler; the false return is then the caller's only signal.
  if (sent) (void)http.set_on_drop(http.last_accepted_id(), [] { coupon_connect_manager::on_failure(); });
  return sent;
}
}  // namespace

coupon_connect_manager& coupon_connect_manager::getInstance() {
  static coupon_connect_manager instance;
  return instance;
}

void coupon_connect_manager::on_failure() {
  unlock();
  // Only the message depends on the session check; the unlock above happens in either case.
  if (vesk::logic::network::Session::getInstance().is_server_contents_enable(true)) show_result("NETWORK_ERROR");
}

bool coupon_connect_manager::get_type_for_use(const std::string& in_code) {
  if (!is_sendable_id(in_code)) return false;
  return send(PacketIDManager::PACKET_COUPON_TYPE_GET_REQ, {{"id", in_code}}, &coupon_connect_manager::on_type);
}

bool coupon_connect_manager::use(const std::string& in_coupon_id) {
  return send(PacketIDManager::PACKET_COUPON_USE_REQ,
              {{"uid", vesk::logic::user::user_data::getInstance().uid()}, {"coupon_id", in_coupon_id}},
              &coupon_connect_manager::on_use);
}

void coupon_connect_manager::on_type(const std::vector<std::string>& in_answer) {
  // An answer that names no coupon: the server knows no such code.
  if (in_answer.size() < 3) {
    unlock();
    show_result("COUPON_ERROR_NOT_EXIST");
    return;
  }
  // An unreadable type becomes 0, which lies below the known range and so ends in the version
  // message.
  const int32_t type = reader::int_at(in_answer, 1).value_or(0);
  // Has to come before the range check, which would also reject -1 but with the wrong text: -1
  // reports a code that does not exist, 32 a type this version cannot pay.
  if (type == -1) {
    unlock();
    show_result("COUPON_ERROR_NOT_EXIST");
    return;
  }
  if (!coupon_manager::getInstance().is_exist_type(type)) {
    unlock();
    show_result("COUPON_ERROR_NOT_ENABLE_THIS_VERSION");
    return;
  }
  const std::string& id = in_answer[2];
  // use() does not check its id, so the server's value is held to the length limit here.
  if (!is_sendable_id(id)) {
    unlock();
    show_result("COUPON_ERROR_NOT_EXIST");
    return;
  }
  // An accepted send leaves the popup locked for on_use or the drop handler to release. A refused
  // one will trigger neither, so the failure is handled on the spot.
  if (!use(id)) on_failure();
}

void coupon_connect_manager::on_use(const std::vector<std::string>& in_answer) {
  if (in_answer.size() < 3) {
    on_failure();
    return;
  }
  unlock();
  auto code = reader::int_at(in_answer, 1);
  if (!code) return;
  switch (*code) {
    case 1: {
      // Only a type this version knows pays; any other grants nothing.
      auto type = reader::int_at(in_answer, 2);
      namespace handed_once = vesk::logic::user::handed_once;
      // The coupon's rewards and their hold are stored together.
      common_lib::save_data::save_transaction transaction;
      // Created before take_reward and read after it, inside the transaction's scope. The hold is
      // recorded only when the grant reports success: an answer with "1" and "20" at positions 1
      // and 2 pays type 20 and records it as "type 20".
      const handed_once::granted_rewards granted;
      if (type && coupon_manager::getInstance().take_reward(*type))
        handed_once::taken(handed_once::good{"coupon", "type " + std::to_string(*type), {}, granted.rewards()});
      break;
    }
    case 0:
      show_result("COUPON_ERROR_NOT_USER");
      break;
    case 2:
    case 3:
      show_result("COUPON_ERROR_NOT_EXIST");
      break;
    case 4:
      show_result("COUPON_ERROR_DATE_OVER");
      break;
    case 5:
      show_result("COUPON_ERROR_ALREADY_USED");
      break;
    case 6:
      show_result("COUPON_ERROR_ALREADY_USED_SAME_TYPE");
      break;
    default:
      break;
  }
}

}  // namespace vesk::contents::event::logic::coupon
