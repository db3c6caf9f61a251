#pragma once
// A unit model without art for fights on the fake clock (shared by the unit kinds'
// tests).
#include <memory>
#include <string>

#include "obj/unit/model/unit_model_abstract.h"
#include "platform/core/event_loop.h"

namespace u2_test {

// A model without art: it reports itself loaded 1 ms after the file is asked for, and
// plays swings (hit at 150 ms, end at 300 ms) and a 400 ms death on the clock.
class clock_model : public vesk::obj::unit::model::unit_model_abstract {
 public:
  explicit clock_model(double in_scale = 1) : unit_model_abstract(in_scale) {}
  bool init_armature_set(const std::string&, const std::string&, double, double, double, double) override {
    later(1, [](clock_model& m) { m.dispatch_model_event("loaded_model"); });
    return true;
  }
  bool init_body(vesk::obj::unit::unit*, const std::string& in_bone, const std::string& in_texture) override {
    bone = in_bone;
    texture = in_texture;
    return true;
  }
  bool ani_idle() override { return true; }
  bool ani_walk() override { return true; }
  bool ani_attack_start() override {
    swinging_ = true;
    later(150, [](clock_model& m) { m.dispatch_model_event("attack", true, true); });
    later(300, [](clock_model& m) {
      m.swinging_ = false;
      m.dispatch_model_event("attack_ani_end");
    });
    return true;
  }
  bool ani_dead() override {
    swinging_ = false;
    later(400, [](clock_model& m) { m.dispatch_model_event("dead_ani_end"); });
    return true;
  }
  bool is_attack_ani_ing() const override { return swinging_; }

  std::string bone, texture;

 private:
  template <class F>
  void later(double in_ms, F in_fn) {
    std::weak_ptr<vesk::platform::display_object> weak = shared_from_this();
    vesk::platform::event_loop::getInstance().set_timeout(
        [weak, in_fn] {
          if (auto m = std::static_pointer_cast<clock_model>(weak.lock())) in_fn(*m);
        },
        in_ms);
  }
  bool swinging_ = false;
};

}  // namespace u2_test
