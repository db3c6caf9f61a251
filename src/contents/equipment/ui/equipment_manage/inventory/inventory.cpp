#include "contents/equipment/ui/equipment_manage/inventory/inventory.h"

#include <algorithm>
#include <any>

#include "common_lib/popup/popup_enums.h"
#include "contents/equipment/ui/capacity/equipment_capacity.h"
#include "contents/equipment/ui/reset/select/list/item.h"
#include "contents/equipment/ui/reset/select/list/list.h"
#include "logic/lang/lang_enum.h"
#include "platform/display/button.h"
#include "platform/display/texture_atlas.h"
#include "ui/common/align_btn/align_btn_equipment.h"
#include "ui/common/align_btn/obj/align_data.h"
#include "ui/common/list_obj.h"
#include "ui/gpu/decorator/scrollv_decorator.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::equipment_manage::inventory {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using grid_list = reset::select::list::list;
using grid_item = reset::select::list::item;
using common_lib::popup::popup_enums;
using ::vesk::logic::lang::lang_enum;
using ::vesk::ui::common::align_btn::align_btn_equipment;
using ::vesk::ui::common::align_btn::obj::align_data;

namespace {
constexpr double TOP_ROW_H = 40;
constexpr double BTN_W = 110;
constexpr double BTN_H = 34;
constexpr double LIST_Y = TOP_ROW_H + 6;
constexpr double LIST_W = grid_list::COLUMNS * (grid_item::WIDTH + grid_list::GAP);
constexpr float ALIGN_Y = 4;
}  // namespace

std::shared_ptr<inventory> inventory::create(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                             int32_t in_equipment_set_index) {
  auto out = platform::make_node<inventory>();
  out->atlas_ = in_atlas;
  out->equipment_set_index_ = in_equipment_set_index;
  out->build();
  return out;
}

void inventory::build() {
  if (!atlas_) return;
  capacity_ = capacity::equipment_capacity::create(atlas_->get_texture("equipment/count_bg"),
                                                   atlas_->get_texture("equipment/btn_plus_15"));
  if (capacity_) {
    capacity_->set_position(0, 4);
    add_child(capacity_);
  }
  const auto make_btn = [this](uint32_t in_caption, unsigned in_kind, double in_x) {
    auto tex = atlas_->get_texture("equipment/btn_select_sell");
    auto btn = kit::init_text_btn(
        this, tex, nullptr, true,
        [in_kind](const platform::common_event&) {
          ::vesk::ui::popup::gpu::popup_manager::getInstance().show(in_kind, std::any());
        },
        texts::text(in_caption), in_x, 2, 0, 0, BTN_W, BTN_H, 15, 0xFFFFFF);
    if (btn) texts::fit_placeholder(btn->btn().get(), atlas_, BTN_W, BTN_H);
    return btn;
  };
  btn_sell_ = make_btn(lang_enum::SELECT_SELL, popup_enums::POPUP_EQUIPMENT_SELECT_SELL, WIDTH - 2 * BTN_W - 8);
  btn_disassemble_ =
      make_btn(lang_enum::SELECT_DISASSEMBLE, popup_enums::POPUP_EQUIPMENT_SELECT_DISASSEMBLE, WIDTH - BTN_W);
}

