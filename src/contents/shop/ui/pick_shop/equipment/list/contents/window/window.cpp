/*
 * Shows equipment pictures one at a time inside the pick decoration. set_info fills the shared
 * index list, SET grade before grade A, and starts the idle cycle; refresh looks up the cycle's
 * current position in that list and loads the picture into one reused equipment_ani.
 */
#include "contents/shop/ui/pick_shop/equipment/list/contents/window/window.h"

#include "contents/equipment/api/equipment_draws.h"
#include "contents/shop/ui/pick_shop/obj/equipment_ani.h"

namespace vesk::contents::shop::ui::pick_shop::equipment::list::contents::window {

namespace {
// Where the picture sits inside the decoration's frame.
constexpr float ANI_X = 102;
constexpr float ANI_Y = 110;
}  // namespace

std::shared_ptr<window> window::create() {
  auto out = platform::make_node<window>();
  out->init_common("skeleton/pick_shop/pick_equipment", "pick_equipment", 150, 230);
  out->equipment_ani_ = obj::equipment_ani::create();
  out->equipment_ani_->set_position(ANI_X, ANI_Y);
  // Transparent at first, because no picture has been loaded yet.
  out->equipment_ani_->set_alpha(0);
  out->add_child(out->equipment_ani_);
  return out;
}

platform::display_object* window::candidate() const { return equipment_ani_.get(); }

bool window::set_info(int32_t in_equipment_type) {
  // Refusing a second call keeps the candidate order from being replaced under a running cycle.
  if (!equipment_ani_ || !deco_ || did_set_info_) return false;
  obj_index_vec_.clear();
  auto& draws = ::vesk::contents::equipment::api::draws();
  append_shuffled(draws.get_pick_enable_vec(in_equipment_type, GRADE_SET));
  append_shuffled(draws.get_pick_enable_vec(in_equipment_type, GRADE_A));
  start_idle();
  return true;
}

bool window::refresh() {
  const int32_t index = get_obj_index(current_list_index_);
  // A negative index means there is no candidate at this position.
  if (index < 0 || !equipment_ani_) return false;
  // A candidate without picture keeps the previous one; the cycle goes on.
  (void)equipment_ani_->set_info(index);
  return show_candidate();
}

bool window::change_step1() { return hide_candidate(); }

void window::dispose() {
  if (is_disposed()) return;
  // The base goes first, while candidate() can still answer the picture.
  window_abstract::dispose();
  equipment_ani_ = platform::dispose(equipment_ani_);
}

}  // namespace vesk::contents::shop::ui::pick_shop::equipment::list::contents::window
