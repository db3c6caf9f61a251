/*
 * Wraps one skeletal decoration that show() starts and its completion event hides again. create()
 * must be used, since it runs init() after construction.
 */
#include "obj/effect/ui/bubble_msg_effect.h"

#include "ui/gpu/decoration.h"
#include "ui/util/skeleton/util.h"

namespace vesk::obj::effect::ui {

std::shared_ptr<bubble_msg_effect> bubble_msg_effect::create() {
  auto b = platform::make_node<bubble_msg_effect>();
  // Not done in the constructor: init() calls shared_from_this(), which needs an owning shared_ptr
  // to exist.
  b->init();
  return b;
}

bubble_msg_effect::bubble_msg_effect() { set_touchable(false); }

void bubble_msg_effect::init() {
  deco_ = vesk::ui::util::skeleton::util::init_deco(this, "skeleton/game_ui/bubble_msg", "bubble_msg", 0, 0, false, 1,
                                                    1, "", "", nullptr, -1, false);
  // The decoration holds this listener and the bubble holds the decoration, so a strong pointer
  // would form a cycle.
  std::weak_ptr<bubble_msg_effect> weak = std::static_pointer_cast<bubble_msg_effect>(shared_from_this());
  deco_->hold(
      platform::listen(*deco_, vesk::ui::gpu::decoration::EVENT_ANI_COMPLETE, [weak](const platform::common_event&) {
        if (auto self = weak.lock()) self->hide();
      }));
  set_visible(false);
}

bool bubble_msg_effect::show(int32_t in_type) {
  // Recorded even when show() then returns false.
  type_ = in_type;
  if (!deco_) return false;
  deco_->show(ANI_NORMAL, true);
  set_visible(true);
  return true;
}

bool bubble_msg_effect::hide() {
  if (deco_) deco_->hide();
  set_visible(false);
  return true;
}

void bubble_msg_effect::dispose() {
  if (deco_) {
    deco_->remove_event_listeners();
    deco_ = vesk::ui::util::skeleton::util::clear_deco(deco_, true);
  }
  type_ = 0;
  display_object_container::dispose();
}

}  // namespace vesk::obj::effect::ui
