// The account change (the options' account reset) waiting for the owed work of the account it
// leaves.
#include <functional>
#include <utility>

#include "logic/network/Session.h"
#include "logic/network/http_connect.h"
#include "logic/user/user_connect_manager.h"
#include "logic/user/user_data.h"
#include "logic/user/util/connect_requests.h"
#include "logic/user/util/reserve_ledger.h"
#include "platform/core/clock.h"
#include "platform/core/trace.h"

namespace vesk::logic::user {

using util::reserve_ledger;
namespace connect = util::connect;

namespace {
// How often an account change that waits looks at its account's owed work.
constexpr double CHANGE_CHECK_MS = 100;
}  // namespace

void user_connect_manager::before_account_change(std::function<void()> in_then) {
  const std::string account = user_data::getInstance().uid();
  if (change_) {
    change_->then.push_back(std::move(in_then));
    return;
  }
  if (!owes_for(account)) {
    if (in_then) in_then();
    return;
  }
  if (!network::http_connect::getInstance().can_send()) {
    warn_account_change(account, offline_why());
    if (in_then) in_then();
    return;
  }
  change_ = account_change{account, {}, platform::current_clock().now_ms() + ACCOUNT_CHANGE_LIMIT_MS};
  change_->then.push_back(std::move(in_then));
  last_unformed_.clear();
  // A note of a message's deletion whose answer went unheard is settled by the account's box:
  // it is read now too, and the note pays or ends there.
  if (message_notes_wait(account))
    owed_.owe(connect::owed_list(reserve_ledger::KIND_MESSAGE, account),
              [account] { getInstance().read_again(reserve_ledger::KIND_MESSAGE, account); });
  // The account's lists are read and its records go up now, whatever the minute says: once the
  // account is changed, nothing of its records is here to upload. A list read that finds its
  // grant ended asks the upload once more, which is then owed too.
  owed_.try_all_now();
  check_account_change();
}

std::string user_connect_manager::offline_why() {
  const std::string& cause = network::Session::getInstance().offline_cause();
  return cause.empty() ? "the game is offline" : "the game is offline: " + cause;
}

void user_connect_manager::warn_account_change(const std::string& in_account, const std::string& in_why) {
  platform::trace_warning("user_connect_manager", "the account changes while " + in_account +
                                                      " still owes the server work on its held grants (" + in_why +
                                                      "): its copy may still name a grant that has ended");
}

void user_connect_manager::check_account_change() {
  if (!change_) return;
  const bool settled = !owes_for(change_->account);
  const bool unanswered =
      !network::http_connect::getInstance().can_send() || platform::current_clock().now_ms() >= change_->until_ms;
  if (!settled && !unanswered && user_data::getInstance().uid() == change_->account) {
    // Looked at again shortly: the owed work settles within answers and the upload's build.
    change_check_.set_timeout([] { getInstance().check_account_change(); }, CHANGE_CHECK_MS);
    return;
  }
  if (!settled) {
    std::string why;
    if (!network::http_connect::getInstance().can_send())
      why = offline_why();
    else if (!last_unformed_.empty())
      why = "no answer in the servers' form within " +
            std::to_string(static_cast<int>(ACCOUNT_CHANGE_LIMIT_MS / 1000)) +
            " s; the last that came: " + last_unformed_;
    else
      why = "no answer came within " + std::to_string(static_cast<int>(ACCOUNT_CHANGE_LIMIT_MS / 1000)) + " s";
    warn_account_change(change_->account, why);
  }
  auto then = std::move(change_->then);
  change_.reset();
  for (auto& fn : then)
    if (fn) fn();
}

}  // namespace vesk::logic::user
