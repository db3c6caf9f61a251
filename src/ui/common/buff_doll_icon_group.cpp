/*
 * Shows the group only while it has children; create() refreshes once, so a new, empty group
 * starts hidden.
 */
#include "ui/common/buff_doll_icon_group.h"

namespace vesk::ui::common {

std::shared_ptr<buff_doll_icon_group> buff_doll_icon_group::create() {
  auto group = platform::make_node<buff_doll_icon_group>();
  group->refresh();
  return group;
}

bool buff_doll_icon_group::refresh() {
  set_visible(num_children() > 0);
  return true;
}

}  // namespace vesk::ui::common
