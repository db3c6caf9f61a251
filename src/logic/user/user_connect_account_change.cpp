// The account change (the options' account reset) waiting for the owed work of the account it
// leaves.
#include <functional>
#include <utility>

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
  if (!owes_for(account) || !network::http_connect::getInstance().can_send()) {
    if (in_then) in_then();
    return;
  }
  change_ = account_change{account, {}, platform::current_clock().now_ms() + ACCOUNT_CHANGE_LIMIT_MS};
  change_->then.push_back(std::move(in_then));
  // The account's lists are read and its records go up now, whatever the minute says: once the
  // account is changed, nothing of its records is here to upload. A list read that finds its
  // grant ended asks the upload once more, which is then owed too.
  owed_.try_all_now();
  check_account_change();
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
  if (!settled)
    platform::trace_warning("user_connect_manager",
                            "the account changes while " + change_->account +
                                " still owes the server work on its held grants (no answer came): its copy may "
                                "still name a grant that has ended");
  auto then = std::move(change_->then);
  change_.reset();
  for (auto& fn : then)
    if (fn) fn();
}

}  // namespace vesk::logic::user
