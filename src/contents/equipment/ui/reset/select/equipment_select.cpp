/*
 * Builds the picking side of the popup: texts, a type control, a sort control and a scrolling
 * grid. create draws the fixed parts, init_etc adds the grid and both controls, and set_info fills
 * the grid and the description for a reset type. Later a refresh event from either control
 * rebuilds the grid through the same make_grid, which packs the equipment type of one control and
 * the order of the other into a single request.
 */
#include "contents/equipment/ui/reset/select/equipment_select.h"

#include <string>

#include "contents/equipment/ui/reset/select/list/item.h"
#include "contents/equipment/ui/reset/select/list/list.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/common/align_btn/align_btn_equipment.h"
#include "ui/common/align_btn/align_btn_equipment_type.h"
#include "ui/common/align_btn/obj/align_data.h"
#include "ui/common/list_obj.h"
#include "ui/gpu/decorator/scrollv_decorator.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::reset::select {

using kit = vesk::ui::util::gpu::util;
using texts = vesk::ui::popups::popups_util;
using vesk::logic::lang::lang_enum;
using vesk::ui::common::align_btn::align_btn_equipment;
using vesk::ui::common::align_btn::align_btn_equipment_type;
using vesk::ui::common::align_btn::obj::align_data;

namespace {
constexpr double LIST_X = 18;
constexpr double LIST_Y = 178;
// Each column counts a cell and a gap, so one gap is left after the last column too.
constexpr double LIST_WIDTH = list::list::COLUMNS * (list::item::WIDTH + list::list::GAP);
// 560 - 178 - 16 gives a window 366 high, with 16 left free below it.
constexpr double LIST_HEIGHT = equipment_select::HEIGHT - LIST_Y - 16;
}  // namespace

std::shared_ptr<equipment_select> equipment_select::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto pane = platform::make_node<equipment_select>();
  pane->build(in_atlas);
  return pane;
}

void equipment_select::build(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  // Without an atlas nothing is built, and since atlas_ stays null, init_etc returns at once as
  // well.
  if (!in_atlas) return;
  atlas_ = in_atlas;
  img_bg_ = kit::init_img(this, atlas_, "equipment_info/bg");
  texts::fit_placeholder(img_bg_.get(), atlas_, WIDTH, HEIGHT);
  img_line_ = kit::init_img(this, atlas_, "equipment_info/line", 16, 58);
  texts::fit_placeholder(img_line_.get(), atlas_, WIDTH - 32, 2);
  txt_title_ = kit::init_text(this, 16, 12, WIDTH - 32, 40, 24, 0xFFFFFF, texts::font(), "left", "center");
  kit::set_text(txt_title_.get(), texts::text(lang_enum::EQUIPMENT_RESET_SELECT));
  txt_desc_ = kit::init_text(this, 16, 66, WIDTH - 32, 66, 15, 0xDDDDDD, texts::font(), "left", "top");
}

void equipment_select::init_etc() {
  // The test on list_obj_ makes a second call harmless: the grid, the controls and their listeners
  // are made once.
  if (!atlas_ || list_obj_) return;
  list_obj_ = vesk::ui::common::list_obj::create();
  add_child(list_obj_);
  auto viewport = kit::make_list_bg(list_obj_.get(), LIST_X, LIST_Y, LIST_WIDTH, LIST_HEIGHT);
  // The holder and the scroll share this one grid; grid() gets it back from the holder with a
  // cast.
  auto grid = std::make_shared<list::list>(list_obj_.get(), viewport);
  list_obj_->set_list(grid);
  list_obj_->set_scroll(std::make_shared<vesk::ui::gpu::decorator::scrollv_decorator>(grid));

  const auto bg = atlas_->get_texture("align/bg_15h");
  const auto arrow = atlas_->get_texture("align/btn_arrow_15");
  const auto list_bg = atlas_->get_texture("align/list_bg");
  btn_type_ = align_btn_equipment_type::create(bg, arrow, list_bg, list_bg);
  btn_sort_ = align_btn_equipment::create(bg, arrow, list_bg, list_bg);
  // Both controls take their defaults before any listener is joined, so an event sent meanwhile
  // would not build the grid. The first build is left to set_info.
  if (btn_type_) {
    btn_type_->set_position(static_cast<float>(LIST_X), static_cast<float>(LIST_Y - 42));
    add_child(btn_type_);
    (void)btn_type_->reset(false, 1, align_btn_equipment_type::TYPE_WEAPON);
  }
  if (btn_sort_) {
    btn_sort_->set_position(static_cast<float>(WIDTH / 2 + 10), static_cast<float>(LIST_Y - 42));
    add_child(btn_sort_);
    (void)btn_sort_->reset(false, 1, align_btn_equipment::TYPE_GRADE);
  }
  // The listeners are kept in this pane, so they hold it weakly and check that it is still there
  // and not disposed.
  std::weak_ptr<display_object> weak = weak_from_this();
  if (btn_type_) {
    // Only the type matters here: the order is the sort control's.
    listeners_.push_back(
        platform::listen(*btn_type_, align_btn_equipment_type::EVENT_REFRESH, [weak](const platform::common_event&) {
          auto self = std::static_pointer_cast<equipment_select>(weak.lock());
          if (!self || self->is_disposed()) return;
          (void)self->make_grid(self->current_type(), self->btn_sort_->type(), self->btn_sort_->sort_type());
        }));
  }
  if (btn_sort_) {
    listeners_.push_back(
        platform::listen(*btn_sort_, align_btn_equipment::EVENT_REFRESH, [weak](const platform::common_event& e) {
          auto self = std::static_pointer_cast<equipment_select>(weak.lock());
          const auto* order = e.get<align_data>();
          // The new order comes with the event; without one the grid stays as it is.
          if (!self || self->is_disposed() || !order) return;
          (void)self->make_grid(self->current_type(), order->type(), order->sort());
        }));
  }
}

