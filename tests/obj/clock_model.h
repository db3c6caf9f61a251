#pragma once
// A unit model without art for fights on the fake clock (shared by the unit kinds'
// tests): the shared timed model that reports itself loaded 1 ms after the file is
// asked for and keeps the bone and texture it was given.
#include <string>

#include "support/timed_model.h"

namespace battle_units_test {

class clock_model : public vesk::test::timed_model {
 public:
  using timed_model::timed_model;
  bool init_armature_set(const std::string&, const std::string&, double, double, double, double) override {
    later(1, [](timed_model& m) { m.dispatch_model_event("loaded_model"); });
    return true;
  }
  bool init_body(vesk::obj::unit::unit*, const std::string& in_bone, const std::string& in_texture) override {
    bone = in_bone;
    texture = in_texture;
    return true;
  }

  std::string bone, texture;
};

// The same with a skill animation: its skill point 150 ms into the cast, its end at 300 ms.
class skill_clock_model : public clock_model {
 public:
  using clock_model::clock_model;
  bool ani_skill() override {
    later(150, [](timed_model& m) { m.dispatch_model_event("skill", true, true); });
    later(300, [](timed_model& m) { m.dispatch_model_event("skill_ani_end"); });
    return true;
  }
};

}  // namespace battle_units_test
