#pragma once
// The season-reward table of the arena help: sixteen rank bands with their blood-tear
// amounts, one under the other. Owned by the reward tab.
#include <memory>
#include <vector>

#include "platform/display/display_object_container.h"

namespace vesk::contents::pvp::ui::pvp_help::reward::obj {

class pvp_reward_standard_item;

class pvp_reward_standard_group : public platform::display_object_container {
 public:
  static constexpr double ROW_STEP = 27;

  static std::shared_ptr<pvp_reward_standard_group> create();
  const std::vector<std::shared_ptr<pvp_reward_standard_item>>& items() const { return items_; }
  void dispose() override;

 protected:
  pvp_reward_standard_group() = default;

 private:
  void init();
  std::vector<std::shared_ptr<pvp_reward_standard_item>> items_;
};

}  // namespace vesk::contents::pvp::ui::pvp_help::reward::obj
