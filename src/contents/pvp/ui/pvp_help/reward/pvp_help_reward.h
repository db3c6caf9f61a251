#pragma once
// The arena help's reward tab: the season-reward table alone. Owned by the help popup.
#include <memory>

#include "ui/common/part_abstract.h"

namespace vesk::contents::pvp::ui::pvp_help::reward {

namespace obj {
class pvp_reward_standard_group;
}

class pvp_help_reward : public ::vesk::ui::common::part_abstract {
 public:
  static std::shared_ptr<pvp_help_reward> create(int in_type, const std::shared_ptr<platform::texture_atlas>& in_atlas);
  const std::shared_ptr<obj::pvp_reward_standard_group>& group() const { return group_; }
  void dispose() override;

 protected:
  pvp_help_reward(int in_type, std::shared_ptr<platform::texture_atlas> in_atlas);
  void init() override;

 private:
  std::shared_ptr<obj::pvp_reward_standard_group> group_;
};

}  // namespace vesk::contents::pvp::ui::pvp_help::reward
