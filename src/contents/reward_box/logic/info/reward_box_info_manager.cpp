#include "contents/reward_box/logic/info/reward_box_info_manager.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "common_lib/save_data/record_reader.h"
#include "common_lib/save_data/save_group_impl.h"
#include "contents/reward_box/logic/data/save_data.h"
#include "contents/reward_box/logic/info/reward_box_info.h"
#include "contents/reward_box/logic/reward_box_enum.h"
#include "contents/reward_box/logic/reward_box_manager.h"
#include "logic/services/mission_service.h"
#include "platform/core/reset_registry.h"

namespace vesk::contents::reward_box::logic::info {

namespace {
// Above any inventory index: a box takes the smallest free one and at most 120 are held.
constexpr int32_t MAX_INDEX = 1'000'000;
}  // namespace

reward_box_info_manager& reward_box_info_manager::getInstance() {
  static reward_box_info_manager instance;
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

void reward_box_info_manager::clear() {
  items_.clear();
  index_vec_.clear();
  max_count_ = reward_box_enum::DEFAULT_MAX_COUNT;
}

int32_t reward_box_info_manager::free_index() const {
  int32_t index = 0;
  while (items_.count(index)) ++index;
  return index;
}

bool reward_box_info_manager::add(int32_t in_grade, int32_t in_count, bool in_is_offline_reward) {
  if (in_count < 1) return false;
  const int32_t free = remain_count();
  if (free < 1) return false;
  const int32_t n = std::min(in_count, free);
  for (int32_t i = 0; i < n; ++i) {
    const int32_t index = free_index();
    auto box = std::make_shared<reward_box_info>(index, in_grade, reward_box_manager::make_cooltime(in_grade));
    items_[index] = box;
    index_vec_.push_back(index);
    (void)box->refresh_cooltime();
  }
  save();
  reward_box_manager::getInstance().dispatch_refresh();
  if (!in_is_offline_reward)
    ::vesk::logic::services::missions().add_value(reward_box_enum::DAILY_MISSION_REWARD_BOX_TAKE, 1);
  return true;
}

std::shared_ptr<reward_box_info> reward_box_info_manager::get_info(int32_t in_index) const {
  if (in_index < 0) return nullptr;
  const auto it = items_.find(in_index);
  return it == items_.end() ? nullptr : it->second;
}

bool reward_box_info_manager::remove_using_vec(const std::vector<int32_t>* in_indices) {
  if (!in_indices || in_indices->empty()) return false;
  bool removed = false;
  for (int32_t index : *in_indices) {
    if (index < 0 || items_.erase(index) == 0) continue;
    index_vec_.erase(std::remove(index_vec_.begin(), index_vec_.end(), index), index_vec_.end());
    removed = true;
  }
  if (removed) save();
  return removed;
}

bool reward_box_info_manager::refresh_cooltime() {
  if (index_vec_.empty()) return false;
  // A box's refresh may announce at once; the order is taken before any listener runs.
  const std::vector<int32_t> order = index_vec_;
  for (int32_t index : order)
    if (auto box = get_info(index)) (void)box->refresh_cooltime();
  return true;
}

bool reward_box_info_manager::add_max_count() {
  if (max_count_ >= reward_box_enum::MAX_COUNT) return false;
  max_count_ += reward_box_enum::ADD_MAX_COUNT;
  save_etc();
  return true;
}

bool reward_box_info_manager::set_max_count(int32_t in_value, bool in_need_save) {
  max_count_ = in_value;
  if (in_need_save) save_etc();
  return true;
}

bool reward_box_info_manager::reset() {
  clear();
  save();
  save_etc();
  return true;
}

std::shared_ptr<reward_box_info> reward_box_info_manager::get_enable_receive_reward_info(int32_t in_grade) const {
  for (int32_t index : index_vec_) {
    const auto box = get_info(index);
    if (box && box->grade() == in_grade && box->state() == reward_box_enum::STATE_COMPLETE) return box;
  }
  return nullptr;
}

bool reward_box_info_manager::has_enable_receive_reward() const {
  for (int32_t index : index_vec_) {
    const auto box = get_info(index);
    if (box && box->state() == reward_box_enum::STATE_COMPLETE) return true;
  }
  return false;
}

bool reward_box_info_manager::save() { return data::save_data::getInstance().save(); }
bool reward_box_info_manager::save_etc() { return data::save_data_etc::getInstance().save(); }

nlohmann::json reward_box_info_manager::save_info() const {
  nlohmann::json obj = nlohmann::json::object();
  for (int32_t index : index_vec_)
    if (const auto box = get_info(index)) obj[std::to_string(index)] = box->save();
  return obj;
}

bool reward_box_info_manager::load_info(const nlohmann::json* in_obj) {
  if (!in_obj || !in_obj->is_object()) return false;
  // A box the game never wrote (under a key that is no inventory index, null, of the
  // wrong kinds or of an unknown grade) makes the whole record fail: the group is kept
  // aside rather than saved and uploaded without that box.
  common_lib::save_data::record_reader reader(in_obj);
  std::vector<std::pair<int32_t, std::shared_ptr<reward_box_info>>> read;
  for (const auto& [key, record] : in_obj->items()) {
    int32_t index = -1;
    if (!reader.read_key(key, 0, MAX_INDEX, index)) return false;
    auto box = std::make_shared<reward_box_info>(-1, -1, -1);
    if (!box->load(&record)) return false;
    // The box is filed under its key, the index the inventory knows it by.
    read.emplace_back(index, std::make_shared<reward_box_info>(index, box->grade(), box->cooltime_end_sec()));
  }
  // The members come back in ascending index order.
  std::sort(read.begin(), read.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  items_.clear();
  index_vec_.clear();
  for (auto& [index, box] : read) {
    items_.emplace(index, std::move(box));
    index_vec_.push_back(index);
  }
  return true;
}

reward_box_etc_owner& reward_box_etc_owner::getInstance() {
  static reward_box_etc_owner instance;
  return instance;
}

bool reward_box_etc_owner::load_info(const nlohmann::json* in_value) {
  // A missing capacity reads as the starting one; a stored one is kept within the
  // capacities that can be reached (12 to 120); one of another kind is refused.
  const nlohmann::json record = {{"m_c", in_value ? *in_value : nlohmann::json()}};
  common_lib::save_data::record_reader reader(record);
  const int32_t value = reader.get_int("m_c", reward_box_enum::DEFAULT_MAX_COUNT, reward_box_enum::DEFAULT_MAX_COUNT,
                                       reward_box_enum::MAX_COUNT);
  if (!reader.ok()) return false;
  (void)reward_box_info_manager::getInstance().set_max_count(value, false);
  return true;
}

nlohmann::json reward_box_etc_owner::save_info() const { return reward_box_info_manager::getInstance().max_count(); }

}  // namespace vesk::contents::reward_box::logic::info

template vesk::contents::reward_box::logic::data::save_data&
vesk::contents::reward_box::logic::data::save_data::getInstance();
template vesk::contents::reward_box::logic::data::save_data_etc&
vesk::contents::reward_box::logic::data::save_data_etc::getInstance();
