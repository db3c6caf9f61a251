#pragma once
// A unit model without art that plays its animations on the clock: the attack point
// 150 ms after a swing starts, the swing's end at 300 ms, a death of 400 ms. Battle
// tests derive their models from it; later() fires on the event loop and does nothing
// once the model is gone.
#include <memory>

#include "obj/unit/model/unit_model_abstract.h"
#include "platform/core/event_loop.h"
#include "platform/core/weak_call.h"

namespace vesk::test {

class timed_model : public obj::unit::model::unit_model_abstract {
 public:
  explicit timed_model(double in_scale = 1) : unit_model_abstract(in_scale) {}
  bool ani_idle() override { return true; }
  bool ani_walk() override { return true; }
  bool ani_attack_start() override {
    swinging_ = true;
    later(150, [](timed_model& in_m) { in_m.dispatch_model_event("attack", true, true); });
    later(300, [](timed_model& in_m) {
      in_m.swinging_ = false;
      in_m.dispatch_model_event("attack_ani_end");
    });
    return true;
  }
  bool ani_dead() override {
    swinging_ = false;
    later(400, [](timed_model& in_m) { in_m.dispatch_model_event("dead_ani_end"); });
    return true;
  }
  bool is_attack_ani_ing() const override { return swinging_; }

 protected:
  // in_fn(model) in_ms from now, while the model lives.
  template <class F>
  void later(double in_ms, F in_fn) {
    auto self = std::static_pointer_cast<timed_model>(shared_from_this());
    platform::event_loop::getInstance().set_timeout(platform::weak_call(self, std::move(in_fn)), in_ms);
  }

 private:
  bool swinging_ = false;
};

}  // namespace vesk::test
