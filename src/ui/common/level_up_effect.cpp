/*
 * Plays a skeleton animation once over a card and hides itself at its end. Create builds the node
 * invisible, show restarts the decoration, and the decoration's complete event leads back to hide.
 * The node's visible flag also records that a flash was asked for, which lets the load callback
 * repeat a show that came too early.
 */
#include "ui/common/level_up_effect.h"

#include "platform/core/weak_call.h"
#include "ui/gpu/decoration.h"
#include "ui/util/gpu/util.h"
#include "ui/util/skeleton/util.h"

namespace vesk::ui::common {

namespace {
using ev = const platform::common_event&;
}

std::shared_ptr<level_up_effect> level_up_effect::create() {
  auto made = platform::make_node<level_up_effect>();
  made->build();
  return made;
}

void level_up_effect::build() {
  set_touchable(false);
  set_visible(false);
  // shared_from_this needs a node already held by a shared pointer, so build runs from create and
  // not from the constructor.
  std::weak_ptr<level_up_effect> weak = std::static_pointer_cast<level_up_effect>(shared_from_this());
  // Loaded now, not played: a flash asked for before the file is in plays once it is.
  deco_ = ::vesk::ui::util::skeleton::util::init_deco(this, "skeleton/effect/effect_levelup", "effect_levelup", 0, 0,
                                                      false, 1, 1, "", "",
                                                      platform::weak_call(weak,
                                                                          [](level_up_effect& in_self, ev) {
                                                                            // If no show was asked for, or a hide came before
                                                                            // the file was in, the node is invisible and nothing
                                                                            // plays.
                                                                            if (in_self.visible()) in_self.show();
                                                                          }),
                                                      -1, false);
  complete_ = platform::listen(*deco_, ::vesk::ui::gpu::decoration::EVENT_ANI_COMPLETE,
                               platform::weak_call(weak, [](level_up_effect& in_self, ev) { in_self.hide(); }));
}

void level_up_effect::show() {
  if (!deco_) return;
  // Hidden and shown again, so a second level-up restarts the animation.
  (void)deco_->hide();
  (void)deco_->show();
  set_visible(true);
}

void level_up_effect::hide() {
  if (deco_) (void)deco_->hide();
  set_visible(false);
}

void level_up_effect::dispose() {
  if (is_disposed()) return;
  // The listener goes first, so clearing the decoration cannot call hide on a node being disposed.
  complete_ = {};
  if (deco_) (void)deco_->clear();
  deco_ = ::vesk::ui::util::gpu::util::clear_sprite(deco_);
  platform::display_object_container::dispose();
}

}  // namespace vesk::ui::common
