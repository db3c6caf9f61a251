#include "logic/user/handed_once.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>

#include "common_lib/save_data/save_transaction.h"
#include "logic/game/game_manager.h"
#include "logic/services/registry.h"
#include "logic/services/reward_service.h"
#include "logic/user/user_connect_manager.h"
#include "logic/user/user_data.h"
#include "logic/user/util/util_goods.h"
#include "platform/core/json_util.h"
#include "platform/core/reset_registry.h"
#include "platform/core/trace.h"

namespace vesk::logic::user::handed_once {

bool waits() { return save_data::save_data_manager::is_copy_awaited(); }

void taken(save_data::save_data_manager::asked_from in_where) {
  user_connect_manager::getInstance().upload_taken(in_where);
}

void message_paid(int32_t in_no, save_data::save_data_manager::asked_from in_where) {
  const double now = game::game_manager::getInstance().current_date_time();
  user_data::getInstance().name_paid_message(in_no, now, PAID_MESSAGES_NAMED);
  taken(in_where);
}

bool names_paid(int32_t in_no) { return user_data::getInstance().names_paid_message(in_no); }

// --- What is held until the account's copy holds it ---

namespace {
constexpr const char* HELD_KIND_MESSAGE = "message";

// The kinds' own parts (wiring, kept by the tests' resets) and whether goods were given into a
// copy being loaded, whose upload follows its read.
struct handed_state {
  std::map<std::string, reapply_fn> kinds;
  bool given_into_copy = false;
  // The goods given into the copy just loaded whose kind does more than its goods and rewards:
  // done once the load has ended (copy_settled).
  std::vector<util::held_goods::entry> to_reapply;
};

handed_state& handed() {
  static handed_state state;
  static const bool joined = vesk::platform::reset_registry::join([] {
    state.given_into_copy = false;
    state.to_reapply.clear();
  });
  (void)joined;
  return state;
}

std::string good_name(const util::held_goods::entry& in_e) { return in_e.kind + " " + in_e.name; }

uint64_t hold_good(const good& in_good, bool in_paid) {
  const std::string account = user_data::getInstance().uid();
  if (account.empty()) return 0;
  return util::held_goods::getInstance().add(
      {0, in_good.kind, in_good.name, account, in_good.goods, in_good.rewards, in_paid, in_good.seen});
}

// The good's goods and rewards into the records.
void give_good(const util::held_goods::entry& in_e) {
  auto& user = user_data::getInstance();
  for (const auto& g : in_e.goods)
    (void)user.goods().add_goods(g.type, g.value, "handed once: " + good_name(in_e), true);
  for (const auto& r : in_e.rewards) (void)services::rewards().take(r.type, r.index, r.value, true);
}

// A message given again into a copy is named paid there too, so that a note of its deletion
// pays nothing more.
void name_message_again(const util::held_goods::entry& in_e) {
  int32_t no = -1;
  const auto [end, error] = std::from_chars(in_e.name.data(), in_e.name.data() + in_e.name.size(), no);
  if (error != std::errc() || end != in_e.name.data() + in_e.name.size() || no < 0) return;
  const double now = game::game_manager::getInstance().current_date_time();
  user_data::getInstance().name_paid_message(no, now, PAID_MESSAGES_NAMED);
}

granted_rewards*& innermost_recorder() {
  static granted_rewards* innermost = nullptr;
  return innermost;
}
}  // namespace

granted_rewards::granted_rewards() : outer_(std::exchange(innermost_recorder(), this)) {}

granted_rewards::~granted_rewards() { innermost_recorder() = outer_; }

void granted_rewards::note(int32_t in_type, int32_t in_index, double in_value) {
  if (auto* recorder = innermost_recorder()) recorder->rewards_.push_back({in_type, in_index, in_value});
}

void taken(const good& in_good, save_data::save_data_manager::asked_from in_where) {
  (void)hold_good(in_good, true);
  taken(in_where);
}

uint64_t handed_out(const good& in_good) { return hold_good(in_good, false); }

uint64_t held(const good& in_good) { return hold_good(in_good, true); }

void paid(uint64_t in_id, const std::optional<std::vector<util::held_goods::amount>>& in_goods,
          save_data::save_data_manager::asked_from in_where) {
  (void)util::held_goods::getInstance().set_paid(in_id, in_goods);
  taken(in_where);
}

void message_paid(int32_t in_no, const std::vector<util::held_goods::reward>& in_rewards,
                  save_data::save_data_manager::asked_from in_where) {
  (void)hold_good({HELD_KIND_MESSAGE, std::to_string(in_no), {}, in_rewards}, true);
  message_paid(in_no, in_where);
}

std::vector<util::held_goods::entry> unpaid_from_earlier_runs(const std::string& in_kind) {
  auto& store = util::held_goods::getInstance();
  std::vector<util::held_goods::entry> out = store.of(user_data::getInstance().uid());
  std::erase_if(out, [&](const util::held_goods::entry& in_e) {
    return in_e.kind != in_kind || in_e.paid || store.handed_this_run(in_e.id);
  });
  return out;
}

bool pay(const util::held_goods::entry& in_entry, save_data::save_data_manager::asked_from in_where) {
  {
    // The pay and its mark are stored together: a crash leaves the good unpaid or paid, never
    // paid and still waiting for its pay.
    common_lib::save_data::save_transaction transaction;
    if (!util::held_goods::getInstance().set_paid(in_entry.id)) return false;
    give_good(in_entry);
  }
  taken(in_where);
  return true;
}

void join_kind(const std::string& in_kind, reapply_fn in_reapply) { handed().kinds[in_kind] = std::move(in_reapply); }

nlohmann::json seen_of(const util::held_goods::entry& in_entry) {
  nlohmann::json seen;
  if (in_entry.seen.empty() || !platform::parse_json(in_entry.seen, seen)) return nullptr;
  return seen;
}

void copy_loaded(const std::string& in_account, const nlohmann::json* in_record) {
  const nlohmann::json* list = nullptr;
  if (in_record != nullptr && in_record->is_object())
    if (const auto it = in_record->find(user_data::KEY_HELD_GOODS); it != in_record->end()) list = &*it;
  const std::set<uint64_t> in_copy = util::held_goods::ids_named_in(list);
  auto& store = util::held_goods::getInstance();
  std::vector<uint64_t> settled;
  std::string given;
  for (const auto& e : store.of(in_account)) {
    // A good not paid yet is in neither records: its window (or the next start) pays it.
    if (!e.paid) continue;
    if (in_copy.contains(e.id)) {
      settled.push_back(e.id);
      continue;
    }
    give_good(e);
    if (e.kind == HELD_KIND_MESSAGE) name_message_again(e);
    if (handed().kinds.contains(e.kind)) handed().to_reapply.push_back(e);
    given += (given.empty() ? "" : ", ") + good_name(e);
  }
  store.remove(settled);
  if (given.empty()) return;
  handed().given_into_copy = true;
  // The copy loaded is older than these records' takes (another device signed in since, or the
  // upload holding them was never stored): the goods are given into it once, and stay held
  // until an upload of it is stored.
  platform::trace_warning("handed_once",
                          "goods handed out once that the loaded copy does not hold are given into it: " + given);
}

bool copy_settled() {
  // Outside the load's own steps: a reset done again saves its groups, tells the player and
  // may ask the server as it did the first time.
  auto again = std::exchange(handed().to_reapply, {});
  if (!again.empty()) {
    common_lib::save_data::save_transaction transaction;
    for (const auto& e : again)
      if (const auto kind = handed().kinds.find(e.kind); kind != handed().kinds.end() && kind->second) kind->second(e);
  }
  return std::exchange(handed().given_into_copy, false);
}

void copy_read() {
  if (copy_settled()) taken();
}

std::vector<uint64_t> named_held(const std::string& in_account) {
  return util::held_goods::getInstance().named_ids(in_account);
}

void upload_stored(const std::string& in_account, const std::vector<uint64_t>& in_ids) {
  std::vector<uint64_t> mine;
  for (const auto& e : util::held_goods::getInstance().of(in_account))
    if (std::find(in_ids.begin(), in_ids.end(), e.id) != in_ids.end()) mine.push_back(e.id);
  util::held_goods::getInstance().remove(mine);
}

int64_t pays_counted() {
  auto& user = user_data::getInstance();
  int64_t own = 0;
  for (const auto& e : util::held_goods::getInstance().of(user.uid()))
    if (e.paid && e.kind == HELD_KIND_MESSAGE) ++own;
  return std::max<int64_t>(0, user.paid_messages_count() - own);
}

bool may_no_longer_name(int32_t in_no, std::optional<int64_t> in_counted) {
  const auto& user = user_data::getInstance();
  if (!in_counted) return in_no < user.paid_messages_from();
  // The names hold the last PAID_MESSAGES_NAMED pays: as long as no more were counted since the
  // note, every pay since it is named.
  return user.paid_messages_count() - *in_counted > static_cast<int64_t>(PAID_MESSAGES_NAMED);
}

void owe(const std::string& in_item, std::function<void()> in_ask) {
  user_connect_manager::getInstance().owe_request(in_item, std::move(in_ask));
}

void settle(const std::string& in_item) { user_connect_manager::getInstance().settle_request(in_item); }

}  // namespace vesk::logic::user::handed_once
