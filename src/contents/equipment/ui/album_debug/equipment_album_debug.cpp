/*
 * Joins a tab bar, a grid of records and a dressed model in one window. A tab event reaches
 * on_select, which rebuilds the grid for that type. A tapped cell stores its record through
 * set_tapped_cell and then opens the join, whose callbacks read that record back; the model is
 * dressed through an event of the equipment manager. The tab listener lives as long as the
 * contents, while the manager listener is held only between show and hide.
 */
#include "contents/equipment/ui/album_debug/equipment_album_debug.h"

#include "common_lib/popup/popup_enums.h"
#include "contents/equipment/api/equipment_screens.h"
#include "contents/equipment/logic/base_data/equipment_base_data.h"
#include "contents/equipment/logic/data/equipment_data.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/ui/album_debug/list/list.h"
#include "contents/equipment/ui/album_debug/tab/tab_list.h"
#include "contents/equipment/ui/equipment_choice/list/item.h"
#include "logic/enums.h"
#include "obj/hero/logic/hero_manager.h"
#include "obj/hero/ui/hero.h"
#include "obj/unit/model/dress_lookup.h"
#include "obj/unit/model/unit_model_abstract.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "ui/common/list_obj.h"
#include "ui/gpu/list/list.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::album_debug {

using kit = ::vesk::ui::util::gpu::util;
namespace eq = ::vesk::contents::equipment::logic;

// The tab row above the grid.
constexpr double TAB_Y = 16;

equipment_album_debug::equipment_album_debug(int in_type, bool in_is_auto_remove)
    : catalogue_popup(in_type, in_is_auto_remove) {}

void equipment_album_debug::init_contents() {
  init_group();
  const double w = ::vesk::logic::enums::WIDTH;
  const double h = ::vesk::logic::enums::HEIGHT;
  add_panel();
  tab_list_ = tab::tab_list::create(atlas_);
  tab_list_->set_position(static_cast<float>(PAD), static_cast<float>(TAB_Y));
  group_->add_child(tab_list_);
  // The callbacks below hold the window weakly, so neither the listeners nor the join keep it
  // alive after its owner lets go.
  std::weak_ptr<equipment_album_debug> weak = self<equipment_album_debug>();
  child_listeners_.push_back(platform::listen(
      *tab_list_, tab::tab_list::EVENT_SELECT,
      platform::weak_call(weak, [](equipment_album_debug& in_self, const platform::common_event& in_event) {
        if (const int* t = in_event.get<int>()) in_self.on_select(*t);
      })));
  // The grid gets the width left of the model strip, less PAD on both sides.
  add_grid(w - MODEL_WIDTH - 2 * PAD, [](::vesk::ui::common::list_obj* in_holder, auto in_viewport) {
    return std::make_shared<list::list>(in_holder, std::move(in_viewport));
  });
  // The strip is MODEL_WIDTH - PAD wide and starts at w - MODEL_WIDTH, so PAD stays free at the
  // right edge of the screen.
  img_model_ = kit::init_img_using_texture(
      group_.get(),
      kit::solid_texture(static_cast<int>(MODEL_WIDTH - PAD), static_cast<int>(h - GRID_Y - PAD), 0x2A2A2A),
      w - MODEL_WIDTH, GRID_Y);
  // The heroine in the active loadout, feet in the lower half of the strip.
  model_ = platform::make_node<::vesk::obj::hero::ui::hero>(
      ::vesk::obj::hero::logic::hero_manager::getInstance().make_default_make_data(true, -1));
  // This x is the middle of the strip: w - 300 + (300 - PAD) / 2 equals w - (300 + PAD) / 2. The y
  // lies 60% of the way down from GRID_Y to the bottom.
  model_->set_position(static_cast<float>(w - (MODEL_WIDTH + PAD) / 2),
                       static_cast<float>(GRID_Y + (h - GRID_Y) * 0.6));
  group_->add_child(model_);
  // The first cell stands for them all: a tap tells the window its record first.
  join_opener(
      CELL_JOIN,
      [weak]() -> std::shared_ptr<platform::display_object> {
        // The join gets the first cell's picture button, or null when the window is gone or the
        // grid has no usable cell.
        const auto self = weak.lock();
        const auto cells = self ? self->grid() : nullptr;
        const auto first = cells && cells->item_count() > 0
                               ? std::dynamic_pointer_cast<equipment_choice::list::item>(cells->get_item(0))
                               : nullptr;
        return first ? first->btn_pic() : nullptr;
      },
      ::vesk::common_lib::popup::popup_enums::POPUP_EQUIPMENT_BRIEF_NOT_HAVE,
      [weak] {
        const auto self = weak.lock();
        // The argument is built from the cell tapped last, whichever cell the join points at. A
        // missing call yields an empty any.
        const auto call =
            ::vesk::contents::equipment::api::screens().detail_call_equipment(self ? self->tapped_cell_ : -1, -1);
        return call ? call->arg : std::any();
      },
      [weak](const std::function<void()>& in_show) {
        // Nothing opens before a first tap, as tapped_cell_ starts at -1. The locked pointer also
        // keeps the window alive while in_show runs.
        if (const auto self = weak.lock(); self && self->tapped_cell_ >= 0) in_show();
      });
  add_close_btn();
  complete_init();
}

