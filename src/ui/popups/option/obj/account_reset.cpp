#include "ui/popups/option/obj/account_reset.h"

#include <memory>
#include <string>

#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_manager.h"
#include "loading/loading_manager.h"
#include "logic/game/boot_loader.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/log/log_connect_manager.h"
#include "logic/network/Session.h"
#include "logic/network/http_connect.h"
#include "logic/network/util/util_platform.h"
#include "logic/services/start_up.h"
#include "logic/user/user_connect_manager.h"
#include "logic/user/user_data.h"
#include "platform/core/event_loop.h"
#include "platform/core/owner_token.h"
#include "platform/core/storage.h"
#include "platform/core/trace.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"

namespace vesk::ui::popups::option::obj {

namespace {

// The entry into the game's last step (state_enter_game::LAST_STEP).
constexpr int ACCOUNT_RESET_TOLD_STEP = 22;
int g_reset_count = 0;
bool g_waiting = false;
account_reset::sender_fn g_sender;
// Guards the answers and timers of the requests; clear() renews it so that those of an
// earlier test life never reset.
platform::owner_token g_life;

struct pending_reset {
  bool done = false;
  uint64_t timer = 0;
};

// The wait ends as the reset runs: the hold goes, and with it the note of an unfinished reset.
void end_wait() {
  if (!g_waiting) return;
  g_waiting = false;
  loading::loading_manager::getInstance().hold(false);
  if (!platform::local_storage::getInstance().remove(account_reset::UNFINISHED_KEY))
    platform::trace_warning("account_reset", "the note of the account reset that waited could not be removed: " +
                                                 platform::local_storage::getInstance().last_error());
}

void run_once(const std::shared_ptr<pending_reset>& in_state) {
  if (in_state->done) return;
  in_state->done = true;
  if (in_state->timer) platform::event_loop::getInstance().clear_timeout(in_state->timer);
  in_state->timer = 0;
  ++g_reset_count;
  end_wait();
  // The platform uid names the account the sign-in was linked to before the press. However
  // the reset comes (the unlink's answer, its refusal, its drop or the time limit while it
  // still waits in the queue), the login that follows must not take it for the new records'
  // uid: only a lookup answered after the reset says which account the sign-in links now.
  logic::user::user_data::getInstance().set_platform_user_uid("");
  logic::game::boot_loader::getInstance().reset_saved_data(true, true);
}

}  // namespace

bool account_reset::start() {
  // One reset a press: a second start while one waits (a second press, a second call) would
  // send a second unlink.
  if (g_waiting) return true;
  auto& user = logic::user::user_data::getInstance();
  logic::log::log_connect_manager::getInstance().log_add("account reset " + user.uid());
  g_waiting = true;
  loading::loading_manager::getInstance().hold(true, popups_util::text(logic::lang::lang_enum::ACCOUNT_RESET_WAITING));
  if (!platform::local_storage::getInstance().set(UNFINISHED_KEY, user.uid()))
    platform::trace_warning("account_reset", "the note of the account reset that waits could not be stored: " +
                                                 platform::local_storage::getInstance().last_error());
  // What the account owes the server on its held grants is settled first, while its records
  // are still here: reset first, its copy could go on naming a grant that has ended.
  // Offline, the change goes on at once with its warning that the account still owes work.
  auto& owed = logic::user::user_connect_manager::getInstance();
  if (owed.owes_for(user.uid())) {
    owed.before_account_change(g_life.guard([] { (void)unlink(); }));
    return g_waiting;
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

bool account_reset::is_waiting() { return g_waiting; }

bool account_reset::tell_unfinished() {
  auto& store = platform::local_storage::getInstance();
  const auto note = store.get(UNFINISHED_KEY);
  if (!note) return false;
  platform::trace_warning("account_reset",
                          "the account reset asked for " + *note + " was not done: the game ended while it waited");
  // Told in the lobby the entry hands over to, once its curtain has gone: a window shown during
  // the entry would go with the login screen. The note goes only once the notice shows, so a
  // start that ends before then leaves it for the next one.
  tell_in_lobby(TELL_TRIES);
  return true;
}

void account_reset::tell_in_lobby(int in_tries_left) {
  const bool lobby =
      common_lib::stage::stage_manager::getInstance().current_stage_id() == common_lib::stage::stage_enum::ID_WORLD &&
      !loading::loading_manager::getInstance().is_loading();
  if (!lobby) {
    if (in_tries_left > 0)
      (void)platform::event_loop::getInstance().set_timeout(
          g_life.guard([in_tries_left] { tell_in_lobby(in_tries_left - 1); }), TELL_CHECK_MS);
    return;
  }
  // A reset pressed again meanwhile has its own note: that one is not this notice's to end.
  if (g_waiting) return;
  if (!ui::popup::gpu::popup_manager::getInstance().show_common_confirm_popup(
          popups_util::text(logic::lang::lang_enum::CONFIRM),
          popups_util::text(logic::lang::lang_enum::ACCOUNT_RESET_NOT_DONE), [] {}, true,
          popups_util::text(logic::lang::lang_enum::ACCOUNT_RESET)))
    return;
  auto& store = platform::local_storage::getInstance();
  if (!store.remove(UNFINISHED_KEY))
    platform::trace_warning(
        "account_reset", "the note of the account reset that was not done could not be removed: " + store.last_error());
}

void account_reset::set_sender(sender_fn in_fn) { g_sender = std::move(in_fn); }

int account_reset::reset_count() { return g_reset_count; }

void account_reset::clear() {
  g_reset_count = 0;
  if (g_waiting) loading::loading_manager::getInstance().hold(false);
  g_waiting = false;
  g_sender = nullptr;
  g_life.renew();
}

namespace {
// The last step of the entry into the game tells of a reset an earlier run left waiting.
void install() {
  logic::game::boot_loader::getInstance().join_enter_game_step(
      ACCOUNT_RESET_TOLD_STEP, "account_reset", [] { (void)account_reset::tell_unfinished(); }, 2);
}
}  // namespace

VESK_START_UP(features, account_reset, &install)

}  // namespace vesk::ui::popups::option::obj
