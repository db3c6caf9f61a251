/*
 * Opens completed boxes in two stages. The boxes are first taken out of the inventory and their
 * contents rolled into a queued batch; a timeout then grants the queue, saves the data the rewards
 * touched, schedules the upload and the refresh events, and shows the result popup. The three ways
 * to open differ in how they choose boxes and meet in receive_batch. The slot count in
 * reward_box_manager is reset before each batch's rolls.
 */
#include "contents/reward_box/logic/util/util_receive.h"

#include <set>
#include <utility>

#include "common_lib/popup/popup_enums.h"
#include "contents/equipment/api/equipment_card_grants.h"
#include "contents/equipment/api/equipment_inventory_grants.h"
#include "contents/reward_box/logic/info/reward_box_info.h"
#include "contents/reward_box/logic/info/reward_box_info_manager.h"
#include "contents/reward_box/logic/reward_box_enum.h"
#include "contents/reward_box/logic/reward_box_manager.h"
#include "logic/network/Session.h"
#include "logic/save_data/save_data_manager.h"
#include "logic/user/user_data.h"
#include "obj/reward/logic/reward_data.h"
#include "obj/reward/logic/reward_manager.h"
#include "ui/popup/gpu/popup_manager.h"

namespace vesk::contents::reward_box::logic::util {

namespace {
info::reward_box_info_manager& inventory() { return info::reward_box_info_manager::getInstance(); }
bool server_ok() { return ::vesk::logic::network::Session::getInstance().is_server_contents_enable(true); }
}  // namespace

void util_receive::clear() {
  // The queue and its timeout are cleared together: receive_batch sets the timeout when the queue
  // grows to one, so batches left behind without it would keep later ones from being granted too.
  // The dropped batches' boxes have already left the inventory and are not put back.
  pending_.clear();
  timeout_.clear_timeout();
  upload_timeout_.clear_timeout();
  refresh_timeout_.clear_timeout();
  cooltime_timeout_.clear_timeout();
}

bool util_receive::receive_reward_using_info(const std::shared_ptr<info::reward_box_info>& in_info) {
  if (!server_ok() || !in_info || in_info->state() != reward_box_enum::STATE_COMPLETE) return false;
  return receive_batch({in_info->index()}, {in_info->grade()});
}

bool util_receive::receive_reward_using_grade(int32_t in_grade) {
  if (!server_ok()) return false;
  // Filled in step, so both lists keep the same order. The grades are copied here because the
  // boxes are removed before their contents are rolled.
  std::vector<int32_t> indices;
  std::vector<int32_t> grades;
  for (int32_t index : inventory().index_vec()) {
    const auto box = inventory().get_info(index);
    if (!box || box->grade() != in_grade || box->state() != reward_box_enum::STATE_COMPLETE) continue;
    indices.push_back(index);
    grades.push_back(box->grade());
  }
  return !indices.empty() && receive_batch(indices, grades);
}

bool util_receive::receive_reward_all() {
  if (!server_ok()) return false;
  std::vector<int32_t> indices;
  std::vector<int32_t> grades;
  for (int32_t index : inventory().index_vec()) {
    const auto box = inventory().get_info(index);
    if (!box || box->state() != reward_box_enum::STATE_COMPLETE) continue;
    indices.push_back(index);
    grades.push_back(box->grade());
  }
  // With no completed box this ends in false, and no empty batch is queued.
  return !indices.empty() && receive_batch(indices, grades);
}

bool util_receive::receive_batch(const std::vector<int32_t>& in_indices, const std::vector<int32_t>& in_grades) {
  // Removal comes before the roll: if the boxes cannot be taken, nothing is rolled or queued.
  if (!inventory().remove_using_vec(&in_indices)) return false;
  auto& manager = reward_box_manager::getInstance();
  (void)manager.reset_equipment_inventory_count();
  batch next;
  next.grades = in_grades;
  // One list serves the whole batch, so it can be shorter than the number of boxes: gold, gold and
  // a card leave two entries.
  for (int32_t grade : in_grades) (void)manager.make_reward(grade, &next.rewards);
  pending_.push_back(std::move(next));
  // One grant call serves every batch waiting: a batch opened within the same frame is
  // queued behind the first, never put in its place.
  if (pending_.size() == 1) (void)timeout_.set_timeout([this] { grant_pending(); }, FRAME_MS);
  return true;
}

void util_receive::grant_pending() {
  // Swapped out first, so a batch opened while these are being granted lands in an empty queue and
  // sets its own timeout, and the loop's deque does not change under it.
  std::deque<batch> batches;
  batches.swap(pending_);
  for (const auto& one : batches) grant(one);
}

void util_receive::grant(const batch& in_batch) {
  auto& rewards = ::vesk::obj::reward::logic::reward_manager::getInstance();
  std::set<int32_t> types;
  reward_list granted;
  for (const auto& reward : in_batch.rewards) {
    // A refused reward is left out of both the types to save and the list to show.
    if (!reward || !rewards.take_using_data(reward.get(), false, false)) continue;
    types.insert(reward->type());
    granted.push_back(reward);
  }
  // Saving waits until the whole batch is granted, so ten rewards of one type cost one save, and
  // it is done before the upload scheduled below. Gold and star stones share the user data.
  if (types.count(1) || types.count(2)) ::vesk::logic::user::user_data::getInstance().save();
  if (types.count(5)) (void)::vesk::contents::equipment::api::inventory_grants().save_inventory();
  if (types.count(12)) (void)::vesk::contents::equipment::api::card_grants().save_cards();
  // The boxes are gone whatever was granted: the grid, the alarm and the result popup's
  // buttons are refreshed even when every grant was refused.
  (void)upload_timeout_.set_timeout(
      [] { (void)::vesk::logic::save_data::save_data_manager::getInstance().sync(-1, true); }, FRAME_MS);
  (void)refresh_timeout_.set_timeout([] { reward_box_manager::getInstance().dispatch_refresh(); }, 2 * FRAME_MS);
  (void)cooltime_timeout_.set_timeout([] { reward_box_manager::getInstance().dispatch_cooltime_refresh(); },
                                      3 * FRAME_MS);
  // The popup is chosen by granted entries, not by boxes: ten boxes that all rolled gold were
  // merged into one entry and use the single reward popup.
  if (granted.empty()) return;
  // Only what was granted is shown as received.
  reward_box_result result{granted, in_batch.grades.empty() ? -1 : in_batch.grades.front()};
  using ::vesk::common_lib::popup::popup_enums;
  (void)::vesk::ui::popup::gpu::popup_manager::getInstance().show(
      granted.size() == 1 ? popup_enums::POPUP_REWARD_BOX_REWARD : popup_enums::POPUP_REWARD_BOX_REWARD_MULTI,
      std::any(result));
}

}  // namespace vesk::contents::reward_box::logic::util
