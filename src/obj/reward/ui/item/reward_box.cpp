/*
 * Wraps a skeletal box model in a drop and ties the two together through three listeners: one
 * dresses the model once it has loaded, one opens it on a touch, and one hides the drop when the
 * opening has ended. The grade comes from index_, and the listener handles live as long as the
 * drop needs them.
 */
#include "obj/reward/ui/item/reward_box.h"

#include <string>

#include "obj/reward/logic/reward_manager.h"
#include "obj/reward/ui/item/obj/deco_reward_box.h"
#include "platform/display/display_events.h"
#include "platform/display/touch.h"

namespace vesk::obj::reward::ui::item {

// The listeners are attached before the model's init() and show(), so a load event sent during
// those calls is not missed.
void reward_box::init() {
  model_ = platform::make_node<obj::deco_reward_box>();
  model_->set_rect_info(MODEL_X, MODEL_Y, MODEL_SCALE, MODEL_SCALE);
  add_child(model_);
  loaded_ = platform::listen(*model_, ::vesk::ui::gpu::decoration::EVENT_LOADED,
                             [this](const platform::common_event&) { set_skin(); });
  touch_ = platform::listen(*model_, platform::display_events::TOUCH,
                            [this](const platform::common_event& in_event) { on_model_touch(in_event); });
  hide_ = platform::listen(*model_, obj::deco_reward_box::EVENT_HIDE, [this](const platform::common_event&) {
    // The opening has ended: the drop goes.
    loaded_.reset();
    touch_.reset();
    hide_.reset();
    set_visible(false);
  });
  model_->init();
  model_->show();
}

void reward_box::set_skin() {
  if (!model_) return;
  // Index 0 wears "type1" and index 1 "type2"; for other values the model keeps the skin it has.
  if (index_ == 0) (void)model_->set_texture("box", "type1");
  if (index_ == 1) (void)model_->set_texture("box", "type2");
}

void reward_box::on_model_touch(const platform::common_event& in_event) {
  if (!model_ || !visible()) return;
  if (!platform::get_touch(in_event, model_.get(), platform::touch_phase::began)) return;
  set_touchable(false);
  (void)model_->touch();
}

bool reward_box::set_info(int32_t in_index, double in_value) {
  // Compared before the base class overwrites index_; afterwards the two would be equal and the
  // skin would not change.
  const bool changed = in_index != index_;
  (void)reward_abstract::set_info(in_index, in_value);
  if (changed) set_skin();
  return true;
}

bool reward_box::show() {
  (void)reward_abstract::show();
  // The pickup flight fades the drop to 0, so showing it again must restore the alpha.
  set_alpha(1);
  if (model_) model_->set_visible(true);
  return true;
}

bool reward_box::hide() {
  if (model_) model_->set_visible(false);
  return reward_abstract::hide();
}

bool reward_box::reset() {
  (void)reward_abstract::reset();
  set_visible(false);
  return true;
}

void reward_box::show_notice() { logic::reward_manager::getInstance().show_notice(type_, index_, value_); }

void reward_box::dispose() {
  if (is_disposed()) return;
  // The listeners capture a raw this, so they are dropped before the model and the base are torn
  // down.
  loaded_.reset();
  touch_.reset();
  hide_.reset();
  if (model_) {
    (void)model_->clear();
    model_.reset();
  }
  reward_abstract::dispose();
}

}  // namespace vesk::obj::reward::ui::item
