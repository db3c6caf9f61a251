#include "contents/equipment/ui/reset/select/list/item.h"

#include "contents/equipment/logic/info/equipment_info.h"
#include "contents/equipment/ui/reset/select/list/list.h"
#include "ui/common/pic/pic_equipment_with_bg.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::reset::select::list {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;

namespace {
constexpr float PIC_SCALE = 0.75f;
}

item::item(std::shared_ptr<platform::texture_atlas> in_atlas, list* in_owner)
    : pick_cell(std::move(in_atlas), in_owner, in_owner) {}

void item::init() {
  auto* l = layer_.get();
  // The whole cell is the hit area; its face is the empty slot.
  add_face(static_cast<int>(WIDTH) - 4, static_cast<int>(HEIGHT) - 4, 2, 2);
  pic_ = vesk::ui::common::pic::pic_equipment_with_bg::create();
  pic_->set_scale_x(PIC_SCALE);
  pic_->set_scale_y(PIC_SCALE);
  pic_->set_position(4, 4);
  pic_->set_touchable(false);
  l->add_child(pic_);
  add_cover(static_cast<int>(WIDTH), static_cast<int>(HEIGHT), 0.35f);
  (void)refresh();
}

bool item::set_info(const std::any& in_data) {
  const auto* data = std::any_cast<cell_data>(&in_data);
  if (!data) return false;
  const auto& info = data->item;
  inventory_index_ = info ? info->inventory_index() : -1;
  equipment_index_ = info ? info->equipment_index() : -1;
  base_index_ = info ? info->base_index() : -1;
  grade_ = info ? info->grade() : -1;
  is_select_ = false;
  (void)refresh();
  return true;
}

bool item::refresh() {
  if (!layer_) return false;
  if (pic_) {
    pic_->set_visible(inventory_index_ >= 0);
    if (inventory_index_ >= 0) pic_->set_info(equipment_index_, base_index_, grade_);
  }
  show_cover();
  return true;
}

bool item::clear() {
  pic_ = platform::dispose(pic_);
  return pick_cell::clear();
}

}  // namespace vesk::contents::equipment::ui::reset::select::list
