#pragma once
// Moves a unit's model by an offset and decides what happens after: snap back, tween
// back, move the unit itself, or finish a teleport. One move at a time. One per unit,
// made in the unit's init with the unit as its owner; holds model and owner weakly.
#include <memory>

#include "platform/core/owner_token.h"

namespace vesk::platform {
class display_object;
}

namespace vesk::obj::unit::model {

class unit_model_abstract;

class util_model {
 public:
  static constexpr int STATE_AFTER_MOVE_NONE = 0;
  static constexpr int STATE_AFTER_MOVE_RESTORE = 1;
  static constexpr int STATE_AFTER_MOVE_CHANGE_POS = 2;
  static constexpr int STATE_AFTER_MOVE_TELEPORT = 3;

  util_model() = default;
  // The unit the change-position and teleport modes move; without one they only reset.
  explicit util_model(std::weak_ptr<platform::display_object> in_owner) : owner_(std::move(in_owner)) {}
  void set_owner(std::weak_ptr<platform::display_object> in_owner) { owner_ = std::move(in_owner); }

  bool reset(unit_model_abstract* in_model);
  // With the unit data's default and target directions; false without a model or
  // without data (a direction below 0).
  bool reset_scale(unit_model_abstract* in_model, int in_default_dir, int in_target_dir);
  // Durations come already divided by the game speed. Refused while a teleport runs
  // (forced or not) and, unless forced, while the model moves.
  bool move(const std::shared_ptr<unit_model_abstract>& in_model, double in_dx, double in_dy, double in_duration,
            int in_state_after_move, bool in_is_force);
  int state_after_move() const { return state_after_move_; }

 private:
  void move_complete(const std::weak_ptr<unit_model_abstract>& in_model);

  double pos_x_reserve_ = 0;
  double pos_y_reserve_ = 0;
  double pos_x_move_ = 0;
  double pos_y_move_ = 0;
  double move_duration_ = 0;
  int state_after_move_ = STATE_AFTER_MOVE_NONE;
  std::weak_ptr<platform::display_object> owner_;
  // Guards the tween callbacks against this utility going away first.
  platform::owner_token life_;
};

}  // namespace vesk::obj::unit::model
