#pragma once
// The last step of the account reset: the server log line, the removal of the platform
// link and the reset of every saved group, which reboots the game. The reset runs exactly
// once per request: when the unlink request cannot go out it runs at once; otherwise on
// the server's answer, or when no answer has come within the time limit (a dropped
// request is never answered). Whichever comes first wins; the other does nothing.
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
  // Replaces how the request is sent (tests); an empty function restores the real one.
  static void set_sender(sender_fn in_fn);

  // True when the reset was left waiting for the unlink answer, false when it ran at once.
  static bool start();
  // Number of resets run since the last clear (tests).
  static int reset_count();
  static void clear();
};

}  // namespace vesk::ui::popups::option::obj
