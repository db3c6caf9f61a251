#include "ui/popups/option/obj/account_reset.h"

#include <memory>
#include <string>

#include "logic/game/boot_loader.h"
#include "logic/game/game_manager.h"
#include "logic/log/log_connect_manager.h"
#include "logic/network/Session.h"
#include "logic/network/http_connect.h"
#include "logic/network/util/util_platform.h"
#include "logic/user/user_connect_manager.h"
#include "logic/user/user_data.h"
#include "platform/core/event_loop.h"
#include "platform/core/owner_token.h"

namespace vesk::ui::popups::option::obj {

namespace {

int g_reset_count = 0;
account_reset::sender_fn g_sender;
// Guards the answers and timers of the requests; clear() renews it so that those of an
// earlier test life never reset.
platform::owner_token g_life;

struct pending_reset {
  bool done = false;
  uint64_t timer = 0;
};

void run_once(const std::shared_ptr<pending_reset>& in_state) {
  if (in_state->done) return;
  in_state->done = true;
  if (in_state->timer) platform::event_loop::getInstance().clear_timeout(in_state->timer);
  in_state->timer = 0;
  ++g_reset_count;
  // The platform uid names the account the sign-in was linked to before the press. However
  // the reset comes (the unlink's answer, its refusal, its drop or the time limit while it
  // still waits in the queue), the login that follows must not take it for the new records'
  // uid: only a lookup answered after the reset says which account the sign-in links now.
  logic::user::user_data::getInstance().set_platform_user_uid("");
  logic::game::boot_loader::getInstance().reset_saved_data(true, true);
}

}  // namespace

bool account_reset::start() {
  auto& user = logic::user::user_data::getInstance();
  logic::log::log_connect_manager::getInstance().log_add("account reset " + user.uid());
  // What the account owes the server on its held grants is settled first, while its records
  // are still here: reset first, its copy could go on naming a grant that has ended.
  auto& owed = logic::user::user_connect_manager::getInstance();
  if (owed.owes_for(user.uid()) && logic::network::http_connect::getInstance().can_send()) {
    owed.before_account_change(g_life.guard([] { (void)unlink(); }));
    return true;
  }
  return unlink();
}

bool account_reset::unlink() {
  auto& user = logic::user::user_data::getInstance();
  auto state = std::make_shared<pending_reset>();
  const int32_t type = logic::network::util::util_platform::platform_type();
  const std::string id = user.platform_user_id();
  // Session reserves the save version for the next sign-in and refuses without a link;
  // its completion comes on the answer, the refusal or the transport dropping the request.
  const bool sent = g_sender ? g_sender(type, id, g_life.guard([state] { run_once(state); }))
                             : logic::network::Session::getInstance().platform_remove_req(
                                   type, id, g_life.guard([state](bool) { run_once(state); }));
  if (!sent) {
    run_once(state);
    return false;
  }
  state->timer =
      platform::event_loop::getInstance().set_timeout(g_life.guard([state] { run_once(state); }), ANSWER_TIMEOUT_MS);
  return true;
}

void account_reset::set_sender(sender_fn in_fn) { g_sender = std::move(in_fn); }

int account_reset::reset_count() { return g_reset_count; }

void account_reset::clear() {
  g_reset_count = 0;
  g_sender = nullptr;
  g_life.renew();
}

}  // namespace vesk::ui::popups::option::obj
