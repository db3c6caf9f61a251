#include "contents/event/logic/connect_manager.h"

#include <utility>

#include "contents/event/logic/event_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/network/PacketIDManager.h"
#include "logic/network/Session.h"
#include "logic/network/http_connect.h"
#include "logic/user/user_data.h"
#include "logic/user/util/answer_reader.h"
#include "obj/reward/logic/reward_manager.h"

namespace vesk::contents::event::logic {

using vesk::logic::network::PacketIDManager;
using answer = std::vector<std::string>;

namespace {
std::string uid() { return vesk::logic::user::user_data::getInstance().uid(); }
std::string db_idx() { return std::to_string(vesk::logic::network::Session::getInstance().db_idx()); }
vesk::logic::network::form_fields uid_db_idx() { return {{"uid", uid()}, {"db_idx", db_idx()}}; }
}  // namespace

connect_manager& connect_manager::getInstance() {
  static connect_manager instance;
  return instance;
}

bool connect_manager::is_confirmed(const answer& in_answer) {
  auto code = vesk::logic::user::util::answer_reader::int_at(in_answer, 1);
  return code && *code == 1;
}

bool connect_manager::send_take(const char* in_packet, bool (*in_on_ok)()) {
  return vesk::logic::network::http_connect::getInstance().send(
      in_packet, uid_db_idx(),
      [in_on_ok](const answer& in_answer) {
        if (is_confirmed(in_answer)) (void)in_on_ok();
      },
      true);
}

bool connect_manager::boast_take() {
  return send_take(PacketIDManager::PACKET_EVENT_BOAST_TAKE_REQ,
                   [] { return event_manager::getInstance().boast_take(); });
}
bool connect_manager::xmas_armor_take() {
  return send_take(PacketIDManager::PACKET_EVENT_XMAS_ARMOR_TAKE_REQ,
                   [] { return event_manager::getInstance().xmas_armor_take(); });
}
bool connect_manager::photo_take() {
  return send_take(PacketIDManager::PACKET_EVENT_PHOTO_TAKE_REQ,
                   [] { return event_manager::getInstance().photo_take(); });
}
bool connect_manager::photo_pick_take() {
  return send_take(PacketIDManager::PACKET_EVENT_PHOTO_PICK_TAKE2_REQ,
                   [] { return event_manager::getInstance().photo_pick_take(); });
}

bool connect_manager::message_get() {
  return vesk::logic::network::http_connect::getInstance().send(
      PacketIDManager::PACKET_MESSAGE_GET_REQ, uid_db_idx(),
      [](const answer& in_answer) { (void)getInstance().dispatch_event_with(EVENT_MESSAGE_REFRESH, in_answer); }, true);
}

bool connect_manager::send_message_delete(int32_t in_no, std::function<void(const answer&)> in_on_answer) {
  if (in_no < 0) return false;
  return vesk::logic::network::http_connect::getInstance().send(
      PacketIDManager::PACKET_MESSAGE_DELETE_REQ,
      vesk::logic::network::form_fields{{"uid", uid()}, {"no", std::to_string(in_no)}, {"db_idx", db_idx()}},
      std::move(in_on_answer), true);
}

bool connect_manager::message_delete(int32_t in_no) { return send_message_delete(in_no, nullptr); }

bool connect_manager::new_year_receive(int32_t in_no) {
  if (in_no < 0) return false;
  // Only a reply that confirms the receipt opens the gift popup in take mode.
  return vesk::logic::network::http_connect::getInstance().send(
      PacketIDManager::PACKET_EVENT_NEW_YEAR_RECEIVE_REQ,
      vesk::logic::network::form_fields{{"uid", uid()}, {"no", std::to_string(in_no)}, {"db_idx", db_idx()}},
      [](const answer& in_answer) {
        if (is_confirmed(in_answer)) (void)event_manager::getInstance().show_new_year(true);
      },
      true);
}

bool connect_manager::message_receive(const message_data& in_message) {
  if (receiving_.count(in_message.no()) > 0) return false;
  if (!message_data::is_valid_reward(in_message.type(), in_message.index(), in_message.value())) return false;
  const bool sent = send_message_delete(in_message.no(), [in_message](const answer& in_answer) {
    getInstance().on_message_deleted(in_message, in_answer);
  });
  if (!sent) return false;
  receiving_.insert(in_message.no());
  // A deletion dropped unanswered (the game went offline) is no longer under way: the
  // message may be received again.
  auto& http = vesk::logic::network::http_connect::getInstance();
  (void)http.set_on_drop(http.last_accepted_id(), [no = in_message.no()] { getInstance().receiving_.erase(no); });
  return true;
}

void connect_manager::on_message_deleted(const message_data& in_message, const answer& in_answer) {
  receiving_.erase(in_message.no());
  // The server removed the message: only now is its reward paid, once.
  if (!is_confirmed(in_answer)) return;
  auto& rewards = obj::reward::logic::reward_manager::getInstance();
  obj::reward::logic::reward_manager::reward_list list;
  (void)rewards.make_reward(in_message.type(), in_message.index(), in_message.value(), &list);
  (void)rewards.take_using_event(
      &list, vesk::logic::lang::lang_manager::getInstance().get_text(vesk::logic::lang::lang_enum::MESSAGE_TITLE),
      true);
  (void)message_get();
}

}  // namespace vesk::contents::event::logic
