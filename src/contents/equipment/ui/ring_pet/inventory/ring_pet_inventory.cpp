#include "contents/equipment/ui/ring_pet/inventory/ring_pet_inventory.h"

#include <algorithm>
#include <any>

#include "common_lib/popup/popup_enums.h"
#include "contents/equipment/logic/equipment_enum.h"
#include "contents/equipment/ui/capacity/equipment_capacity.h"
#include "contents/equipment/ui/reset/select/list/item.h"
#include "contents/equipment/ui/reset/select/list/list.h"
#include "contents/equipment/ui/ring_pet/inventory/list.h"
#include "contents/equipment/ui/ring_pet/inventory/ring_pet_capacity.h"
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

namespace vesk::contents::equipment::ui::ring_pet::inventory {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using common_lib::popup::popup_enums;
using ::vesk::logic::lang::lang_enum;
using ::vesk::ui::common::align_btn::align_btn_equipment;
using ::vesk::ui::common::align_btn::obj::align_data;

namespace {
constexpr double INVEN_TOP_ROW_H = 40;
constexpr double INVEN_BTN_W = 110;
constexpr double INVEN_BTN_H = 34;
constexpr float INVEN_ALIGN_Y = 4;
}  // namespace

std::shared_ptr<ring_pet_inventory> ring_pet_inventory::create(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                                               kind in_kind) {
  auto out = platform::make_node<ring_pet_inventory>();
  out->atlas_ = in_atlas;
  out->kind_ = in_kind;
  out->build();
  return out;
}

void ring_pet_inventory::build() {
  if (!atlas_) return;
  const auto bg = atlas_->get_texture("inven/count_bg");
  const auto plus = atlas_->get_texture("inven/btn_plus_15");
  if (kind_ == kind::ring_pet)
    capacity_ = ring_pet_capacity::create(bg, plus);
  else
    capacity_ = capacity::equipment_capacity::create(bg, plus);
  if (capacity_) {
    capacity_->set_position(0, 4);
    add_child(capacity_);
  }
  const auto make_btn = [this](uint32_t in_caption, unsigned in_kind, double in_x) {
    auto btn = kit::init_text_btn(
        this, atlas_->get_texture("inven/btn_select_sell"), nullptr, true,
        [in_kind](const platform::common_event&) {
          ::vesk::ui::popup::gpu::popup_manager::getInstance().show(in_kind, std::any());
        },
        texts::text(in_caption), in_x, 2, 0, 0, INVEN_BTN_W, INVEN_BTN_H, 15, 0xFFFFFF);
    if (btn) texts::fit_placeholder(btn->btn().get(), atlas_, INVEN_BTN_W, INVEN_BTN_H);
    return btn;
  };
  const bool ring_pets = kind_ == kind::ring_pet;
  btn_sell_ = make_btn(lang_enum::SELECT_SELL,
                       ring_pets ? popup_enums::POPUP_RING_PET_SELECT_SELL : popup_enums::POPUP_EQUIPMENT_SELECT_SELL,
                       WIDTH - 2 * INVEN_BTN_W - 8);
  btn_disassemble_ = make_btn(
      lang_enum::SELECT_DISASSEMBLE,
      ring_pets ? popup_enums::POPUP_RING_PET_SELECT_DISASSEMBLE : popup_enums::POPUP_EQUIPMENT_SELECT_DISASSEMBLE,
      WIDTH - INVEN_BTN_W);
}

bool ring_pet_inventory::init_etc() {
  if (!atlas_ || list_obj_) return list_obj_ != nullptr;
  const auto list_bg = atlas_->get_texture("align/list_bg");
  btn_align_ = align_btn_equipment::create(atlas_->get_texture("align/bg_15h"),
                                           atlas_->get_texture("align/btn_arrow_15"), list_bg, list_bg);
  // Under the top row, or under the sort control when its pictures are taller.
  double list_y = INVEN_TOP_ROW_H + 6;
  if (btn_align_) {
    btn_align_->set_position(static_cast<float>(capacity::stat_obj_capacity::WIDTH + 10), INVEN_ALIGN_Y);
    list_y = std::max(list_y, INVEN_ALIGN_Y + static_cast<double>(btn_align_->height()) + 6);
  }
  list_obj_ = ::vesk::ui::common::list_obj::create();
  add_child(list_obj_);
  std::shared_ptr<::vesk::ui::gpu::list::list> grid;
  if (kind_ == kind::ring_pet) {
    const double w = list::COLUMNS * (item::WIDTH + list::GAP);
    grid = std::make_shared<list>(list_obj_.get(), kit::make_list_bg(list_obj_.get(), 0, list_y, w, HEIGHT - list_y));
  } else {
    namespace rings = ::vesk::contents::equipment::ui::reset::select::list;
    const double w = rings::list::COLUMNS * (rings::item::WIDTH + rings::list::GAP);
    grid = std::make_shared<rings::list>(list_obj_.get(),
                                         kit::make_list_bg(list_obj_.get(), 0, list_y, w, HEIGHT - list_y));
  }
  list_obj_->set_list(grid);
  list_obj_->set_scroll(std::make_shared<::vesk::ui::gpu::decorator::scrollv_decorator>(grid));
  if (btn_align_) {
    // Added after the list, so that its drop list opens above the items.
    add_child(btn_align_);
    (void)btn_align_->reset(false, 1, align_btn_equipment::TYPE_GRADE);
    std::weak_ptr<display_object> weak = weak_from_this();
    listeners_.push_back(
        platform::listen(*btn_align_, align_btn_equipment::EVENT_REFRESH, [weak](const platform::common_event& e) {
          auto self = std::static_pointer_cast<ring_pet_inventory>(weak.lock());
          const auto* order = e.get<align_data>();
          if (!self || self->is_disposed() || !order) return;
          (void)self->make_list(order->type(), order->sort());
        }));
  }
  if (did_add_event_) (void)list_obj_->add_event();
  return true;
}

bool ring_pet_inventory::make_list(int in_sort_kind, int in_direction) {
  if (!list_obj_) return false;
  const align_data order(in_sort_kind, in_direction);
  const bool ok =
      kind_ == kind::ring_pet
          ? list_obj_->make_list(atlas_, std::any(request{order}))
          : list_obj_->make_list(atlas_, std::any(::vesk::contents::equipment::ui::reset::select::list::request{
                                             static_cast<int>(logic::equipment_enum::TYPE_RING), order}));
  list_obj_->refresh_scroll_rect();
  return ok;
}

bool ring_pet_inventory::refresh() {
  if (btn_align_)
    (void)make_list(btn_align_->type(), btn_align_->sort_type());
  else
    (void)make_list(align_btn_equipment::TYPE_GRADE, 1);
  if (capacity_) (void)capacity_->refresh();
  return true;
}

bool ring_pet_inventory::set_list_info(int32_t in_pet_index, int32_t in_dungeon_index) {
  if (!list_obj_) return false;
  pet_index_ = in_pet_index;
  dungeon_index_ = in_dungeon_index;
  if (auto grid = std::dynamic_pointer_cast<list>(list_obj_->get_list())) {
    grid->pet_index = in_pet_index;
    grid->dungeon_index = in_dungeon_index;
  }
  return true;
}

bool ring_pet_inventory::unselect_item() {
  if (!list_obj_) return false;
  if (auto grid = std::dynamic_pointer_cast<list>(list_obj_->get_list())) return grid->unselect();
  if (auto grid =
          std::dynamic_pointer_cast<::vesk::contents::equipment::ui::reset::select::list::list>(list_obj_->get_list()))
    return grid->unselect();
  return false;
}

void ring_pet_inventory::reset_list_rect() {
  if (list_obj_) (void)list_obj_->refresh_scroll_rect();
}

void ring_pet_inventory::show() {
  set_visible(true);
  if (did_add_event_) return;
  did_add_event_ = true;
  if (list_obj_) (void)list_obj_->add_event();
  if (capacity_) (void)capacity_->add_event();
}

void ring_pet_inventory::hide() {
  set_visible(false);
  if (!did_add_event_) return;
  did_add_event_ = false;
  if (list_obj_) (void)list_obj_->remove_event();
  if (capacity_) (void)capacity_->remove_event();
}

void ring_pet_inventory::dispose() {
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

}  // namespace vesk::contents::equipment::ui::ring_pet::inventory
