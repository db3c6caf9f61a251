/*
 * Each accepted move slides the model with a linear tween on the real-time juggler, and the mode
 * stored with it picks what completion does. Restore runs a second tween back to the start, while
 * the two position modes shift the owner by the same offset. Every branch that still finds a live
 * model ends in reset, which clears the mode.
 */
#include "obj/unit/model/util_model.h"

#include "obj/unit/model/unit_model_abstract.h"
#include "platform/display/anim/juggler.h"
#include "platform/display/anim/tween.h"

namespace vesk::obj::unit::model {

namespace {
platform::juggler& move_juggler() { return platform::juggler::real_time(); }
}  // namespace

bool util_model::reset(unit_model_abstract* in_model) {
  state_after_move_ = STATE_AFTER_MOVE_NONE;
  return in_model && in_model->reset();
}

bool util_model::reset_scale(unit_model_abstract* in_model, int in_default_dir, int in_target_dir) {
  if (!in_model || in_default_dir < 0 || in_target_dir < 0) return false;
  return in_model->reset_scale(in_default_dir, in_target_dir);
}

bool util_model::move(const std::shared_ptr<unit_model_abstract>& in_model, double in_dx, double in_dy,
                      double in_duration, int in_state_after_move, bool in_is_force) {
  // The mode doubles as a lock: it stays at teleport until reset sets it to none, so even a forced
  // move is turned away here.
  if (!in_model || state_after_move_ == STATE_AFTER_MOVE_TELEPORT) return false;
  if (!in_is_force && in_model->is_moving()) return false;
  // The start point is read before the tween runs, because the restore mode has to return to it
  // later.
  pos_x_reserve_ = in_model->x();
  pos_y_reserve_ = in_model->y();
  pos_x_move_ = in_dx;
  pos_y_move_ = in_dy;
  move_duration_ = in_duration;
  in_model->set_moving(true);
  state_after_move_ = in_state_after_move;
  in_model->kill_tween();
  auto t = platform::tween::create(in_model, in_duration, platform::transition::linear);
  t->move_to(pos_x_reserve_ + in_dx, pos_y_reserve_ + in_dy);
  // The callback holds the model weakly, so a waiting tween's callback does not keep the model
  // alive.
  std::weak_ptr<unit_model_abstract> weak = in_model;
  t->on_complete(life_.guard([this, weak] { move_complete(weak); }));
  move_juggler().add(t);
  return true;
}

void util_model::move_complete(const std::weak_ptr<unit_model_abstract>& in_model) {
  auto model = in_model.lock();
  if (!model || model->is_disposed()) return;
  switch (state_after_move_) {
    case STATE_AFTER_MOVE_RESTORE: {
      model->kill_tween();
      auto t = platform::tween::create(model, move_duration_, platform::transition::linear);
      t->move_to(pos_x_reserve_, pos_y_reserve_);
      t->on_complete(life_.guard([this, in_model] {
        if (auto m = in_model.lock()) reset(m.get());
      }));
      move_juggler().add(t);
      return;
    }
    case STATE_AFTER_MOVE_CHANGE_POS:
    case STATE_AFTER_MOVE_TELEPORT:
      // The owner takes over the model's offset: at x 200 with a move of 30 it goes to 230. A
      // model that is no longer the owner's child is only reset.
      if (auto owner = owner_.lock(); owner && owner.get() == model->parent())
        owner->set_position(static_cast<float>(owner->x() + pos_x_move_), static_cast<float>(owner->y() + pos_y_move_));
      reset(model.get());
      return;
    default:
      reset(model.get());
      return;
  }
}

}  // namespace vesk::obj::unit::model