bool equipment_album_debug::show(const std::any& in_arg) {
  if (!show_catalogue(in_arg)) return false;
  std::weak_ptr<equipment_album_debug> weak = self<equipment_album_debug>();
  // The manager is a shared instance that outlives the window, so the handle is kept apart from
  // child_listeners_ and released in hide as well as in dispose.
  overview_listener_ = platform::listen(
      eq::equipment_manager::getInstance(), eq::equipment_manager::EVENT_SHOW_OVERVIEW_IN_MODEL,
      platform::weak_call(weak, [](equipment_album_debug& in_self, const platform::common_event& in_event) {
        if (const int* index = in_event.get<int>()) (void)in_self.show_overview_in_model(*index);
      }));
  add_event();
  // The tab listener has been in place since init_contents, so choosing the weapons here can fill
  // the grid.
  tab_list_->reset(tab::tab_list::TAB_WEAPON);
  return true;
}

bool equipment_album_debug::hide(bool in_use_tween) {
  // Released before the base class hides the window, so the model is not dressed during a closing
  // tween.
  overview_listener_.reset();
  return popup::hide(in_use_tween);
}

void equipment_album_debug::on_select(int in_tab) {
  // A negative type or a missing list holder leaves both the shown type and the grid as they were.
  if (in_tab < 0 || !list_obj_) return;
  shown_type_ = in_tab;
  // The type travels as an int inside the any, the type the grid's make expects.
  list_obj_->make_list(atlas_, std::any(static_cast<int>(in_tab)));
  list_obj_->refresh_scroll_rect();
}

bool equipment_album_debug::show_overview_in_model(int32_t in_equipment_index) {
  // The lookup goes from record to base to dress. A gap at any step returns false before the model
  // is touched, so it keeps what it wears.
  auto& manager = eq::equipment_manager::getInstance();
  const auto record = manager.get_data(in_equipment_index);
  const auto base = record ? manager.get_base_data(record->base_index()) : nullptr;
  const auto* dress = base ? ::vesk::obj::unit::model::joined_dress_lookup().dress(base->dress_index()) : nullptr;
  if (!dress || !model_ || !model_->model()) return false;
  // The active loadout's other parts first, then the record's dress on its own part (with
  // the stone decoration of its base).
  (void)model_->reset_equip(base->type());
  return model_->set_equip(record->base_index(), dress);
}

void equipment_album_debug::dispose() {
  // A second call ends here. The listeners go first, so no event can reach the window while its
  // parts are being taken down.
  if (is_disposed()) return;
  overview_listener_.reset();
  child_listeners_.clear();
  tab_list_ = kit::clear_sprite(tab_list_);
  img_model_ = kit::clear_img(img_model_, true);
  if (model_) model_->dispose();
  model_.reset();
  shown_type_ = -1;
  catalogue_popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_EQUIPMENT_ALBUM_DEBUG, .make = make_window<equipment_album_debug>, .atlas_file = "pet_manage",
                  .atlas_folder = "contents/pet_manage/")

}  // namespace vesk::contents::equipment::ui::album_debug
