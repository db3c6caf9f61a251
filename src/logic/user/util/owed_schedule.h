#pragma once
// What a lost answer leaves owed to the server (a held list to read again, the upload once
// more), asked again on its own clock until its owner settles it. An item is first tried as
// soon as the server can be reached again: the way back online, an answer in the servers' form
// to other work, or FIRST_TRY_MS after the loss, whichever comes first. It is tried again a
// minute after each try for as long as it stays owed, and never sooner, across losses too. The
// requests of a try, and those sent while their answers are handled, are owed work: their
// answers never count as the server answering again, so no owed work sets off other owed work.
// Held by user_connect_manager for the life of the process; clear() forgets every item.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "logic/util/timeout_obj.h"

namespace vesk::logic::user::util {

class owed_schedule {
 public:
  static constexpr double FIRST_TRY_MS = 10000;
  static constexpr double SPACING_MS = 60000;
  using ask_fn = std::function<void()>;

  // in_item is owed from now on (an answer of it was lost now); in_ask sends it. in_at_once:
  // tried now, however soon after its last try (an upload that new work asks for).
  void owe(const std::string& in_item, ask_fn in_ask, bool in_at_once = false);
  // The server settled in_item: nothing of it is owed any more. Its last try still spaces the
  // next one, should it be owed again.
  void settle(const std::string& in_item);
  bool owes(const std::string& in_item) const;
  // The game is back online: every owed item whose minute has passed is tried now.
  void back_online();
  // The request in_id was answered (in_servers_form: in the servers' form); the requests
  // accepted after in_sent_from were sent while its answer was handled.
  void answered(uint64_t in_id, bool in_servers_form, uint64_t in_sent_from);
  void clear();

 private:
  struct item {
    ask_fn ask;
    bool owed = false;
    double lost_at = 0;
    std::optional<double> tried_at;
    std::unique_ptr<logic::util::timeout_obj> timer = std::make_unique<logic::util::timeout_obj>();
  };
  // The server can be reached again: every owed item whose minute has passed is tried now.
  void reachable();
  bool minute_passed(const item& in_item) const;
  // Sets the item's timer for its next try.
  void arm(const std::string& in_key);
  // Tries the item now, or, offline, once the game is back online.
  void try_now(const std::string& in_key);
  // The requests accepted after in_from are owed work.
  void mark_owed_requests(uint64_t in_from);

  std::map<std::string, item> items_;
  std::set<uint64_t> owed_requests_;
};

}  // namespace vesk::logic::user::util
