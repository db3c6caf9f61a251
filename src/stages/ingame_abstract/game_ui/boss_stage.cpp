/*
 * Plays a skeletal animation that announces a boss stage and hides itself when the animation ends.
 * create() requests the decoration, on_loaded() hides it and moves the node to its place, and
 * after show() the complete event leads to hide().
 */
#include "stages/ingame_abstract/game_ui/boss_stage.h"

#include "ui/gpu/decoration.h"
#include "ui/util/skeleton/util.h"

namespace vesk::stages::ingame_abstract::game_ui {

std::shared_ptr<boss_stage> boss_stage::create() {
  auto word = platform::make_node<boss_stage>();
  word->build();
  return word;
}

void boss_stage::build() {
  // The load callback may come after this node is gone; the weak pointer then makes it do nothing.
  std::weak_ptr<boss_stage> weak = std::static_pointer_cast<boss_stage>(shared_from_this());
  deco_ = ui::util::skeleton::util::init_deco(this, "skeleton/game_ui/boss_stage", "boss_stage", 0, 0, false, 1, 1, "",
                                              "", [weak](const platform::common_event&) {
                                                if (auto self = weak.lock()) self->on_loaded();
                                              });
  if (!deco_) return;
  complete_listener_ = platform::listen(*deco_, ui::gpu::decoration::EVENT_ANI_COMPLETE,
                                        [this](const platform::common_event&) { hide(); });
}

void boss_stage::on_loaded() {
  // deco_ is still null if the callback runs before init_deco() has returned.
  if (deco_) deco_->hide();
  set_x(static_cast<float>(POS_X));
  set_y(static_cast<float>(POS_Y));
}

bool boss_stage::show() {
  if (deco_) deco_->show();
  set_visible(true);
  return true;
}

bool boss_stage::hide() {
  if (deco_) deco_->hide();
  set_visible(false);
  return true;
}

void boss_stage::set_visible_ui(bool in_visible) {
  if (!in_visible) hide();
}

void boss_stage::dispose() {
  // Released first, because its callback uses a plain this and would call hide() on a decoration
  // being cleared.
  complete_listener_.reset();
  if (deco_) deco_->clear(true);
  deco_.reset();
  display_object_container::dispose();
}

}  // namespace vesk::stages::ingame_abstract::game_ui
