#pragma once
// Base of the colour effects: a colour-matrix filter of its own on one display object,
// with a value animated in real time (the real-time clock of the tweening facility, not
// scaled by the game speed; battle code divides durations by the speed itself). The
// owner holds the effect; the object is held weakly.
#include <memory>

#include "platform/core/owner_token.h"

namespace vesk::platform {
class display_object;
class color_matrix_filter;
}  // namespace vesk::platform

namespace vesk::ui::effect {

class effect_abstract {
 public:
  explicit effect_abstract(const std::shared_ptr<platform::display_object>& in_obj);
  virtual ~effect_abstract();
  effect_abstract(const effect_abstract&) = delete;
  effect_abstract& operator=(const effect_abstract&) = delete;

  double value() const { return value_; }
  void set_value(double in_value);
  double value_origin() const { return value_origin_; }
  bool is_ani_ing() const { return is_ani_ing_; }
  const std::shared_ptr<platform::color_matrix_filter>& filter() const { return filter_; }

  virtual void dispose();

 protected:
  virtual bool set_filter_value(double in_value);
  bool use_filter();
  void unuse_filter();
  void kill_tween();
  // Tweens value_ to in_target over in_seconds (default easing), then in_done.
  void tween_value(double in_target, double in_seconds, void (effect_abstract::*in_done)());

  std::weak_ptr<platform::display_object> obj_;
  std::shared_ptr<platform::color_matrix_filter> filter_;
  double value_ = 0;
  double value_origin_ = 0;
  double duration_ = 0;
  bool is_ani_ing_ = false;
  bool is_restore_ani_ = false;
  // The tweens' target, so that kill_tween cancels exactly this effect's tweens; it is
  // no alive check: life_ guards their completion.
  std::shared_ptr<char> tween_key_ = std::make_shared<char>(0);
  platform::owner_token life_;
};

}  // namespace vesk::ui::effect
