/*
 * Runs the lunge on a timer rather than on battle frames: start moves the shooter's model and sets
 * a timeout of the same length, which sends the hit and the completion. Reset and dispose both
 * cancel the timeout and restore the model.
 */
#include "obj/bullet/ui/item/bullet_direct.h"

#include "logic/battle/battle_manager.h"
#include "obj/unit/unit.h"

namespace vesk::obj::bullet::ui::item {

bool bullet_direct::init() { return start(); }

bool bullet_direct::set_data(logic::data::bullet_obj_ptr in_data) {
  if (!bullet_abstract::set_data(std::move(in_data))) return false;
  return start();
}

bool bullet_direct::start() {
  if (!data_) return false;
  auto from = data_->from();
  auto target = data_->target();
  if (!from || !target) return false;
  const double d = ::vesk::logic::battle::battle_manager::getInstance().game_speed_divide(DURATION);
  from->model_move(target->center_x() - from->center_x(), target->center_y() - from->center_y(), d, AFTER_MOVE_RETURN,
                   true);
  mover_ = from;
  // The timer belongs to this object, so its callback holds it weakly; a strong reference would
  // keep the projectile alive until the timeout ran.
  std::weak_ptr<bullet_direct> weak = std::static_pointer_cast<bullet_direct>(shared_from_this());
  timer_.set_timeout(
      [weak] {
        auto self = weak.lock();
        if (!self || !self->data_) return;
        self->dispatch_hurt();
        self->dispatch_complete();
      },
      d * 1000);
  return true;
}

void bullet_direct::put_back_model() {
  if (auto from = mover_.lock()) from->reset_model(false);
  mover_.reset();
}

bool bullet_direct::reset() {
  timer_.clear_timeout();
  put_back_model();
  return bullet_abstract::reset();
}

void bullet_direct::dispose() {
  timer_.clear_timeout();
  put_back_model();
  bullet_abstract::dispose();
}

}  // namespace vesk::obj::bullet::ui::item
