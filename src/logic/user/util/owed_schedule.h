#pragma once
// What a lost answer leaves owed to the server (a held list to read again, the upload once
// more), asked again on its own clock until its owner settles it. An item is first tried as
// soon as the server can be reached again: the way back online, an answer in the servers' form
// to any request, or FIRST_TRY_MS after the loss, whichever comes first. It is tried again a
// minute after each try for as long as it stays owed, and never sooner, across losses too: the
// minute alone bounds the requests, so no answer sets off a storm of owed work. Items due at
// together go in turns: the one that went first longest ago goes first, so that a request the
// server keeps failing, which takes down what is queued behind it, leaves every item its turn
// at the head of the queue (with n items owed, each goes first once every n tries of the
// group); among items never first, the one lost last goes first (see try_items). An item whose
// ask is a chain of requests (an upload: its version, then the document once built) goes alone
// when it leads: the requests of the others, and the writes their answers send, would come
// between its steps, and a write the server keeps failing would take the rest of the chain down
// with it every time. The others go once the chain is through (at the latest a minute later).
// Held by
// user_connect_manager for the life of the process; clear() forgets every item.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "logic/util/timeout_obj.h"

namespace vesk::logic::user::util {

class owed_schedule {
 public:
  static constexpr double FIRST_TRY_MS = 10000;
  static constexpr double SPACING_MS = 60000;
  using ask_fn = std::function<void()>;
  // Whether a chain's requests are still under way.
  using busy_fn = std::function<bool()>;
  static constexpr double CHAIN_POLL_MS = 50;

  // in_item is owed from now on (an answer of it was lost now); in_ask sends it. in_at_once:
  // tried now, however soon after its last try (an upload that new work asks for). in_chain:
  // its ask sends a chain of requests, under way while in_chain answers true; it goes alone
  // when it leads.
  void owe(const std::string& in_item, ask_fn in_ask, bool in_at_once = false, busy_fn in_chain = nullptr);
  // The server settled in_item: nothing of it is owed any more. Its last try still spaces the
  // next one, should it be owed again.
  void settle(const std::string& in_item);
  bool owes(const std::string& in_item) const;
  // The game is back online: every owed item whose minute has passed is tried now.
  void back_online();
  // A request was answered (in_servers_form: in the servers' form, the server answering again).
  void answered(bool in_servers_form);
  // Every owed item is tried now, however soon after its last try (the device is about to leave
  // the account they are owed for); offline, nothing is tried.
  void try_all_now();
  void clear();

 private:
  struct item {
    ask_fn ask;
    bool owed = false;
    double lost_at = 0;
    // Counts the losses: the item lost last has the highest.
    uint64_t lost_order = 0;
    // The turn at which the item last went first among the items tried together (0: never).
    uint64_t led_turn = 0;
    busy_fn chain;
    std::optional<double> tried_at;
    std::unique_ptr<logic::util::timeout_obj> timer = std::make_unique<logic::util::timeout_obj>();
  };
  // The server can be reached again: every owed item whose minute has passed is tried now.
  void reachable();
  // The owed items whose next try may go now (in_due_only: only those whose own clock has come,
  // their first try's delay included), in turns (the one first longest ago first), each tried.
  void try_items(bool in_due_only);
  bool minute_passed(const item& in_item) const;
  // When the item's clock next tries it: FIRST_TRY_MS after its loss, and a minute after its
  // last try at the soonest.
  static double due_at(const item& in_item);
  // Sets the item's timer for its next try.
  void arm(const std::string& in_key);
  // Tries the item now, or, offline, once the game is back online.
  void try_now(const std::string& in_key);
  // A chain that led is still under way: the items due meanwhile wait for it.
  bool chain_under_way();
  // Looks every CHAIN_POLL_MS whether the chain is through, then tries what waited.
  void watch_chain();

  std::map<std::string, item> items_;
  // The chain that led the last group, and when it went.
  std::string chain_;
  double chain_at_ = 0;
  std::unique_ptr<logic::util::timeout_obj> chain_timer_ = std::make_unique<logic::util::timeout_obj>();
  uint64_t losses_ = 0;
  uint64_t turns_ = 0;
};

}  // namespace vesk::logic::user::util
