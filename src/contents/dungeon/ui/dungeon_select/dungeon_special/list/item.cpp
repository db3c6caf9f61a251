/*
 * Holds one dungeon's card contents inside a list slot. set_info only records the dungeon, and the
 * following refresh builds or updates the contents through the card registry.
 */
#include "contents/dungeon/ui/dungeon_select/dungeon_special/list/item.h"

#include "contents/dungeon/ui/dungeon_select/dungeon_special/list/card_registry.h"
#include "contents/dungeon/ui/dungeon_select/dungeon_special/list/contents/contents_abstract.h"
#include "platform/display/display_object_container.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::dungeon::ui::dungeon_select::dungeon_special::list {

bool item::set_info(const std::any& in_data) {
  // A payload of another type than int32_t is ignored as well, so the type must match exactly.
  if (const auto* dungeon = std::any_cast<int32_t>(&in_data)) dungeon_index_ = *dungeon;
  return true;
}

bool item::refresh() {
  if (dungeon_index_ < 0 || !layer_ || is_strong_auto_move()) return false;
  // The same dungeon keeps its contents and only updates them; another one has them disposed
  // before the registry makes new ones.
  if (contents_ && contents_->dungeon_index() == dungeon_index_) return contents_->set_info();
  if (contents_) contents_->dispose();
  contents_ = ::vesk::ui::util::gpu::util::clear_sprite(contents_);
  contents_ = side_dungeon_card_registry::make(dungeon_index_, atlas_, this);
  if (contents_) layer_->add_child(contents_);
  return true;
}

bool item::clear() {
  if (contents_) contents_->dispose();
  contents_ = ::vesk::ui::util::gpu::util::clear_sprite(contents_);
  // With -1, refresh returns false until set_info names a dungeon again.
  dungeon_index_ = -1;
  return list_item::clear();
}

}  // namespace vesk::contents::dungeon::ui::dungeon_select::dungeon_special::list
