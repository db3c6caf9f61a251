#pragma once
// A fighter built from a table row at a level, the way the kinds build theirs, with a
// model without art that plays its swings and deaths on the clock. Shared by the fight
// tests of the units and of the battle stage.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "obj/unit/data/unit_data.h"
#include "obj/unit/stat/stat_manager.h"
#include "obj/unit/stat/unit_base_stat.h"
#include "obj/unit/stat/unit_stat.h"
#include "obj/unit/unit.h"
#include "support/timed_model.h"

namespace u2_test {

// The shared timed model, without a hurt animation.
class scripted_model : public vesk::test::timed_model {
 public:
  bool ani_hurt() override { return false; }
};

// A fighter built from a table row at a level, the way the kinds build theirs, with a
// model without art that plays its swings and deaths on the clock. Shared by the fight
// tests of the units and of the battle stage.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "obj/unit/data/unit_data.h"
#include "obj/unit/stat/stat_manager.h"
#include "obj/unit/stat/unit_base_stat.h"
#include "obj/unit/stat/unit_stat.h"
#include "obj/unit/unit.h"
#include "support/timed_model.h"

namespace u2_test {

// A model without art that plays its swings and deaths on the clock: the attack point
// 150 ms after the swing starts, its end at 300 ms, a death animation of 400 ms.
class scripted_model : public vesk::obj::unit::model::unit_model_abstract {
 public:
  scripted_model() : unit_model_abstract(1) {}
  bool ani_idle() override { return true; }
  bool ani_walk() override { return true; }
  bool ani_hurt() override { return false; }
  bool ani_attack_start() override {
    swinging_ = true;
    later(150, [](scripted_model& in_m) { in_m.dispatch_model_event("attack", true, true); });
    later(300, [](scripted_model& in_m) {
      in_m.swinging_ = false;
      in_m.dispatch_model_event("attack_ani_end");
    });
    return true;
  }
  bool ani_dead() override {
    swinging_ = false;
    later(400, [](scripted_model& in_m) { in_m.dispatch_model_event("dead_ani_end"); });
    return true;
  }
  bool is_attack_ani_ing() const override { return swinging_; }

 private:
  template <class F>
  void later(double in_ms, F in_fn) {
    std::weak_ptr<vesk::platform::display_object> weak = shared_from_this();
    vesk::platform::event_loop::getInstance().set_timeout(
        [weak, in_fn] {
          if (auto m = std::static_pointer_cast<scripted_model>(weak.lock())) in_fn(*m);
        },
        in_ms);
  }
  bool swinging_ = false;
};

// A fighter built from a table row at a level, the way the kinds build theirs.
class row_unit : public vesk::obj::unit::unit {
 public:
  row_unit(int in_type, int in_index, int in_team, nlohmann::json in_row, int in_lv)
      : unit(-1, in_index, in_team, 0, -1, -1, false), type_(in_type), row_(std::move(in_row)), lv_(in_lv) {}
  int unit_type() const override { return type_; }
  void start(double in_x, double in_y) {
    init();
    base_.load(row_);
    model_ = vesk::platform::make_node<scripted_model>();
    init_brain(type_ == 0 ? "베스크" : "m" + std::to_string(index()), 1);
    add_model_event();
    data()->set_base_info(&base_);
    set_rect(base_.offset_width(), base_.offset_height());
    set_position(static_cast<float>(in_x), static_cast<float>(in_y));
  }
  bool reset() override {
    if (!unit::reset()) return false;
    auto* st = stat();
    st->reset();
    st->set_using_base_stat(&base_);
    vesk::obj::unit::stat::stat_manager::getInstance().refresh_stat(st, &base_, lv_, 0, 3, 0);
    data()->set_lv_info(lv_, 0, 0, 3);
    data()->reset_hp(st->hp());
    reset_unit_attack();
    return true;
  }

 private:
  int type_;
  nlohmann::json row_;
  int lv_;
  vesk::obj::unit::stat::unit_base_stat base_;
};

}  // namespace u2_test
