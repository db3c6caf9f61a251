/*
 * Turns the list of owned animals into a row of icons. refresh drops the old icons, picks the buff
 * animals by their table rows and places a new icon for each, in owned order. clear_icons serves
 * both the rebuild and the final dispose.
 */
#include "contents/animal/ui/animal_buff_icon_group.h"

#include "contents/animal/ui/animal_buff_icon.h"
#include "obj/animal/logic/data/animal_data.h"
#include "obj/animal/logic/data/animal_enum.h"
#include "obj/animal/logic/info/animal_info_manager.h"
#include "obj/animal/logic/util/animal_manager.h"

namespace vesk::contents::animal::ui {

std::shared_ptr<animal_buff_icon_group> animal_buff_icon_group::create() {
  auto group = platform::make_node<animal_buff_icon_group>();
  group->refresh();
  return group;
}

bool animal_buff_icon_group::refresh() {
  clear_icons();
  const auto& owned = obj::animal::logic::info::animal_info_manager::getInstance().index_vec();
  // The old icons are already gone here, so hiding leaves an empty row behind.
  if (owned.empty()) {
    hide();
    return true;
  }
  auto& table = obj::animal::logic::util::animal_manager::getInstance();
  for (const int index : owned) {
    const auto row = table.get_data(index);
    // Only buff animals with buff abilities in their table row.
    if (!row || row->type() != obj::animal::logic::data::animal_enum::TYPE_BUFF || !row->buff_ability_vec() ||
        row->buff_ability_vec()->empty())
      continue;
    auto icon = animal_buff_icon::create(index);
    // The position counts icons made so far, not animals visited, so skipped animals leave no
    // hole: if only the first and third owned qualify, they stand at 0 and 55.
    icon->set_x(static_cast<float>(ICON_STEP * static_cast<double>(icons_.size())));
    add_child(icon);
    icons_.push_back(std::move(icon));
  }
  show();
  return true;
}

void animal_buff_icon_group::set_visible_row(bool in_visible) {
  if (!in_visible) hide();
}

void animal_buff_icon_group::clear_icons() {
  for (auto& icon : icons_) icon->dispose();
  icons_.clear();
}

void animal_buff_icon_group::dispose() {
  if (is_disposed()) return;
  clear_icons();
  display_object_container::dispose();
}

}  // namespace vesk::contents::animal::ui
