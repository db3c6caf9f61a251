/*
 * Turns one level record into a picture inside a list cell. set_info() just stores the record;
 * refresh() looks up the mission's base data, picks a picture of that kind and gives it the index
 * and the clear value. The picture lives on between refreshes while the kind stays the same, and
 * clear() drops both record and picture.
 */
#include "contents/mission/ui/mission_home/mission_complete/list/item.h"

#include "contents/mission/logic/mission/data/mission_data.h"
#include "contents/mission/logic/mission/mission_manager.h"
#include "contents/mission/ui/mission_pic/mission_pic_abstract.h"
#include "contents/mission/ui/mission_pic/mission_pic_factory.h"
#include "platform/display/display_object_container.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::mission::ui::mission_home::mission_complete::list {

using kit = ::vesk::ui::util::gpu::util;
namespace mission_logic = vesk::contents::mission::logic::mission;

bool item::set_info(const std::any& in_data) {
  // The pointer form of any_cast gives null for any other type instead of throwing, and the
  // earlier record then stays in place.
  const auto* row = std::any_cast<std::shared_ptr<mission_logic::data::mission_data>>(&in_data);
  if (!row) return false;
  data_ = *row;
  return true;
}

bool item::refresh() {
  if (!layer_ || !data_ || is_strong_auto_move()) return false;
  const auto base = mission_logic::mission_manager::getInstance().get_base_data(data_->base_index());
  // Missing base data counts as kind -1, so a picture of any other kind is removed, and the
  // factory may give nothing back.
  const int kind = base ? base->type() : -1;
  // A cell going from kind 2 to kind 5 loses its picture here and gets a new one below; from 2 to
  // 2 it keeps the picture and receives new values.
  if (pic_ && pic_->type() != kind) pic_ = kit::clear_sprite(pic_);
  if (!pic_) {
    pic_ = mission_pic::mission_pic_factory::make(kind);
    if (pic_) layer_->add_child(pic_);
  }
  if (pic_) (void)pic_->set_info(data_->base_index(), data_->clear_value());
  return true;
}

bool item::reset_for_moving() {
  if (pic_) (void)pic_->reset_loading();
  return list_item::reset_for_moving();
}

bool item::clear() {
  data_.reset();
  pic_ = kit::clear_sprite(pic_);
  return list_item::clear();
}

}  // namespace vesk::contents::mission::ui::mission_home::mission_complete::list
