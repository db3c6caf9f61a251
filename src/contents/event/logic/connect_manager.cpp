#include "contents/event/logic/connect_manager.h"

#include <optional>
#include <set>
#include <utility>

#include "common_lib/popup/popup_enums.h"
#include "common_lib/save_data/save_transaction.h"
#include "contents/event/logic/event_manager.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/network/PacketIDManager.h"
#include "logic/network/Session.h"
#include "logic/network/http_connect.h"
#include "logic/services/popup_service.h"
#include "logic/services/registry.h"
#include "logic/user/handed_once.h"
#include "logic/user/user_data.h"
#include "logic/user/util/answer_reader.h"
#include "logic/user/util/reserve_ledger.h"
#include "obj/reward/logic/reward_data.h"
#include "obj/reward/logic/reward_manager.h"
#include "platform/core/trace.h"
#include "ui/popup/gpu/common_popup_btn_data.h"
#include "ui/popup/gpu/popup_manager.h"

namespace vesk::contents::event::logic {

using vesk::logic::network::PacketIDManager;
using vesk::logic::user::util::answer_reader;
using vesk::logic::user::util::reserve_ledger;
using answer = std::vector<std::string>;

namespace {
constexpr const char* TAG = "connect_manager";
std::string uid() { return vesk::logic::user::user_data::getInstance().uid(); }
std::string db_idx() { return std::to_string(vesk::logic::network::Session::getInstance().db_idx()); }
vesk::logic::network::form_fields uid_db_idx() { return {{"uid", uid()}, {"db_idx", db_idx()}}; }

// The ledger's key of a message: its number and its reward, "number|type|index|value".
std::string message_key(const message_data& in_message) {
  return std::to_string(in_message.no()) + "|" +
         reserve_ledger::reward_key(in_message.type(), in_message.index(), in_message.value());
}

// The message a ledger key names; none for a key that is not one.
std::optional<message_data> message_of_key(const std::string& in_key) {
  const answer fields = vesk::logic::network::http_connect::split(in_key, '|');
  if (fields.size() != 4) return std::nullopt;
  auto no = answer_reader::parse_int(fields[0]);
  auto type = answer_reader::parse_int(fields[1]);
  auto index = answer_reader::parse_int(fields[2]);
  auto value = answer_reader::parse_num(fields[3]);
  if (!no || !type || !index || !value) return std::nullopt;
  return message_data(*no, *type, *index, *value);
}

// A notice under the message box's title, as the coupon window's notices come under its own.
void show_message_box_notice(const char* in_text_key) {
  auto& lang = vesk::logic::lang::lang_manager::getInstance();
  using btn = vesk::ui::popup::gpu::common_popup_btn_data;
  (void)vesk::ui::popup::gpu::popup_manager::getInstance().show_common_popup(
      lang.get_text(vesk::logic::lang::lang_enum::MESSAGE_TITLE), lang.get_text_using_str(in_text_key),
      {btn{btn::INDEX_CONFIRM, nullptr, ""}});
}

const reserve_ledger::entry* noted_delete(const std::vector<reserve_ledger::entry>& in_noted,
                                          const std::string& in_key) {
  for (const auto& e : in_noted)
    if (e.key == in_key) return &e;
  return nullptr;
}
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
  // What the server hands out once waits for the account's copy: taken into records that the
  // awaited copy then replaces, it would be lost.
  if (vesk::logic::user::handed_once::waits()) return false;
  return vesk::logic::network::http_connect::getInstance().send(
      in_packet, uid_db_idx(),
      [in_packet, in_on_ok](const answer& in_answer) {
        if (!is_confirmed(in_answer)) return;
        namespace handed_once = vesk::logic::user::handed_once;
        // The gift and its hold are stored together; the hold keeps what it granted.
        common_lib::save_data::save_transaction transaction;
        const handed_once::granted_rewards granted;
        if (in_on_ok()) handed_once::taken(handed_once::good{EVENT_GIFT_KIND, in_packet, {}, granted.rewards()});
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
  auto& http = vesk::logic::network::http_connect::getInstance();
  // The box is the account's whose uid it was asked with: answered after a reset of the
  // records, it pays nothing into the new ones and ends no note (the old account's box
  // settles them), and the page reads as one whose box could not be read.
  const bool sent = http.send(PacketIDManager::PACKET_MESSAGE_GET_REQ, uid_db_idx(),
                              vesk::logic::user::user_data::getInstance().for_these_records(
                                  PacketIDManager::PACKET_MESSAGE_GET_REQ,
                                  [account = uid()](const answer& in_answer) {
                                    getInstance().settle_noted_deletes(in_answer, account);
                                    (void)getInstance().dispatch_event_with(EVENT_MESSAGE_REFRESH, in_answer);
                                  },
                                  [](const answer&) { (void)getInstance().dispatch_event_with(EVENT_MESSAGE_FAILED); }),
                              true);
  // Dropped unanswered (a stall, a reset connection): the box says it could not be read.
  if (sent)
    (void)http.set_on_drop(http.last_accepted_id(),
                           [] { (void)getInstance().dispatch_event_with(EVENT_MESSAGE_FAILED); });
  return sent;
}

void connect_manager::settle_noted_deletes(const answer& in_answer, const std::string& in_account) {
  // Only a box the server listed settles anything: the bare header for an empty box, or
  // fields that open with a message number (or -1, an empty box). An empty body, an error
  // header or garbage says nothing.
  if (!answer_reader::is_list(in_answer, PacketIDManager::PACKET_MESSAGE_GET_REQ)) return;
  if (in_answer.size() > 1 && !answer_reader::int_at(in_answer, 1)) {
    platform::trace_warning(TAG, std::string(PacketIDManager::PACKET_MESSAGE_GET_REQ) +
                                     " answered a box that opens with no message number: nothing settled");
    return;
  }
  // A box that does not read whole (its last group cut short, as a cipher text cut at a
  // block boundary deciphers, or a group without its number) may not show a message the
  // server still holds: it pays no noted message and ends no note. A lone "-1" is the
  // empty box.
  const bool empty_box = in_answer.size() == 2 && answer_reader::int_at(in_answer, 1) == -1;
  std::string why;
  if (!empty_box && (in_answer.size() - 1) % 4 != 0) why = "its last message is cut short";
  for (std::size_t pos = 1; why.empty() && !empty_box && pos < in_answer.size(); pos += 4)
    if (!answer_reader::int_at(in_answer, pos)) why = "field " + std::to_string(pos) + " is no message number";
  if (!why.empty()) {
    platform::trace_warning(TAG, std::string(PacketIDManager::PACKET_MESSAGE_GET_REQ) +
                                     " answered a box that does not read whole (" + why +
                                     "): nothing settled, every note kept");
    return;
  }
  std::set<int32_t> listed;
  for (std::size_t pos = 1; pos < in_answer.size(); pos += 4)
    if (auto no = answer_reader::int_at(in_answer, pos); no && *no >= 0) listed.insert(*no);
  // A box as long as the page can show may have been cut short by the server: a message
  // missing from it is not taken for deleted.
  const bool whole = (in_answer.size() - 1) / 4 < message_data::MAX_COUNT;
  // The box is the account's whose uid it was asked with: the notes of another account (one
  // reset away) wait for that account's box.
  auto& ledger = reserve_ledger::getInstance();
  for (const auto& e : ledger.pending(reserve_ledger::KIND_MESSAGE, in_account)) {
    const auto message = message_of_key(e.key);
    if (message && receiving_.count(message->no()) > 0) continue;  // its answer decides
    // Still listed: the deletion did not happen, and the message is received as any
    // other. Gone: the server deleted it and the answer never arrived, so it is paid now,
    // unless the records name it paid (another device's deletion reached the server first).
    if (!message || listed.count(message->no()) > 0) {
      ledger.remove_seq(e.seq);
    } else if (whole && vesk::logic::user::handed_once::may_no_longer_name(message->no(), e.pays_counted)) {
      // So many pays were counted since the note was written that a pay on another device may
      // no longer be named: the note ends unpaid rather than risk a second pay.
      platform::trace_warning(TAG, "message " + std::to_string(message->no()) +
                                       ": the records may no longer name every pay since its note was written, "
                                       "its note ends unpaid");
      ledger.remove_seq(e.seq);
    } else if (whole) {
      (void)pay_noted(*message, in_account);
    }
  }
}

bool connect_manager::pay_noted(const message_data& in_message, const std::string& in_account) {
  auto& ledger = reserve_ledger::getInstance();
  const auto noted = ledger.pending(reserve_ledger::KIND_MESSAGE, in_account);
  const auto* entry = noted_delete(noted, message_key(in_message));
  // Without its entry the message was paid already (or never noted): nothing twice.
  if (!entry) return false;
  // Paid into records that the awaited copy then replaces, the message would be lost: the note
  // stays, and the first box read once the copy has loaded pays it.
  if (vesk::logic::user::handed_once::waits()) return false;
  // The records name it paid: another device paid it into the copy these records were loaded
  // from (its deletion reached the server, this device's did not). Its note ends unpaid, and
  // the player, whose 받기 pays nothing, is told why.
  if (vesk::logic::user::handed_once::names_paid(in_message.no())) {
    platform::trace_warning(
        TAG, "message " + std::to_string(in_message.no()) + ": the records name it paid already, its note ends unpaid");
    ledger.remove_seq(entry->seq);
    show_message_box_notice("MESSAGE_PAID_ELSEWHERE");
    return false;
  }
  auto& rewards = obj::reward::logic::reward_manager::getInstance();
  obj::reward::logic::reward_manager::reward_list list;
  (void)rewards.make_reward(in_message.type(), in_message.index(), in_message.value(), &list);
  // The entry ends with the reward stored: a crash leaves the reward unpaid and noted,
  // or paid and forgotten, never paid and still noted.
  common_lib::save_data::save_transaction transaction;
  ledger.remove_seq(entry->seq);
  const bool paid = rewards.take_using_event(
      &list, vesk::logic::lang::lang_manager::getInstance().get_text(vesk::logic::lang::lang_enum::MESSAGE_TITLE),
      true);
  // The records that hold the pay name the message, in the same transaction, and hold it until
  // the account's copy holds it.
  std::vector<vesk::logic::user::util::held_goods::reward> held;
  for (const auto& r : list)
    if (r) held.push_back({r->type(), r->index(), r->value()});
  vesk::logic::user::handed_once::message_paid(in_message.no(), held);
  return paid;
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
  if (in_no < 0 || vesk::logic::user::handed_once::waits()) return false;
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
  // The message stays in the box, undeleted, until the account's copy has loaded: received
  // now, its reward would go into records that the copy then replaces. The player is told.
  if (vesk::logic::user::handed_once::waits()) {
    show_message_box_notice("MESSAGE_WAITS_FOR_SAVE");
    return false;
  }
  // The deletion is noted before it is asked: should the server delete the message and
  // its answer never arrive, the next box read pays it (once) from this note.
  auto& ledger = reserve_ledger::getInstance();
  const std::string key = message_key(in_message);
  const std::string account = uid();
  const bool was_noted = noted_delete(ledger.pending(reserve_ledger::KIND_MESSAGE, account), key) != nullptr;
  const uint64_t seq = was_noted ? 0
                                 : ledger.record(reserve_ledger::KIND_MESSAGE, key,
                                                 vesk::logic::game::game_manager::getInstance().current_date_time(),
                                                 vesk::logic::user::handed_once::pays_counted());
  // Answered after a reset of the records, the deletion pays nothing into the new ones: its
  // note stays for the account it was asked for, whose box settles it.
  const bool sent = send_message_delete(
      in_message.no(), vesk::logic::user::user_data::getInstance().for_these_records(
                           PacketIDManager::PACKET_MESSAGE_DELETE_REQ,
                           [in_message, seq, account](const answer& in_answer) {
                             getInstance().on_message_deleted(in_message, in_answer, account, seq);
                           },
                           [no = in_message.no()](const answer&) { getInstance().receiving_.erase(no); }));
  if (!sent) {
    if (!was_noted) ledger.remove_seq(seq);
    return false;
  }
  receiving_.insert(in_message.no());
  // A deletion dropped unanswered (the game went offline) is no longer under way: the
  // message may be received again, and the next box read settles the note.
  auto& http = vesk::logic::network::http_connect::getInstance();
  (void)http.set_on_drop(http.last_accepted_id(), [no = in_message.no()] { getInstance().receiving_.erase(no); });
  return true;
}

void connect_manager::on_message_deleted(const message_data& in_message, const answer& in_answer,
                                         const std::string& in_account, uint64_t in_noted_seq) {
  receiving_.erase(in_message.no());
  if (!is_confirmed(in_answer)) {
    // A refusal (the server holds no such message: received on another device, expired,
    // withdrawn) deleted nothing here, so the note this receive made ends unpaid. After
    // an answer that is none (an empty body, garbage) the note stays, and the next box
    // read tells whether the message is still there. A note of an earlier delete that
    // went unheard is left to that read as well.
    const bool refused = !in_answer.empty() && in_answer[0] == vesk::logic::network::http_connect::ANSWER_HEADER &&
                         answer_reader::int_at(in_answer, 1).has_value();
    if (refused && in_noted_seq > 0) {
      platform::trace_warning(
          TAG, "message " + std::to_string(in_message.no()) + ": the delete was refused, its note ends unpaid");
      reserve_ledger::getInstance().remove_seq(in_noted_seq);
    }
    if (refused && in_noted_seq == 0) {
      // An earlier deletion of it went unconfirmed and its note stays: the server no longer
      // holding the message may mean that one was carried out. The box is read now, which
      // settles the note (paid once when the box no longer lists it) and shows the box as a
      // receive does, rather than leaving this 받기 looking dead until the box is opened again.
      (void)message_get();
    }
    if (!refused) {
      // Whether the server deleted it is not known: the note stays for the next box read, and
      // the player is told that the message did not come, so that 받기 does not look dead.
      platform::trace_warning(TAG, std::string(PacketIDManager::PACKET_MESSAGE_DELETE_REQ) + " of message " +
                                       std::to_string(in_message.no()) + " not confirmed (" +
                                       vesk::logic::network::http_connect::getInstance().describe_answer(in_answer) +
                                       "): its note stays until the box is read");
      (void)vesk::logic::services::popups().show_notice(
          vesk::logic::lang::lang_manager::getInstance().get_text_using_str("MESSAGE_NOT_CONFIRMED"));
    }
    return;
  }
  (void)pay_noted(in_message, in_account);
  (void)message_get();
}

}  // namespace vesk::contents::event::logic
