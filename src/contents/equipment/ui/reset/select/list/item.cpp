#include "contents/equipment/ui/reset/select/list/item.h"

#include "contents/equipment/logic/info/equipment_info.h"
#include "contents/equipment/ui/reset/select/list/list.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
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
    : list_item(std::move(in_atlas), in_owner), grid_(in_owner) {}

void item::init() {
  auto* l = layer_.get();
  // The whole cell is the hit area; its face is the empty slot.
  btn_ = kit::init_btn_using_texture(
      l, kit::solid_texture(static_cast<int>(WIDTH) - 4, static_cast<int>(HEIGHT) - 4, 0x2A2E3C), nullptr,
      alive_.guard([this](const platform::common_event&) { on_tap(); }), 2, 2);
  pic_ = vesk::ui::common::pic::pic_equipment_with_bg::create();
  pic_->set_scale_x(PIC_SCALE);
  pic_->set_scale_y(PIC_SCALE);
  pic_->set_position(4, 4);
  pic_->set_touchable(false);
  l->add_child(pic_);
  img_select_ = kit::init_img_using_texture(
      l, kit::solid_texture(static_cast<int>(WIDTH), static_cast<int>(HEIGHT), 0xFFD200), 0, 0);
  if (img_select_) {
    img_select_->set_alpha(0.35f);
    img_select_->set_touchable(false);
  }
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
  kit::set_visible(img_select_.get(), is_select_);
  return true;
}

void item::select() {
  is_select_ = true;
  kit::set_visible(img_select_.get(), true);
}

void item::unselect() {
  is_select_ = false;
  kit::set_visible(img_select_.get(), false);
}

void item::on_tap() {
  if (!enable_click_list() || !grid_) return;
  (void)grid_->select(this);
}

bool item::clear() {
  alive_.renew();
  btn_ = kit::clear_btn(btn_);
  pic_ = platform::dispose(pic_);
  img_select_ = kit::clear_img(img_select_, true);
  return list_item::clear();
}

}  // namespace vesk::contents::equipment::ui::reset::select::list
