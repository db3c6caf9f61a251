#pragma once
// One forced upload of the whole save document on behalf of the cloud-save popup, with
// its own answer: the save service reports the outcome of exactly this upload, never
// that of an upload another part of the game started, and an upload that never went
// out (refused, skipped, dropped) is a failure, not a success. Stateless; the answer
// handler holds only what it is given.
// TODO: on mobile builds the platform save version check should run first (a forced
// sync), with the same per-upload answer.
#include <functional>

namespace vesk::ui::popups::data_save::obj {

class data_save_upload {
 public:
  using done_fn = std::function<void(bool in_ok)>;

  // Asks the save service for a forced upload. False when none can go out (this client
  // may not upload the local save, a group could not be read, no account, no server);
  // in_done then never runs. Otherwise in_done runs once: true when the server answered
  // this upload, false when it was refused after the build (the pets changed) or
  // dropped unanswered. An upload that gets no answer at all is never reported: the
  // caller keeps its own time limit.
  static bool start(done_fn in_done);
};

}  // namespace vesk::ui::popups::data_save::obj
