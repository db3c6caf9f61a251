/*
 * Shows the group only while it has children; create() refreshes once, so a new, empty group
 * starts hidden.
 */
#include "ui/common/animal_buff_icon_group.h"

namespace vesk::ui::common {

std::shared_ptr<animal_buff_icon_group> animal_buff_icon_group::create() {
  auto group = platform::make_node<animal_buff_icon_group>();
  group->refresh();
  return group;
}

bool animal_buff_icon_group::refresh() {
  set_visible(num_children() > 0);
  return true;
}

}  // namespace vesk::ui::common
