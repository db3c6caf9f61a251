#pragma once
// The last step of the account reset: the server log line, the removal of the platform
// link and the reset of every saved group, which reboots the game. The reset runs exactly
// once per request: when the unlink request cannot go out it runs at once; otherwise on
// the server's answer, when the transport drops the request, or when nothing has come
// within the time limit. Whichever comes first wins; the others do nothing.
// The time limit counts from the press, so a slow queue ahead of the unlink may run the
// reset before the unlink has left: the unlink still goes out, and the answers of every
// request sent before the reset leave the new records alone (user_data::for_these_records).
// Every way of resetting empties the platform uid, so that a login whose lookup never
// comes (the unlink dropped or unanswered takes the game offline) makes a new local
// account rather than adopting the old one.
// Before all of it, what the account owes the server on its held grants (a list to read
// again, its records to upload once more) is settled while its records are still here
// (user_connect_manager::before_account_change); the unlink goes once that is done or the
// server stops answering.
// From the press until the reset runs the player sees the wait (the screen dimmed under a
// line that says so, the loading circle, touches and the back key held, so nothing starts
// beneath it), and a second start begins nothing. A
// run that ends during the wait leaves a note in the local store: the next start says that the
// reset was not done, and the player may ask it again.
// Outlives the options popup, which closes right after asking.
#include <cstdint>
#include <functional>
#include <string>

namespace vesk::ui::popups::option::obj {

class account_reset {
 public:
  // Longer than the transport's own reply limit, so that a slow answer still counts.
  static constexpr double ANSWER_TIMEOUT_MS = 20000;

  // Sends the unlink request (type, platform user id); false when it does not go out,
  // else the answer function runs if an answer comes.
  using sender_fn = std::function<bool(int32_t, const std::string&, std::function<void()>)>;
  // Replaces Session's unlink request for a linked player (tests); an empty function
  // restores the real one.
  static void set_sender(sender_fn in_fn);

  // True when the reset was left waiting (for the account's owed work, or for the unlink
  // answer), false when it ran at once. While one waits, another start begins nothing (true).
  static bool start();
  // Whether a reset waits (from its start until it runs).
  static bool is_waiting();
  // The local store's note of a reset that waits; it outlives a run that ends meanwhile.
  static constexpr const char* UNFINISHED_KEY = "account_reset_unfinished";
  // At the entry into the game: a note left by an earlier run is told to the player once the
  // lobby shows, and forgotten when the notice has shown. True when it was there.
  static bool tell_unfinished();
  // Number of resets run since the last clear (tests).
  static int reset_count();
  static void clear();

 private:
  // The unlink and the reset after it (the steps above).
  static bool unlink();
  // The note's notice, once the lobby shows: looked for every TELL_CHECK_MS, in_tries_left
  // more times.
  static constexpr double TELL_CHECK_MS = 250;
  static constexpr int TELL_TRIES = 240;
  static void tell_in_lobby(int in_tries_left);
};

}  // namespace vesk::ui::popups::option::obj
