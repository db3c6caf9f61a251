#pragma once
// One forced upload of the whole save document on behalf of the cloud-save popup, with
// its own answer: the popup learns the outcome of exactly this upload, never that of an
// upload another part of the game started, and an upload that never went out is a
// failure, not a success. Stateless; the answer handler holds only what it is given.
// TODO: once the save service tags each upload with an id and reports per upload
// (done, refused, skipped), this should ask the service instead of sending the document
// itself; on mobile builds the platform save version check should run first.
#include <functional>

namespace vesk::ui::popups::data_save::obj {

class data_save_upload {
 public:
  using done_fn = std::function<void(bool in_ok)>;

  // Builds and sends the document. False when no upload goes out (this client may not
  // upload the local save, a group could not be read, the pets changed, no account, no
  // server); in_done then never runs. Otherwise in_done(true) runs when the server
  // answers. A request the transport drops (offline, no reply) is never answered: the
  // caller keeps its own time limit.
  static bool start(done_fn in_done);
};

}  // namespace vesk::ui::popups::data_save::obj
