/*
 * Sets the prices and cooldowns of reward boxes and runs the paid actions on them. The boxes and
 * the capacity live in the inventory singleton; opening boxes is handed to receive_ and drawing
 * their contents to make_reward_. Paid actions check first, then take the cost and change the
 * inventory inside one save transaction. Listeners hear of changes through the two events
 * dispatched here.
 */
#include "contents/reward_box/logic/reward_box_manager.h"

#include <cmath>

#include "common_lib/save_data/save_transaction.h"
#include "contents/equipment/api/equipment_inventory_grants.h"
#include "contents/reward_box/logic/info/reward_box_info.h"
#include "contents/reward_box/logic/info/reward_box_info_manager.h"
#include "contents/reward_box/logic/reward_box_enum.h"
#include "contents/reward_box/logic/util/util_make_reward.h"
#include "contents/reward_box/logic/util/util_receive.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/network/Session.h"
#include "logic/notice/notice_manager.h"
#include "logic/services/tutorial_service.h"
#include "logic/user/user_data.h"
#include "obj/reward/logic/reward_data.h"
#include "platform/core/reset_registry.h"

namespace vesk::contents::reward_box::logic {

namespace {
constexpr const char* REASON_ADD_MAX_COUNT = "reward_box_add_max_count";
constexpr const char* REASON_DIRECT_OPEN = "reward_box_direct_open";
info::reward_box_info_manager& inventory() { return info::reward_box_info_manager::getInstance(); }
}  // namespace

reward_box_manager& reward_box_manager::getInstance() {
  // Created with new and never deleted, so the reference stays valid even while other static
  // objects are destroyed at exit.
  static reward_box_manager& instance = *new reward_box_manager();
  // The static makes the reset callback join once, however often getInstance is called.
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

reward_box_manager::reward_box_manager()
    : make_reward_(std::make_unique<util::util_make_reward>()), receive_(std::make_unique<util::util_receive>()) {}

reward_box_manager::~reward_box_manager() = default;

// Returns the working state to its start. The count stays at -1 until
// reset_equipment_inventory_count reads the real total.
void reward_box_manager::clear() {
  receive_->clear();
  make_reward_->set_roll(nullptr);
  equipment_inventory_count_ = -1;
  unique_drawn_.clear();
}

// Gives an end time, not a duration: now + 3600 for grade C and now + 600 for any other grade.
double reward_box_manager::make_cooltime(int32_t in_grade) {
  const double now = ::vesk::logic::game::game_manager::getInstance().current_date_sec();
  return now + (in_grade == reward_box_enum::GRADE_C ? reward_box_enum::COOLTIME_MINUTE_GRADE_C * 60.0
                                                     : reward_box_enum::COOLTIME_MINUTE_GRADE_D * 60.0);
}

void reward_box_manager::dispatch_refresh() { dispatch_event_with(reward_box_enum::EVENT_REFRESH); }
void reward_box_manager::dispatch_cooltime_refresh() { dispatch_event_with(reward_box_enum::EVENT_COOLTIME_REFRESH); }

// The price rises by 200 with each step already bought: capacity 12 costs 100, 18 costs 300, and
// 114, with k = 17, costs 3500. At 120 the result is -1, meaning there is nothing left to buy.
double reward_box_manager::get_add_max_count_cost() const {
  const int32_t capacity = inventory().max_count();
  if (capacity >= reward_box_enum::MAX_COUNT) return -1;
  const int32_t k = (capacity - reward_box_enum::DEFAULT_MAX_COUNT) / reward_box_enum::ADD_MAX_COUNT;
  return 100.0 + 200.0 * k;
}

bool reward_box_manager::add_max_count() {
  const double price = get_add_max_count_cost();
  // Catches the -1 of a full capacity before anything is paid.
  if (price < 1) return false;
  {
    // The price and the new slots are stored together.
    common_lib::save_data::save_transaction transaction;
    if (!::vesk::logic::user::user_data::getInstance().sub_cost(reward_box_enum::COST_TYPE_ADD_MAX_COUNT, price,
                                                                REASON_ADD_MAX_COUNT, false))
      return false;
    if (!inventory().add_max_count()) return false;
  }
  using ::vesk::logic::lang::lang_enum;
  (void)::vesk::logic::notice::notice_manager::getInstance().show_notice(
      ::vesk::logic::lang::lang_manager::getInstance().get_text(lang_enum::BUY_COMPLETE2), false);
  // Sent after the block above has closed the transaction, so listeners read the new capacity
  // outside it.
  dispatch_refresh();
  return true;
}

// Each started minute costs 5: 61 seconds count as 2 minutes and cost 10, a full grade C cooldown
// costs 300. During the reward box tutorial, or with no time left, opening is free.
double reward_box_manager::get_direct_open_cost(double in_seconds) const {
  if (::vesk::logic::services::tutorial().is_playing(reward_box_enum::TUTORIAL_REWARD_BOX)) return 0;
  if (in_seconds <= 0) return 0;
  return std::ceil(in_seconds / 60.0) * 5.0;
}

// Opens a box before its cooldown ends. The order matters: box and connection are checked, the
// cost is taken, the cooldown is cleared so that the box counts as complete, and only then is it
// received.
bool reward_box_manager::direct_open(int32_t in_index) {
  const auto box = inventory().get_info(in_index);
  if (!box) return false;
  // The connection is looked at before paying: without it nothing is paid or opened.
  if (!::vesk::logic::network::Session::getInstance().is_server_contents_enable(true)) return false;
  const double price = get_direct_open_cost(box->remain_cooltime_sec());
  // The payment and the box leaving the inventory are stored together.
  common_lib::save_data::save_transaction transaction;
  // A price of 0 skips the payment, so a finished box opens without a charge.
  if (price > 0 && !::vesk::logic::user::user_data::getInstance().sub_cost(reward_box_enum::COST_TYPE_DIRECT_OPEN,
                                                                           price, REASON_DIRECT_OPEN, false))
    return false;
  (void)box->reset_cooltime();
  return receive_reward(in_index);
}

// Takes 1800 seconds off the cooldown, then sets the timer again and saves. A box with 3000
// seconds left keeps 1200; one with 600 left is complete, and the refresh announces it at once.
bool reward_box_manager::cooltime_reduce_after_ad(int32_t in_index) {
  const auto box = inventory().get_info(in_index);
  if (!box) return false;
  (void)box->reduce_cooltime(reward_box_enum::COOLTIME_REDUCE_SEC_AFTER_AD);
  (void)box->refresh_cooltime();
  inventory().save();
  return true;
}

// An index that holds no box gives false.
bool reward_box_manager::receive_reward(int32_t in_index) {
  const auto box = inventory().get_info(in_index);
  return box && receive_reward_using_info(box);
}

bool reward_box_manager::receive_reward_using_info(const std::shared_ptr<info::reward_box_info>& in_info) {
  return receive_->receive_reward_using_info(in_info);
}

bool reward_box_manager::receive_reward_using_grade(int32_t in_grade) {
  return receive_->receive_reward_using_grade(in_grade);
}

bool reward_box_manager::receive_reward_all() { return receive_->receive_reward_all(); }

bool reward_box_manager::make_reward(int32_t in_grade, reward_list* out_vec) {
  return make_reward_->make(in_grade, out_vec);
}

// Counts the boxes of one grade that are complete now. State depends on the clock, so the result
// can grow between calls without any change to the inventory.
int32_t reward_box_manager::get_receive_enable_count(int32_t in_grade) const {
  int32_t n = 0;
  for (int32_t index : inventory().index_vec()) {
    const auto box = inventory().get_info(index);
    if (box && box->grade() == in_grade && box->state() == reward_box_enum::STATE_COMPLETE) ++n;
  }
  return n;
}

// Starts a new tally from the real inventory size and forgets the unique draws noted for the last
// one. Call it before add_equipment_inventory_count, which goes on from this number.
bool reward_box_manager::reset_equipment_inventory_count() {
  equipment_inventory_count_ = ::vesk::contents::equipment::api::inventory_grants().total_size();
  unique_drawn_.clear();
  return true;
}

// Reserves one place in the tally and refuses when the inventory's limit is reached. The inventory
// itself is not changed.
bool reward_box_manager::add_equipment_inventory_count() {
  if (equipment_inventory_count_ >= ::vesk::contents::equipment::api::inventory_grants().max_count()) return false;
  ++equipment_inventory_count_;
  return true;
}

// Gives back one place in the tally.
void reward_box_manager::sub_equipment_inventory_count() { --equipment_inventory_count_; }

}  // namespace vesk::contents::reward_box::logic
