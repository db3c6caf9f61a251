/*
 * Fills a map from event flag id to reward set when the instance is created, and again on each
 * clear().
 */
#include "contents/event/logic/event_reward_manager.h"

#include "contents/event/logic/event_enum.h"
#include "logic/enums.h"
#include "obj/reward/logic/reward_data.h"

namespace vesk::contents::event::logic {

using obj::reward::logic::reward_data;

bool event_reward::add(std::shared_ptr<reward_data> in_reward) {
  if (!in_reward) return false;
  items_.push_back(std::move(in_reward));
  return true;
}

event_reward_manager& event_reward_manager::getInstance() {
  static event_reward_manager instance;
  return instance;
}

event_reward_manager::event_reward_manager() { clear(); }

void event_reward_manager::clear() {
  items_.clear();
  auto add = [this](int32_t in_id, int32_t in_type, int32_t in_index, double in_value) {
    // An id already present keeps its set, so a second add for the same id extends that set
    // instead of replacing it.
    auto it = items_.try_emplace(in_id, in_id).first;
    (void)it->second.add(std::make_shared<reward_data>(in_type, in_index, in_value, 1));
  };
  add(event_enum::EVENT_CAFE, 12, 3, 1);
  add(event_enum::EVENT_LIKE, 12, 5, 1);
  if (!vesk::logic::enums::is_ios()) add(event_enum::EVENT_GH, 1, 0, 200);
}

const event_reward* event_reward_manager::get_item(int32_t in_type) const {
  auto it = items_.find(in_type);
  // The pointer leads into the map itself and is valid only until clear() empties it; an unknown
  // id gives null.
  return it == items_.end() ? nullptr : &it->second;
}

}  // namespace vesk::contents::event::logic
