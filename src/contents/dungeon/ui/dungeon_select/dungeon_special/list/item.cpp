#include "contents/dungeon/ui/dungeon_select/dungeon_special/list/item.h"

#include "contents/dungeon/ui/dungeon_select/dungeon_special/list/contents/contents_bolteron.h"
#include "contents/dungeon/ui/dungeon_select/dungeon_special/list/contents/contents_time_attack.h"
#include "platform/display/display_object_container.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::dungeon::ui::dungeon_select::dungeon_special::list {

bool item::set_info(const std::any& in_data) {
  if (const auto* t = std::any_cast<int>(&in_data)) type_ = *t;
  return true;
}

bool item::refresh() {
  if (type_ < 0 || !layer_ || is_strong_auto_move()) return false;
  if (contents_ && contents_->type() == type_) return contents_->set_info();
  if (contents_) contents_->dispose();
  contents_ = ::vesk::ui::util::gpu::util::clear_sprite(contents_);
  if (type_ == TYPE_BOLTERON)
    contents_ = contents::contents_bolteron::create(type_, atlas_, this, 31);
  else if (type_ == TYPE_TIME_ATTACK)
    contents_ = contents::contents_time_attack::create(type_, atlas_, this, 33);
  if (contents_) layer_->add_child(contents_);
  return true;
}

bool item::clear() {
  if (contents_) contents_->dispose();
  contents_ = ::vesk::ui::util::gpu::util::clear_sprite(contents_);
  type_ = -1;
  return list_item::clear();
}

}  // namespace vesk::contents::dungeon::ui::dungeon_select::dungeon_special::list
