#pragma once
// One forced upload of the whole save document on behalf of the cloud-save popup, with
// its own answer: the save service reports the outcome of exactly this upload, never
// that of an upload another part of the game started, and an upload that never went
// out (refused, skipped, dropped) is a failure, not a success. Stateless; the answer
// handler holds only what it is given.
// On the builds the mode table marks as mobile the upload goes through the forced sync:
// the platform save version is asked first and a newer server copy (another device)
// stops it before anything is overwritten; other builds upload directly.
#include <functional>
#include <string>

namespace vesk::ui::popups::data_save::obj {

class data_save_upload {
 public:
  using done_fn = std::function<void(bool in_ok)>;

  // Asks the save service for a forced upload (mobile rows: the forced sync). False when
  // none can go out (no platform id to ask the version with on mobile rows, this client
  // may not upload the local save, a group could not be read, no account, no server);
  // in_done then never runs. Otherwise in_done runs once: true when the server answered
  // this upload, false when it was refused after the build (the pets changed) or
  // dropped unanswered. An upload that gets no answer at all is never reported: the
  // caller keeps its own time limit. in_occasion names the button in the warning of a
  // save that fails.
  static bool start(done_fn in_done, const std::string& in_occasion);
  // The caller's time limit of in_ms ran out first: the save of in_occasion leaves its
  // warning now, saying what had no answer.
  static void stop_waiting(const std::string& in_occasion, double in_ms);
};

}  // namespace vesk::ui::popups::data_save::obj
