#pragma once
// The reward row of the dungeon result popups: one reward_item per reward, 116 px apart,
// centred on x 337 of the 674-wide frame. Each icon with a detail window is joined to the
// window holding the row through the joiner it was made with. Owned by its popup.
#include <any>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>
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

  // An icon's join, as the holding window joins it (its join_opener): the name the icon's tap
  // runs, the icon as it stands (null while the row shows no icon of that place and window),
  // the window and what it is given.
  struct icon_join {
    std::string name;
    std::function<std::shared_ptr<platform::display_object>()> button;
    unsigned opens = 0;
    std::function<std::any()> arg;
  };
  using joiner = std::function<void(icon_join)>;

  // in_join joins the icons to the holding window; none: the icons open nothing.
  static std::shared_ptr<reward_group> create(std::shared_ptr<platform::texture_atlas> in_atlas, joiner in_join = {});
  // The left edge of the first of n items.
  static double first_x(std::size_t in_count);
  // A null list changes nothing (false); otherwise the old items go first; an empty list
  // leaves the row empty (false); any other list (reward records {"t","i","v","r"}, null
  // entries skipped) fills it (true). A join is made once per place in the row and window
  // opened: a refresh joins only an icon whose place and window no earlier one had.
  bool refresh(const nlohmann::json* in_rewards);
  const std::vector<std::shared_ptr<reward_item>>& items() const { return items_; }
  void dispose() override;

 protected:
  reward_group(std::shared_ptr<platform::texture_atlas> in_atlas, joiner in_join)
      : atlas_(std::move(in_atlas)), join_(std::move(in_join)) {}

 private:
  void clear_items();
  void join_icon(std::size_t in_place);

  std::shared_ptr<platform::texture_atlas> atlas_;
  std::vector<std::shared_ptr<reward_item>> items_;
  joiner join_;
  std::set<std::string> joined_;
};

}  // namespace vesk::contents::dungeon::ui::dungeon_result::obj
