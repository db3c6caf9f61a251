#pragma once
// Counts how often the game manager sends each event a test listens to.
#include <map>
#include <string>
#include <vector>

#include "logic/game/game_manager.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::test {

class hub_counter {
 public:
  void listen(const std::string& in_name) {
    counts_.emplace(in_name, 0);
    handles_.push_back(platform::listen(logic::game::game_manager::getInstance(), in_name,
                                        [this, in_name](const platform::common_event&) { ++counts_[in_name]; }));
  }
  // -1 for an event not listened to.
  int count(const std::string& in_name) const {
    auto it = counts_.find(in_name);
    return it == counts_.end() ? -1 : it->second;
  }
  void clear() {
    handles_.clear();
    counts_.clear();
  }

 private:
  std::map<std::string, int> counts_;
  std::vector<platform::listener_handle> handles_;
};

}  // namespace vesk::test
