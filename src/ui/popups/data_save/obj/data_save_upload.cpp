/*
 * Hands one forced save to the save service by one of two routes and gives the caller the same two
 * signals from both: a bool at once for whether it went out, and a later call of the callback with
 * the outcome.
 */
#include "ui/popups/data_save/obj/data_save_upload.h"

#include <utility>

#include "conf.h"
#include "logic/save_data/save_data_manager.h"
#include "logic/save_data/util/util_save.h"
#include "platform/core/trace.h"

namespace vesk::ui::popups::data_save::obj {

bool data_save_upload::start(done_fn in_done, const std::string& in_occasion) {
  using logic::save_data::util::util_save;
  auto& manager = logic::save_data::save_data_manager::getInstance();
  if (conf::is_mobile()) {
    const bool sent = manager.sync_tracked(true, std::move(in_done), in_occasion);
    if (!sent) platform::trace("data_save", "sync refused: the save version cannot be asked");
    return sent;
  }
  // This route reports an enum, not a bool: only done counts as success, and any other result
  // reaches the caller as false. An id of 0 means that no upload was started.
  const auto id = manager.saver().save_tracked(true,
                                               [done = std::move(in_done)](util_save::upload_result in_result) {
                                                 if (done) done(in_result == util_save::upload_result::done);
                                               },
                                               {in_occasion});
  if (id == 0) platform::trace("data_save", "upload refused: nothing can be sent");
  return id != 0;
}

void data_save_upload::stop_waiting(const std::string& in_occasion, double in_ms) {
  logic::save_data::save_data_manager::getInstance().stop_waiting(in_occasion, in_ms);
}

}  // namespace vesk::ui::popups::data_save::obj
