/*
 * Frames a scrolling grid of choices and links its cells to the window a tap opens. init_contents
 * builds the frame, the list holder and the join; show then fills the grid for the card type. A
 * tapped cell stores its record in tapped_cell_ and runs the join, which reads it back as the
 * argument. Texts, grid, target window and the step after the build come from virtual methods, so
 * a derived window can reuse the whole flow.
 */
#include "contents/equipment/ui/equipment_choice/equipment_choice.h"

#include <functional>

#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/ui/equipment_choice/list/item.h"
#include "contents/equipment/ui/equipment_choice/list/list.h"
#include "contents/equipment/ui/screen_text.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/text_field.h"
#include "ui/common/list_obj.h"
#include "ui/gpu/decorator/scrollv_decorator.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::equipment_choice {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;

namespace {
constexpr double LIST_X = 20;
constexpr double LIST_Y = 100;
}  // namespace

equipment_choice::equipment_choice(int in_type, bool in_is_auto_remove)
    : screen_popup(in_type, in_is_auto_remove, "pet_choice", "contents/pet_choice/") {}

void equipment_choice::init_contents() {
  init_group();
  // The virtual keys are read here and not in the constructor, where a derived class's overrides
  // would not yet apply.
  build_frame(WIDTH, HEIGHT, screen_text::text(title_key()));
  txt_desc_ = kit::init_text(group_.get(), 20, 56, WIDTH - 40, 36, 17, 0xCCCCCC, texts::font(), "center", "center");
  kit::set_text(txt_desc_.get(), screen_text::text(desc_key()));
  list_obj_ = ::vesk::ui::common::list_obj::create();
  group_->add_child(list_obj_);
  // The viewport is 660 by 520: the side margins take 20 each, and 100 above and 20 below are left
  // free.
  auto viewport = kit::make_list_bg(list_obj_.get(), LIST_X, LIST_Y, WIDTH - 2 * LIST_X, HEIGHT - LIST_Y - 20);
  auto rows = make_grid(viewport);
  list_obj_->set_list(rows);
  list_obj_->set_scroll(std::make_shared<::vesk::ui::gpu::decorator::scrollv_decorator>(rows));
  // The join's callbacks hold the window weakly and look up the grid, the first cell and the
  // tapped record when they run, since the grid has no cells yet at this point. With no window,
  // grid or cell the button lookup gives null.
  std::weak_ptr<equipment_choice> weak = self<equipment_choice>();
  join_opener(
      CELL_JOIN,
      [weak]() -> std::shared_ptr<platform::display_object> {
        const auto self = weak.lock();
        const auto cells = self ? self->grid() : nullptr;
        const auto first =
            cells && cells->item_count() > 0 ? std::dynamic_pointer_cast<list::item>(cells->get_item(0)) : nullptr;
        return first ? first->btn_pic() : nullptr;
      },
      cell_opens(),
      [weak] {
        // The argument is the record the cell stored just before it ran the join, so the cell must
        // set it first.
        const auto self = weak.lock();
        return std::any(static_cast<int>(self ? self->tapped_cell_ : -1));
      },
      // A cell without a record opens nothing.
      [weak](const std::function<void()>& in_show) {
        if (const auto self = weak.lock(); self && self->tapped_cell_ >= 0) in_show();
      });
  complete_init();
}

bool equipment_choice::show(const std::any& in_arg) {
  // Stored before the base show, as the grid is built from it below. Without an argument the
  // earlier card type is used again, which is -1 on a new popup.
  if (in_arg.has_value()) card_type_ = screen_text::int_arg(in_arg);
  if (!popup::show(in_arg)) return false;
  // An empty grid leaves the popup open with its close button.
  on_built(list_obj_->make_list(atlas_, std::any(static_cast<int>(card_type_))));
  // The scroll area is refreshed after the grid is filled, so that it can follow the new content.
  list_obj_->refresh_scroll_rect();
  add_event();
  return true;
}

std::shared_ptr<::vesk::ui::gpu::list::list> equipment_choice::make_grid(
    std::shared_ptr<platform::display_object_container> in_viewport) {
  return std::make_shared<list::list>(list_obj_.get(), std::move(in_viewport));
}

// A card type that lists nothing leaves the manager's earlier value in place.
void equipment_choice::on_built(bool in_is_listed) {
  if (in_is_listed) logic::equipment_manager::getInstance().set_temp_pick_card_type(card_type_);
}

unsigned equipment_choice::cell_opens() const { return list::item::OPENS; }

std::shared_ptr<::vesk::ui::gpu::list::list> equipment_choice::grid() const {
  return list_obj_ ? list_obj_->get_list() : nullptr;
}

void equipment_choice::dispose() {
  if (is_disposed()) return;
  txt_desc_ = kit::clear_text(txt_desc_);
  // The holder is disposed before its sprite is cleared, because clearing replaces the pointer
  // needed for that call.
  if (list_obj_) list_obj_->dispose();
  list_obj_ = kit::clear_sprite(list_obj_);
  card_type_ = -1;
  tapped_cell_ = -1;
  screen_popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_EQUIPMENT_CHOICE, .make = make_window<equipment_choice>, .atlas_file = "pet_choice",
                  .atlas_folder = "contents/pet_choice/")

}  // namespace vesk::contents::equipment::ui::equipment_choice
