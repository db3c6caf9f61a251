/*
 * Lays out a full-screen popup from parts that a derived catalogue adds in order: panel, grid,
 * close button, each into the popup's group and so above the one before. The derived class
 * supplies the list through a callback, while the holder, viewport and scrolling are set up here.
 * Showing goes through show_catalogue, which takes the tap listener off again.
 */
#include "contents/equipment/ui/common/catalogue_popup.h"

#include "logic/enums.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "ui/common/list_obj.h"
#include "ui/gpu/decorator/scrollv_decorator.h"
#include "ui/gpu/list/list.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::common {

using kit = ::vesk::ui::util::gpu::util;

namespace {
constexpr uint32_t PANEL_COLOR = 0x333333;
constexpr uint32_t CLOSE_COLOR = 0x555555;
}  // namespace

catalogue_popup::catalogue_popup(int in_type, bool in_is_auto_remove)
    : screen_popup(in_type, in_is_auto_remove, "pet_manage", "contents/pet_manage/") {}

void catalogue_popup::add_panel() {
  const double w = ::vesk::logic::enums::WIDTH;
  const double h = ::vesk::logic::enums::HEIGHT;
  img_bg_ = kit::init_img_using_texture(group_.get(),
                                        kit::solid_texture(static_cast<int>(w), static_cast<int>(h), PANEL_COLOR));
}

void catalogue_popup::add_grid(double in_width, const grid_maker& in_make) {
  list_obj_ = ::vesk::ui::common::list_obj::create();
  group_->add_child(list_obj_);
  // The viewport starts 80 down and stops 20 above the bottom, so it is 100 shorter than the
  // screen. It has to exist before in_make, which builds the list in it.
  auto viewport =
      kit::make_list_bg(list_obj_.get(), PAD, GRID_Y, in_width, ::vesk::logic::enums::HEIGHT - GRID_Y - PAD);
  auto rows = in_make(list_obj_.get(), viewport);
  list_obj_->set_list(rows);
  list_obj_->set_scroll(std::make_shared<::vesk::ui::gpu::decorator::scrollv_decorator>(rows));
}

void catalogue_popup::add_close_btn() {
  // The button's handler holds the popup weakly; a strong pointer would make the popup keep itself
  // alive through its own button.
  std::weak_ptr<catalogue_popup> weak = self<catalogue_popup>();
  btn_close_ = kit::init_btn_using_texture(
      group_.get(), kit::solid_texture(static_cast<int>(CLOSE), static_cast<int>(CLOSE), CLOSE_COLOR), nullptr,
      platform::weak_call(weak, [](catalogue_popup& in_self, const platform::common_event&) { in_self.close(); }),
      ::vesk::logic::enums::WIDTH - CLOSE - 12, 12, true);
  // The plain square stays as the button's face when the common texture is not found.
  if (auto tex = ::vesk::ui::popups::popups_util::common_texture("btn/btn_close6_24")) btn_close_->set_up_texture(tex);
}

bool catalogue_popup::show_catalogue(const std::any& in_arg) {
  // The click listener is removed after a successful show; a refused show returns before anything
  // is changed here.
  if (!popup::show(in_arg)) return false;
  remove_click_event();
  return true;
}

std::shared_ptr<::vesk::ui::gpu::list::list> catalogue_popup::grid() const {
  // Null until add_grid has run and again after dispose, so callers must check it.
  return list_obj_ ? list_obj_->get_list() : nullptr;
}

void catalogue_popup::dispose() {
  if (is_disposed()) return;
  if (list_obj_) list_obj_->dispose();
  list_obj_ = kit::clear_sprite(list_obj_);
  screen_popup::dispose();
}

}  // namespace vesk::contents::equipment::ui::common
