/*
 * Gives a list cell its tap face and pick cover, with is_select_ as the state behind the cover. A
 * tap runs through on_tap to the owner's pick, and the owner calls select or unselect back on the
 * cells concerned.
 */
#include "contents/equipment/ui/pick/pick_cell.h"

#include <utility>

#include "platform/display/button.h"
#include "platform/display/image.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::pick {

using kit = ::vesk::ui::util::gpu::util;

pick_cell::pick_cell(std::shared_ptr<platform::texture_atlas> in_atlas, ::vesk::ui::gpu::list::list* in_list,
                     pick_owner* in_owner)
    : list_item(std::move(in_atlas), in_list), owner_(in_owner) {}

void pick_cell::add_face(int in_width, int in_height, double in_x, double in_y) {
  // The handler captures a bare this, so it goes through alive_, which clear renews before it lets
  // the button go.
  btn_ = kit::init_btn_using_texture(layer_.get(), kit::solid_texture(in_width, in_height, 0x2A2E3C), nullptr,
                                     alive_.guard([this](const platform::common_event&) { on_tap(); }), in_x, in_y);
}

void pick_cell::add_cover(int in_width, int in_height, float in_alpha) {
  img_select_ = kit::init_img_using_texture(layer_.get(), kit::solid_texture(in_width, in_height, 0xFFD200), 0, 0);
  if (img_select_) {
    img_select_->set_alpha(in_alpha);
    // A cover added after the face lies above it and would otherwise take the taps meant for it.
    img_select_->set_touchable(false);
  }
}

void pick_cell::show_cover() { kit::set_visible(img_select_.get(), is_select_); }

bool pick_cell::take_index(const std::any& in_data, int32_t& out_index) {
  // The any must hold exactly an int32_t; another integer type gives null here.
  const auto* index = std::any_cast<int32_t>(&in_data);
  if (!index) return false;
  out_index = *index;
  // Dropped before the refresh, so that the redraw sees the new index and an unpicked cell
  // together.
  is_select_ = false;
  (void)refresh();
  return true;
}

void pick_cell::select() {
  is_select_ = true;
  kit::set_visible(img_select_.get(), true);
}

void pick_cell::unselect() {
  is_select_ = false;
  kit::set_visible(img_select_.get(), false);
}

void pick_cell::on_tap() {
  if (!enable_click_list() || !owner_ || !is_pickable()) return;
  (void)owner_->pick(this);
}

bool pick_cell::clear() {
  alive_.renew();
  btn_ = kit::clear_btn(btn_);
  img_select_ = kit::clear_img(img_select_, true);
  return list_item::clear();
}

}  // namespace vesk::contents::equipment::ui::pick
