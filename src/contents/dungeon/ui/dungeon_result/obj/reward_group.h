#pragma once
// The reward row of the dungeon result popups: one reward_item per reward, 116 px apart,
// centred on x 337 of the 674-wide frame. Owned by its popup.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class texture_atlas;
}

namespace vesk::contents::dungeon::ui::dungeon_result::obj {

class reward_item;

class reward_group : public platform::display_object_container {
 public:
  static constexpr double CENTER_X = 337;
  static constexpr double STEP = 116;

  static std::shared_ptr<reward_group> create(std::shared_ptr<platform::texture_atlas> in_atlas);
  // The left edge of the first of n items.
  static double first_x(std::size_t in_count);
  // A null list changes nothing (false); otherwise the old items go first; an empty list
  // leaves the row empty (false); any other list (reward records {"t","i","v","r"}, null
  // entries skipped) fills it (true).
  bool refresh(const nlohmann::json* in_rewards);
  const std::vector<std::shared_ptr<reward_item>>& items() const { return items_; }
  void dispose() override;

 protected:
  explicit reward_group(std::shared_ptr<platform::texture_atlas> in_atlas) : atlas_(std::move(in_atlas)) {}

 private:
  void clear_items();

  std::shared_ptr<platform::texture_atlas> atlas_;
  std::vector<std::shared_ptr<reward_item>> items_;
};

}  // namespace vesk::contents::dungeon::ui::dungeon_result::obj