bool inventory::init_etc() {
  if (!atlas_ || list_obj_) return true;
  const auto bg = atlas_->get_texture("align/bg_15h");
  const auto arrow = atlas_->get_texture("align/btn_arrow_15");
  const auto list_bg = atlas_->get_texture("align/list_bg");
  btn_align_ = align_btn_equipment::create(bg, arrow, list_bg, list_bg);
  // The list starts under the top row, or under the sort control when its pictures are
  // taller than the row (stand-in pictures), so that the two never overlap.
  double list_y = LIST_Y;
  if (btn_align_) {
    btn_align_->set_position(static_cast<float>(capacity::equipment_capacity::WIDTH + 10), ALIGN_Y);
    list_y = std::max(list_y, ALIGN_Y + static_cast<double>(btn_align_->height()) + 6);
  }
  list_obj_ = ::vesk::ui::common::list_obj::create();
  add_child(list_obj_);
  auto viewport = kit::make_list_bg(list_obj_.get(), 0, list_y, LIST_W, HEIGHT - list_y);
  auto grid = std::make_shared<grid_list>(list_obj_.get(), viewport);
  list_obj_->set_list(grid);
  list_obj_->set_scroll(std::make_shared<::vesk::ui::gpu::decorator::scrollv_decorator>(grid));

  if (btn_align_) {
    // Added after the list, so that its drop list opens above the items.
    add_child(btn_align_);
    // Grade, highest first; the first list comes with the first tab selection.
    (void)btn_align_->reset(false, 1, align_btn_equipment::TYPE_GRADE);
    std::weak_ptr<display_object> weak = weak_from_this();
    listeners_.push_back(
        platform::listen(*btn_align_, align_btn_equipment::EVENT_REFRESH, [weak](const platform::common_event& e) {
          auto self = std::static_pointer_cast<inventory>(weak.lock());
          const auto* order = e.get<align_data>();
          if (!self || self->is_disposed() || !order) return;
          (void)self->make_grid(order->type(), order->sort());
        }));
  }
  return true;
}

std::shared_ptr<grid_list> inventory::grid() const {
  return list_obj_ ? std::dynamic_pointer_cast<grid_list>(list_obj_->get_list()) : nullptr;
}

bool inventory::make_grid(int in_sort_kind, int in_direction) {
  if (!list_obj_) return false;
  const bool ok = list_obj_->make_list(
      atlas_, std::any(reset::select::list::request{equipment_type_, align_data(in_sort_kind, in_direction)}));
  list_obj_->refresh_scroll_rect();
  return ok;
}

bool inventory::refresh(int32_t in_equipment_type) {
  equipment_type_ = in_equipment_type;
  if (btn_align_)
    (void)make_grid(btn_align_->type(), btn_align_->sort_type());
  else
    (void)make_grid(align_btn_equipment::TYPE_GRADE, 1);
  if (capacity_) (void)capacity_->refresh();
  return true;
}

bool inventory::refresh_item(int32_t in_inventory_index) {
  if (in_inventory_index < 0) return false;
  if (auto g = grid()) (void)g->refresh_item(in_inventory_index);
  return true;
}

bool inventory::select_item(int32_t in_inventory_index) {
  if (in_inventory_index < 0) return false;
  if (auto g = grid()) (void)g->select_using_inventory_index(in_inventory_index);
  return true;
}

bool inventory::unselect_item() {
  if (auto g = grid()) (void)g->unselect();
  return true;
}

grid_item* inventory::get_equipment_slot(int32_t in_equipment_index) const {
  const auto g = grid();
  return g ? g->get_enable_slot(in_equipment_index) : nullptr;
}

void inventory::show() {
  set_visible(true);
  if (did_add_event_ || !list_obj_) return;
  did_add_event_ = true;
  (void)list_obj_->add_event();
}

void inventory::hide() {
  set_visible(false);
  if (!did_add_event_) return;
  did_add_event_ = false;
  if (list_obj_) (void)list_obj_->remove_event();
}

void inventory::dispose() {
  if (is_disposed()) return;
  hide();
  listeners_.clear();
  if (list_obj_) list_obj_->dispose();
  list_obj_ = kit::clear_sprite(list_obj_);
  btn_align_ = platform::dispose(btn_align_);
  capacity_ = platform::dispose(capacity_);
  btn_sell_ = kit::clear_text_btn(btn_sell_);
  btn_disassemble_ = kit::clear_text_btn(btn_disassemble_);
  atlas_.reset();
  display_object_container::dispose();
}

}  // namespace vesk::contents::equipment::ui::equipment_manage::inventory
