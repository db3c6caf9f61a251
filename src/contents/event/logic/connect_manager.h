#pragma once
// The requests of the events and the message box. Each goes ciphered through the
// transport's queue and answers whether the transport took it. The take requests act
// only on a reply whose field 1 is 1; the message box sends "event_refresh" with the
// reply's fields; a message is received by deleting it first and granting its reward
// only when the server confirmed the deletion, so that no reply can pay it twice. The
// deletion is noted on the reserve ledger before it is asked, and a box read that no
// longer lists a noted message pays it then (its deletion happened, its answer was lost).
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "contents/event/logic/message_data.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::contents::event::logic {

class connect_manager : public platform::event_dispatcher {
 public:
  static constexpr const char* EVENT_MESSAGE_REFRESH = "event_refresh";
  // The box request was dropped unanswered (the game went offline on the way).
  static constexpr const char* EVENT_MESSAGE_FAILED = "message_failed";
  // The kind under which an event's gift is held until the account's copy holds it, named by
  // its request.
  static constexpr const char* EVENT_GIFT_KIND = "event gift";

  static connect_manager& getInstance();

  bool boast_take();
  bool xmas_armor_take();
  bool photo_take();
  bool photo_pick_take();
  // The message box; its reply settles the noted deletions, then is sent as
  // "event_refresh" (payload: the fields); dropped unanswered, "message_failed".
  bool message_get();
  bool message_delete(int32_t in_no);
  bool new_year_receive(int32_t in_no);
  bool login_event_get() { return false; }

  // Deletes the message and, once the server answered 1, grants its reward (the result
  // popup shows it) and reads the box again. False for a message already under way.
  bool message_receive(const message_data& in_message);
  bool is_receiving(int32_t in_no) const { return receiving_.count(in_no) > 0; }

  // The replies (public for the tests of the reply rules).
  static bool is_confirmed(const std::vector<std::string>& in_answer);
  // in_account: the uid the delete was asked with. in_noted_seq: the ledger note this
  // receive made (0 when an earlier, unheard delete had noted the message already). A delete
  // the server refuses ends that note unpaid.
  void on_message_deleted(const message_data& in_message, const std::vector<std::string>& in_answer,
                          const std::string& in_account, uint64_t in_noted_seq = 0);
  // Settles the noted deletions of in_account against its box answer: a message still
  // listed was not deleted (the note ends), one no longer listed is paid and its note ends;
  // a deletion still on its way is left to its own answer.
  void settle_noted_deletes(const std::vector<std::string>& in_answer, const std::string& in_account);

  void clear() { receiving_.clear(); }

 private:
  connect_manager() = default;
  bool send_take(const char* in_packet, bool (*in_on_ok)());
  bool send_message_delete(int32_t in_no, std::function<void(const std::vector<std::string>&)> in_on_answer);
  // Pays a message whose deletion is noted for in_account and ends the note, in one store;
  // false when it is not noted (already paid).
  bool pay_noted(const message_data& in_message, const std::string& in_account);

  std::set<int32_t> receiving_;
};

}  // namespace vesk::contents::event::logic
