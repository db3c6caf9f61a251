/*
 * Keeps a row of icons in step with the doll records. Between rebuilds the seconds live in the
 * icons themselves: each tick takes one off every icon without reading the records. A refresh
 * event throws all icons away and builds new ones from the records, which also corrects any drift
 * in the local count. Listeners are registered once at creation, before the first build.
 */
#include "contents/buff_doll/ui/buff_doll_icon_group.h"

#include "contents/buff_doll/logic/buff_doll_enum.h"
#include "contents/buff_doll/logic/buff_doll_info_manager.h"
#include "contents/buff_doll/logic/buff_doll_manager.h"
#include "contents/buff_doll/logic/buff_doll_time_manager.h"
#include "contents/buff_doll/ui/buff_doll_icon.h"
#include "platform/core/weak_call.h"

namespace vesk::contents::buff_doll::ui {

std::shared_ptr<buff_doll_icon_group> buff_doll_icon_group::create() {
  auto group = platform::make_node<buff_doll_icon_group>();
  group->add_event();
  group->refresh();
  return group;
}

void buff_doll_icon_group::add_event() {
  auto self = std::static_pointer_cast<buff_doll_icon_group>(shared_from_this());
  sec_listener_ =
      platform::listen(logic::buff_doll_time_manager::getInstance(), logic::buff_doll_time_manager::EVENT_SEC_UPDATE,
                       platform::weak_call(self, [](buff_doll_icon_group& in_self, const auto&) {
                         // An icon that reaches 0 hides but stays in the list and keeps its place,
                         // so the row closes the gap only at the next rebuild.
                         for (const auto& icon : in_self.icons_) icon->set_remain_time(icon->remain_time() - 1);
                       }));
  refresh_listener_ = platform::listen(logic::buff_doll_manager::getInstance(), logic::buff_doll_manager::EVENT_REFRESH,
                                       platform::weak_call(self, [](buff_doll_icon_group& in_self, const auto&) {
                                         // The icons start again from the charged records.
                                         (void)logic::buff_doll_time_manager::getInstance().sub_remain_time();
                                         in_self.refresh();
                                       }));
  did_add_event_ = true;
}

bool buff_doll_icon_group::refresh() {
  clear_icons();
  auto& store = logic::buff_doll_info_manager::getInstance();
  const auto keys = store.index_vec();
  if (keys.empty()) {
    hide();
    return true;
  }
  for (const int32_t key : keys) {
    // The period has a record in the same store but gets no icon. If it is the only record, the
    // row ends up visible and empty.
    if (key == logic::buff_doll_enum::TYPE_PERIOD) continue;
    const auto* item = store.get_item(key);
    if (!item || item->remain_sec() < 1) continue;
    auto icon = buff_doll_icon::create(item->type());
    // The position counts the icons built so far, not the keys, so skipped records leave no gap:
    // three shown dolls stand at 0, 55 and 110.
    icon->set_x(static_cast<float>(ICON_STEP * static_cast<double>(icons_.size())));
    icon->set_remain_time(item->remain_sec());
    add_child(icon);
    icons_.push_back(std::move(icon));
  }
  show();
  return true;
}

void buff_doll_icon_group::set_visible_row(bool in_visible) {
  if (!in_visible) hide();
}

void buff_doll_icon_group::clear_icons() {
  for (auto& icon : icons_) icon->dispose();
  icons_.clear();
}

void buff_doll_icon_group::dispose() {
  if (is_disposed()) return;
  // The listeners go before the icons, since a late refresh event could otherwise build new icons
  // into a disposed row.
  sec_listener_.reset();
  refresh_listener_.reset();
  did_add_event_ = false;
  clear_icons();
  display_object_container::dispose();
}

}  // namespace vesk::contents::buff_doll::ui