// A kind outside the range from weapon to armor gives -1, which the grid answers with false and no
// items.
int32_t equipment_select::current_type() const {
  if (!btn_type_) return 0;
  const int kind = btn_type_->type();
  return kind >= align_btn_equipment_type::TYPE_WEAPON && kind <= align_btn_equipment_type::TYPE_ARMOR ? kind : -1;
}

std::shared_ptr<list::list> equipment_select::grid() const {
  return list_obj_ ? std::dynamic_pointer_cast<list::list>(list_obj_->get_list()) : nullptr;
}

// False before init_etc, as there is no list to fill. The request travels as a std::any, and the
// grid casts it back to the same type.
bool equipment_select::make_grid(int32_t in_type, int in_sort_kind, int in_direction) {
  if (!list_obj_) return false;
  list::request req{in_type, align_data(in_sort_kind, in_direction)};
  const bool ok = list_obj_->make_list(atlas_, std::any(req));
  // The number of rows may have changed, so the scroll area is measured again, even after a build
  // that returned false.
  list_obj_->refresh_scroll_rect();
  return ok;
}

bool equipment_select::set_info(int32_t in_reset_type) {
  // The scroll events are joined on the first call that finds a list, and the flag keeps later
  // calls from joining them again.
  if (list_obj_ && !did_add_scroll_event_) {
    did_add_scroll_event_ = true;
    (void)list_obj_->add_event();
  }
  // The controls are read and not reset here, so the type and order the user chose stay when the
  // pane starts over.
  if (btn_sort_) (void)make_grid(current_type(), btn_sort_->type(), btn_sort_->sort_type());
  const auto t = [](uint32_t in_id) { return std::string(texts::text(in_id)); };
  std::string desc;
  // Type 0 has three lines, and type 1 ends with the same third line after one of its own. Type 2
  // has two lines of its own, and another type leaves the text empty.
  switch (in_reset_type) {
    case 0:
      desc = t(lang_enum::EQUIPMENT_RESET_BASIC_1_DESC1) + "\n" + t(lang_enum::EQUIPMENT_RESET_BASIC_1_DESC2) + "\n" +
             t(lang_enum::EQUIPMENT_RESET_BASIC_1_DESC3);
      break;
    case 1:
      desc = t(lang_enum::EQUIPMENT_RESET_BASIC_2_DESC1) + "\n" + t(lang_enum::EQUIPMENT_RESET_BASIC_1_DESC3);
      break;
    case 2:
      desc = t(lang_enum::EQUIPMENT_RESET_SP_DESC1) + "\n" + t(lang_enum::EQUIPMENT_RESET_SP_DESC2);
      break;
    default:
      break;
  }
  kit::set_text(txt_desc_.get(), desc);
  return true;
}

void equipment_select::dispose() {
  if (is_disposed()) return;
  // Dropped before the controls they listen to are disposed below.
  listeners_.clear();
  if (list_obj_) {
    (void)list_obj_->remove_event();
    list_obj_->dispose();
  }
  list_obj_ = kit::clear_sprite(list_obj_);
  btn_type_ = platform::dispose(btn_type_);
  btn_sort_ = platform::dispose(btn_sort_);
  img_bg_ = kit::clear_img(img_bg_);
  img_line_ = kit::clear_img(img_line_);
  txt_title_ = kit::clear_text(txt_title_);
  txt_desc_ = kit::clear_text(txt_desc_);
  // The pane only lets go of its share; the atlas is not disposed here.
  atlas_.reset();
  display_object_container::dispose();
}

}  // namespace vesk::contents::equipment::ui::reset::select
