#pragma once
// The handle on a unit made for display that the unit kinds' services hand to screens
// outside the game layer: the unit itself as the node, its animation rate and its attack
// animation. Holds the unit; the screen that holds the handle disposes the node.
#include <memory>
#include <utility>

#include "logic/services/display_unit.h"
#include "obj/unit/unit.h"

namespace vesk::obj::unit {

class display_unit_handle : public ::vesk::logic::services::display_unit {
 public:
  explicit display_unit_handle(std::shared_ptr<unit> in_unit) : unit_(std::move(in_unit)) {}
  std::shared_ptr<platform::display_object> node() const override { return unit_; }
  bool set_fps(double in_fps) override { return unit_ && unit_->set_fps(in_fps); }
  bool ani_attack_start() override { return unit_ && unit_->ani_attack_start(); }

 private:
  std::shared_ptr<unit> unit_;
};

}  // namespace vesk::obj::unit
