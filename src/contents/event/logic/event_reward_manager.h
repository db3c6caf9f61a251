#pragma once
// The reward set of each one-off community event, by its flag id: the community cafe
// (1100, one weapon premium card), the "like" page (1101, one ring premium card) and,
// except on iOS, the maker's other game (1102, 200 star stones). Fixed at creation.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace vesk::obj::reward::logic {
class reward_data;
}

namespace vesk::contents::event::logic {

class event_reward {
 public:
  explicit event_reward(int32_t in_type) : type_(in_type) {}
  int32_t type() const { return type_; }
  const std::vector<std::shared_ptr<obj::reward::logic::reward_data>>& items() const { return items_; }
  // False for a missing reward.
  bool add(std::shared_ptr<obj::reward::logic::reward_data> in_reward);

 private:
  int32_t type_;
  std::vector<std::shared_ptr<obj::reward::logic::reward_data>> items_;
};

class event_reward_manager {
 public:
  static event_reward_manager& getInstance();
  const event_reward* get_item(int32_t in_type) const;
  const std::map<int32_t, event_reward>& items() const { return items_; }
  // Builds the sets again (whether the device runs iOS decides 1102); tests.
  void clear();

 private:
  event_reward_manager();
  std::map<int32_t, event_reward> items_;
};

}  // namespace vesk::contents::event::logic
