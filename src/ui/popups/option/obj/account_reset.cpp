#include "ui/popups/option/obj/account_reset.h"

#include <memory>
#include <string>

#include "logic/game/boot_loader.h"
#include "logic/game/game_manager.h"
#include "logic/log/log_connect_manager.h"
#include "logic/network/Session.h"
#include "logic/network/util/util_platform.h"
#include "logic/user/user_data.h"
#include "platform/core/event_loop.h"

namespace vesk::ui::popups::option::obj {

namespace {

int g_reset_count = 0;
account_reset::sender_fn g_sender;
// Requests of an earlier test life (before clear) never reset.
uint64_t g_generation = 0;

struct pending_reset {
  bool done = false;
  uint64_t timer = 0;
  uint64_t generation = 0;
};

void run_once(const std::shared_ptr<pending_reset>& in_state) {
  if (in_state->done || in_state->generation != g_generation) return;
  in_state->done = true;
  if (in_state->timer) platform::event_loop::getInstance().clear_timeout(in_state->timer);
  in_state->timer = 0;
  ++g_reset_count;
  logic::game::boot_loader::getInstance().reset_saved_data(true, true);
}

}  // namespace

bool account_reset::start() {
  auto& user = logic::user::user_data::getInstance();
  logic::log::log_connect_manager::getInstance().log_add("account reset " + user.uid());

  auto state = std::make_shared<pending_reset>();
  state->generation = g_generation;
  const int32_t type = logic::network::util::util_platform::platform_type();
  const std::string id = user.platform_user_id();
  // Session reserves the save version for the next sign-in and refuses without a link;
  // its completion comes on the answer, the refusal or the transport dropping the request.
  const bool sent = g_sender ? g_sender(type, id, [state] { run_once(state); })
                             : logic::network::Session::getInstance().platform_remove_req(
                                   type, id, [state](bool) { run_once(state); });
  if (!sent) {
    run_once(state);
    return false;
  }
  state->timer = platform::event_loop::getInstance().set_timeout([state] { run_once(state); }, ANSWER_TIMEOUT_MS);
  return true;
}

void account_reset::set_sender(sender_fn in_fn) { g_sender = std::move(in_fn); }

int account_reset::reset_count() { return g_reset_count; }

void account_reset::clear() {
  g_reset_count = 0;
  g_sender = nullptr;
  ++g_generation;
}

}  // namespace vesk::ui::popups::option::obj
